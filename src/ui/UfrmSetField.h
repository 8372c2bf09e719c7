#pragma once

#include <QDialog>

// Placeholder until the dialog is built: shown modally from the main window.
class TfrmSetField : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSetField(QWidget* mainForm);
};

extern TfrmSetField* frmSetField;
