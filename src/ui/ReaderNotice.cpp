#include "ReaderNotice.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// A notice: it has no place on the screen, only its words.
class TNoticeAccessible : public QAccessibleInterface {
public:
  TNoticeAccessible(QWidget& owner, const QString& text) : owner_(&owner), text_(text) {}

  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return owner_ ? QAccessible::queryAccessibleInterface(owner_->window()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

private:
  QPointer<QWidget> owner_;
  QString text_;
};

TReaderObserver& Observer() {
  static TReaderObserver observer;
  return observer;
}

}  // namespace

void SetReaderObserver(TReaderObserver observer) { Observer() = std::move(observer); }

// Qt passes nothing on without an active bridge; an observer hears it all the same.
bool ReaderListens() { return QAccessible::isActive() || Observer(); }

void TellReader(QAccessibleEvent* event) {
  if (Observer()) Observer()(event);
  QAccessible::updateAccessibility(event);
}

TReaderNotices::TReaderNotices(QWidget& owner) : QObject(&owner), owner_(owner) {
  setObjectName(QStringLiteral("readerNotices"));
}

TReaderNotices::~TReaderNotices() {
  for (QAccessible::Id id : notices_) QAccessible::deleteAccessibleInterface(id);
}

TReaderNotices& TReaderNotices::Of(QWidget& owner) {
  if (auto* notices = owner.findChild<TReaderNotices*>(QString(), Qt::FindDirectChildrenOnly)) return *notices;
  return *new TReaderNotices(owner);
}

void TReaderNotices::Tell(const QString& text) {
  emit Told(text);
  if (!ReaderListens()) return;
  // A notice of its own for each: a reader asks for the text when it gets
  // round to the event, by which time the next one may have come. The last
  // few stay for readers that are slow to ask.
  notices_.push_back(QAccessible::registerAccessibleInterface(new TNoticeAccessible(owner_, text)));
  QAccessibleEvent event(QAccessible::accessibleInterface(notices_.back()), QAccessible::ObjectShow);
  TellReader(&event);
  while (notices_.size() > Kept) {
    QAccessible::deleteAccessibleInterface(notices_.front());
    notices_.erase(notices_.begin());
  }
}

void TellReaderAbout(QWidget& owner, const QString& text) { TReaderNotices::Of(owner).Tell(text); }
