// What a screen reader finds on the field image: a table of lamps, one cell
// for each lamp, each a check box that is checked while the lamp is lit. Its
// press action presses the lamp as Space or Enter on the keyboard cursor
// does, and the cell under the cursor is the focused one. The lamps are those
// the game last showed (the field image's Redrawn), so the reader hears
// exactly what a sighted player sees. A player's press tells each lamp it
// changed; any other change of the field is one event for the whole table.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "Point.h"
#include "ReaderNotice.h"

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

  // The lamp a reader has in focus: the replay's lamp while it shows one,
  // else the cursor's.
  int FocusIndex() const { return replayIndex_ >= 0 ? replayIndex_ : CursorIndex(); }
  // What the focused lamp's description says instead of its state: the
  // replay's step while it shows one, and an announcement while it is sent.
  QString Announcement() const { return announcement_; }

  // Tells the reader `text` as a notification (ReaderNotice), and emits
  // Announced whether or not a reader listens.
  void Announce(const QString& text);
  // After a press of `cell` (inside the lamps): the pressed lamp and what
  // else the last redraw changed.
  void AnnouncePress(TPoint cell);
  // The replay is about to press `cell`: the reader's focus goes there and
  // says so. EndReplay gives the focus back to the cursor's lamp.
  void ShowReplayStep(TPoint cell);
  void EndReplay();

signals:
  void Announced(const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void TakeLamps();
  void AnnounceFocus();
  // A state change for each lamp the last redraw changed.
  void TellChangedLamps();

  TFieldImage& image_;
  int columns_ = 0;
  std::vector<bool> lit_;
  std::vector<int> changed_;  // the lamps the last redraw changed
  int focusIndex_ = -1;
  int replayIndex_ = -1;
  bool cursorShown_ = false;
  QString announcement_;
};

// The announcements a window makes, by way of the field's TFieldAccess.
void AnnounceOnField(const TFieldImage& image, const QString& text);
void AnnouncePressOnField(const TFieldImage& image, TPoint cell);
void ShowReplayStepOnField(const TFieldImage& image, TPoint cell);
void EndReplayOnField(const TFieldImage& image);
