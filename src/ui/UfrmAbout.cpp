/*
 * Creates a dialog that does no more than name itself; the caller-visible pointer starts null.
 */
#include "UfrmAbout.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget* mainForm) : QDialog(mainForm) { setObjectName(QStringLiteral("frmAbout")); }
