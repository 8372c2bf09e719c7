#include "UfrmRecord.h"

TfrmRecord* frmRecord = nullptr;

TfrmRecord::TfrmRecord(QWidget* mainForm) : QDialog(mainForm) { setObjectName(QStringLiteral("frmRecord")); }
