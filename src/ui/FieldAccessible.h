// What a screen reader finds on the field image: a table of lamps, one cell
// for each lamp, each a check box that is checked while the lamp is lit. Its
// press action presses the lamp as Space or Enter on the keyboard cursor
// does, and the cell under the cursor is the focused one. The lamps are those
// the game last showed (the field image's Redrawn), so the reader hears
// exactly what a sighted player sees; every lamp that changed is announced.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "Point.h"

class TFieldImage;

// Gives `image` its accessible lamps; installs the accessibility factory the
// first time. Call once per image, from its constructor.
void AttachFieldAccessibility(TFieldImage& image);

// The lamps as the reader knows them, kept beside the image (a child of it),
// and the announcements of their changes and of the cursor's moves.
class TFieldAccess : public QObject {
  Q_OBJECT
public:
  explicit TFieldAccess(TFieldImage& image);

  // The one beside `image`, or nullptr.
  static TFieldAccess* Of(const TFieldImage& image);

  int Columns() const { return columns_; }
  int Rows() const { return columns_ > 0 ? static_cast<int>(lit_.size()) / columns_ : 0; }
  int Count() const { return static_cast<int>(lit_.size()); }
  // index within 0..Count()-1.
  bool Lit(int index) const { return lit_[static_cast<std::size_t>(index)]; }
  // The cell of the keyboard cursor as an index, or -1 when it lies outside
  // the lamps.
  int CursorIndex() const;

  // "2行目 3列目" for row 1, column 2 (both counted from 0).
  static QString LampName(int row, int column);
  // What the lamp's state means in the game: lit or dark.
  static QString LampStateText(bool lit);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void TakeLamps();
  void AnnounceFocus();

  TFieldImage& image_;
  int columns_ = 0;
  std::vector<bool> lit_;
  int focusIndex_ = -1;
};
