// The results dialog: lists every won game of the results store and clears
// the whole history on request.
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

class TfrmRecord : public QDialog {
  Q_OBJECT
public:
  explicit TfrmRecord(QWidget* mainForm);

  // Rebuilds the list from Records, oldest first; runs at every showing.
  void FormShow();
  // Asks before emptying the list and the store; the dialog stays open.
  void btnClearClick();

  QTreeWidget* lvwRecord = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnClear = nullptr;

public slots:
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

extern TfrmRecord* frmRecord;
