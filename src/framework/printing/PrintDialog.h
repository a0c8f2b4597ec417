#pragma once
// The system print dialog: the start of every print.

#include "framework/printing/PrinterGraphics.h"

#include <memory>

namespace Printing {

// Shows the print dialog on US Letter paper (the user may choose another paper, a printer
// or a PDF file) and returns the context to draw the job on, or nullptr when the user
// cancels. While a test responder is installed it answers instead of the dialog: its
// accepted reply prints into the PDF file it names, or into a new PDF in the temporary
// folder when it names none, so tests never reach a real printer.
std::unique_ptr<PrinterGraphics> OpenPrinterGraphics();

}  // namespace Printing
