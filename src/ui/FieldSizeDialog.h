// The field size dialog: two number entries, each with an up-down spinner,
// for the lamps across and down. Only OK changes the size it holds.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <functional>

#include "LazyDialog.h"
#include "Point.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// A multi-line entry whose typed keys pass a filter first and which reports
// getting the focus from the keyboard, a click or the program.
class TFieldEntry : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TFieldEntry(QWidget* parent);

  // Returns true when it dealt with the key itself, which then goes no further.
  std::function<bool(QKeyEvent&)> OnKeyPress;
  // After the entry itself dealt with a key that OnKeyPress let through.
  std::function<void(QKeyEvent&)> OnKeyTyped;
  std::function<void()> OnEnter;
  // The player leaves the entry for another control (not another window).
  std::function<void()> OnLeave;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// Up and down arrows bound to an entry: a step reads the entry's number,
// moves it by one within the range (no wrap-around) and writes it back.
class TUpDown : public QWidget {
  Q_OBJECT
public:
  explicit TUpDown(QWidget* parent);

  void SetAssociate(QPlainTextEdit* entry) { associate_ = entry; }
  // min <= max.
  void SetRange(int32_t min, int32_t max);
  int32_t Min() const { return min_; }
  int32_t Max() const { return max_; }
  // The number a text that is not a whole number counts as.
  void SetFallback(int32_t fallback);
  // Steps up (+1) or down (-1) from the number the entry holds.
  void Step(int32_t delta);

  QToolButton* UpButton = nullptr;
  QToolButton* DownButton = nullptr;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QPlainTextEdit* associate_ = nullptr;
  int32_t min_ = 0;
  int32_t max_ = 100;
  int32_t fallback_ = 0;
};

class FieldSizeDialog : public TLazyDialog {
  Q_OBJECT
public:
  explicit FieldSizeDialog(QWidget* mainForm);

  // The size the entries show when the dialog opens, and after OK the one
  // the player chose, each side within the field's limits.
  void SetFieldSize(TPoint size) { size_ = size; }
  TPoint FieldSize() const { return size_; }

  // Cuts the entry's text at its first line break.
  void txtFieldChange(QPlainTextEdit& sender);
  // Returns true when the key is dropped or handled here: only digits and
  // backspace are typed; Up and Down step the spinner; Enter presses OK and
  // Escape Cancel. Another typed character is said and shown as refused.
  bool txtFieldKeyPress(QPlainTextEdit& sender, QKeyEvent& key);
  void FormShow();
  void btnOKClick();
  void txtFieldEnter(QPlainTextEdit& sender);

  // What each entry's accessible description says of its range; the two
  // share the group's accelerator, so the description names the side too.
  static QString RangeText(bool height);
  // What a reader hears when a number typed, stepped or left is brought to
  // the nearer limit, or a step stays at it: "20 is the largest".
  static QString LimitText(int32_t limit);
  // What is said and shown when `typed` is kept out of an entry.
  static QString RefusalText(const QString& typed);
  // The last refusal told, or empty.
  QString LastRefusal() const { return lastRefusal_; }

  // Null until the dialog is built (EnsureBuilt).
  QGroupBox* gbxFieldSize = nullptr;
  TFieldEntry* txtFieldX = nullptr;
  TFieldEntry* txtFieldY = nullptr;
  QLabel* lblFieldX = nullptr;
  QLabel* lblFieldY = nullptr;
  TUpDown* udbFieldX = nullptr;
  TUpDown* udbFieldY = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* Button1 = nullptr;

public slots:
  void reject() override;

protected:
  void Build(QWidget* mainForm) override;
  void showEvent(QShowEvent* event) override;

private:
  void TellRefused(QPlainTextEdit& entry, const QString& typed);
  void ClearRefusal(QPlainTextEdit& entry);
  // A typed number above the largest becomes the largest, and is told.
  void txtFieldTyped(QPlainTextEdit& sender, QKeyEvent& key);
  // A number below the smallest left behind becomes the smallest, and is told.
  void txtFieldLeave(QPlainTextEdit& sender);
  // Writes `value` into the entry, its text selected as on entering it.
  void SetEntry(QPlainTextEdit& entry, int32_t value);

  QString lastRefusal_;
  TPoint size_{5, 5};
};
