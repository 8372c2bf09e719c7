// A dialog that exists from start-up but builds what it holds (its widgets,
// fonts and layout) only when first needed: when it is first shown, when a
// method that uses its insides is called, or once the main window has drawn
// its first frame, whichever comes first. The field reaches the screen
// without waiting for dialogs nobody has opened yet, and no input ever finds
// a dialog half made: input reaches a dialog only once it is shown.
#pragma once

#include <QDialog>

class TLazyDialog : public QDialog {
  Q_OBJECT
public:
  // `mainForm` is the dialog's parent; its first frame sets the building off.
  explicit TLazyDialog(QWidget* mainForm);

  // Builds the insides now unless they were built already. Every public
  // method of a dialog that touches its insides calls this first.
  void EnsureBuilt();
  bool IsBuilt() const { return built_; }

  // Showing builds first, so the dialog is complete before its first
  // polish, layout and show event.
  void setVisible(bool visible) override;

protected:
  // Creates the insides; called once, with the dialog's parent.
  virtual void Build(QWidget* mainForm) = 0;
  bool event(QEvent* event) override;

private:
  bool built_ = false;
};
