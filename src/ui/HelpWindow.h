// How to play: the goal, the six patterns with a drawing of what a press
// toggles, the clock and the results, pause and give up, the keys and where
// the files live. A window of its own beside the game, closed with Escape.
#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <vector>

class WindowFiles;
class QPushButton;
class QTextEdit;

class HelpWindow : public QDialog {
  Q_OBJECT
public:
  explicit HelpWindow(QWidget* mainForm);

  // The whole text, as HTML, in the language installed, naming the settings
  // and results files of `files`.
  static QString HelpHtml(const WindowFiles& files);

  QTextEdit* txtHelp = nullptr;
  QPushButton* btnClose = nullptr;
};

struct TPattern;

// Which lamps a press on the centre of a square field toggles with `pattern`:
// found by pressing, as the game presses, on a field of its own, just large
// enough for the pattern's reach (3 by 3 for a reach of one cell).
struct TPressShape {
  int32_t Side = 0;
  std::vector<bool> Lit;  // by cell index y*Side + x
};
TPressShape PressShape(const TPattern& pattern);

// The drawing of PressShape: the lamps it toggles lit, the others dark, the
// pressed lamp in its answer look. `cellPixels` square per lamp.
QImage PatternDrawing(const TPattern& pattern, int cellPixels);

// Shows the help window over `mainForm`, making it on first use.
void ShowHelp(QWidget& mainForm, const WindowFiles& files);
