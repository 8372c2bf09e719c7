#pragma once

#include <QDialog>

// Placeholder until the dialog is built: shown modally from the main window.
class TfrmAbout : public QDialog {
  Q_OBJECT
public:
  explicit TfrmAbout(QWidget* mainForm);
};

extern TfrmAbout* frmAbout;
