#pragma once
// Everything a print needs: the print dialog, the printer context and the styled-text printer.

#include "framework/printing/PrintDialog.h"
#include "framework/printing/PrintRecord.h"
#include "framework/printing/PrinterGraphics.h"
#include "framework/printing/StyledTextPrinter.h"
