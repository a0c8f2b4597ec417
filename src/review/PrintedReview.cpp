// "Print" of the review window prints through the printing centre's settings; until that
// print is built the button does nothing.

#include "review/frmRead.h"

void frmRead::cmdPrint_Action() {}
