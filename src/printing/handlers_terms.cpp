// The terminology prints of the printing centre's "Terminology Section". They belong to the
// terminology work, which defines them in src/terms/ and deletes their lines here.
//
// Until then each handler is bound and does nothing.

#include "printing/frmBuild.h"

void frmBuild::cmCustomTest_Action() {}
void frmBuild::cmdCustomJeopardy_Action() {}
void frmBuild::cmdGlossary_Action() {}
void frmBuild::cmdTermTest_Action() {}
void frmBuild::cmdRanJep_Action() {}
