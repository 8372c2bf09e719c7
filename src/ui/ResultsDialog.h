// The results dialog: lists every won game of the results store and clears
// the whole history on request.
#pragma once

#include <QDialog>

#include "LazyDialog.h"

class GameFiles;

class QPushButton;
class QTableView;
class ResultsModel;

class ResultsDialog : public TLazyDialog {
  Q_OBJECT
public:
  // Lists and clears the results store of `files`, which outlives the dialog.
  ResultsDialog(QWidget* mainForm, GameFiles& files);
  ~ResultsDialog() override;

  // Shows the store afresh in file order, every column wide enough for its
  // widest text; runs at every showing.
  void FormShow();
  // Asks before emptying the list and the store; the dialog stays open.
  void btnClearClick();

  // Null until the dialog is built (EnsureBuilt).
  QTableView* lvwRecord = nullptr;
  ResultsModel* recordModel = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnClear = nullptr;

public slots:
  void reject() override;

protected:
  void Build(QWidget* mainForm) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  GameFiles& files_;
};

