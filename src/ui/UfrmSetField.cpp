/*
 * Creates a dialog that does no more than name itself; the caller-visible pointer starts null.
 */
#include "UfrmSetField.h"

TfrmSetField* frmSetField = nullptr;

TfrmSetField::TfrmSetField(QWidget* mainForm) : QDialog(mainForm) { setObjectName(QStringLiteral("frmSetField")); }
