// The About dialog: product name and version, the copyright notice and the
// maker's mail and web links, all read afresh at every showing.
#pragma once

#include <QDialog>
#include <stdexcept>

#include "LazyDialog.h"

class QFrame;
class QLabel;
class QPushButton;

// A failed check of the program's own: the message names the source file and
// line of the check.
class EAssertionFailed : public std::logic_error {
public:
  EAssertionFailed(const char* file, int line);
};

class AboutDialog : public TLazyDialog {
  Q_OBJECT
public:
  explicit AboutDialog(QWidget* mainForm);

  // Hover look of a link label: purple and underlined while the pointer is on it.
  void SetOnLblColor(QLabel& sender);
  void SetOffLblColor(QLabel& sender);
  void btnOKClick();
  // Opens the link of the label (by its Tag), then closes with OK either way.
  void lblClick(QLabel& sender);
  void fAboutShow();

  // The value of `name` in the "041103A4" block of the version table in
  // force; EAssertionFailed when the block or the key is missing.
  static QString ReadVersionString(const QString& name);

  // The maker's addresses, as the links show and open them.
  static QString MailAddress();
  static QString WebAddress();

  // Null until the dialog is built (EnsureBuilt).
  QLabel* lblSoftName = nullptr;
  QLabel* lblCopyRight = nullptr;
  QLabel* lblLabel1 = nullptr;
  QLabel* lblLabel2 = nullptr;
  QLabel* lblMailTo = nullptr;
  QLabel* lblURL = nullptr;
  QFrame* bvlLine = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* btnOK = nullptr;

public slots:
  // Escape and a close request press OK: every way out of this dialog is OK.
  void reject() override;

protected:
  void Build(QWidget* mainForm) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool shownBefore_ = false;
};

