#pragma once

#include <QDialog>

// Placeholder until the dialog is built: shown modally from the main window.
class TfrmRecord : public QDialog {
  Q_OBJECT
public:
  explicit TfrmRecord(QWidget* mainForm);
};

extern TfrmRecord* frmRecord;
