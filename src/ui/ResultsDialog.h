// The results dialog: lists every won game of the results store and clears
// the whole history on request.
#pragma once

#include <QDialog>

#include "LazyDialog.h"

class WindowFiles;

class QPushButton;
class QTableView;
class ResultsModel;

class ResultsDialog : public TLazyDialog {
  Q_OBJECT
public:
  // Lists and clears the results store of `files`, which outlives the dialog.
  ResultsDialog(QWidget* mainForm, WindowFiles& files);
  ~ResultsDialog() override;

  // Shows the store afresh in file order, every column wide enough for its
  // widest text; runs at every showing.
  void FormShow();
  // Asks before emptying the list and the store; the dialog stays open.
  void btnClearClick();
  // Ctrl+1 .. Ctrl+6: sorts by `column` (0..5) as a click on its caption does.
  void SortByKey(int column);
  // What a reader hears after the list was sorted by `column` in `order`.
  static QString SortedText(int column, Qt::SortOrder order);

  // Null until the dialog is built (EnsureBuilt).
  QTableView* lvwRecord = nullptr;
  ResultsModel* resultsModel = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnClear = nullptr;

public slots:
  void reject() override;

protected:
  void Build(QWidget* mainForm) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  WindowFiles& files_;
};

