// Sentences a screen reader is told that no focus change carries: the
// field's announcements, the new order of the results list, a refused key in
// the field size dialog. Each is a notification that appears, which readers
// speak as it shows (Qt 6.4 has no announcement of its own).
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// Hears every event sent to a screen reader through TellReader, with or
// without a bridge to one (tests; the offscreen platform has none). Empty: none.
using TReaderObserver = std::function<void(QAccessibleEvent*)>;
void SetReaderObserver(TReaderObserver observer);

// Whether anyone hears the events: an active bridge or an observer.
bool ReaderListens();
// Hands `event` to the observer and to the bridge.
void TellReader(QAccessibleEvent* event);

// The notices of one window, kept beside `owner` (a child of it).
class TReaderNotices : public QObject {
  Q_OBJECT
public:
  explicit TReaderNotices(QWidget& owner);
  ~TReaderNotices() override;

  // The one beside `owner`, made the first time.
  static TReaderNotices& Of(QWidget& owner);

  // Tells the reader `text`, and emits Told whether or not a reader listens.
  void Tell(const QString& text);

signals:
  void Told(const QString& text);

private:
  QWidget& owner_;
  static constexpr std::size_t Kept = 16;
  std::vector<QAccessible::Id> notices_;
};

// Tells `text` through the notices beside `owner`.
void TellReaderAbout(QWidget& owner, const QString& text);
