// How to play: the goal, the six patterns with a drawing of what a press
// toggles, the clock and the results, pause and give up, the keys and where
// the files live. A window of its own beside the game, closed with Escape.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

class QPushButton;
class QTextBrowser;

class HelpWindow : public QDialog {
  Q_OBJECT
public:
  explicit HelpWindow(QWidget* mainForm);

  // The whole text, as HTML, in the language installed.
  static QString HelpHtml();

  QTextBrowser* txtHelp = nullptr;
  QPushButton* btnClose = nullptr;
};

// Which lamps of a 3 by 3 field a press on its centre toggles with `pattern`
// (1..6), by cell index y*3 + x: found by pressing, as the game presses,
// on a field of its own; the game's field, size and pattern are left as
// they were.
std::array<bool, 9> PressShape(int32_t pattern);

// The drawing of PressShape: the lamps it toggles lit, the others dark, the
// pressed lamp in its answer look. `cellPixels` square per lamp.
QImage PatternDrawing(int32_t pattern, int cellPixels);

// Shows the help window over `mainForm`, making it on first use.
void ShowHelp(QWidget& mainForm);
