#include "FieldAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "FieldImage.h"
#include "Services.h"
#include "Field.h"
#include "Announcements.h"
#include "ReaderNotice.h"

namespace {

// One lamp. It holds no state of its own: everything is read from the
// TFieldAccess beside its field, so a lamp never disagrees with the screen.
class TLampAccessible : public QAccessibleInterface,
                        public QAccessibleActionInterface,
                        public QAccessibleTableCellInterface {
public:
  TLampAccessible(TFieldImage& field, int index) : field_(&field), index_(index) {}

  bool isValid() const override {
    const TFieldAccess* access = Access();
    return access && index_ < access->Count();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return field_ ? field_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return field_ ? QAccessible::queryAccessibleInterface(field_) : nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name: return TFieldAccess::LampName(rowIndex(), columnIndex());
      case QAccessible::Description: {
        const TFieldAccess* access = Access();
        if (index_ == access->FocusIndex() && !access->Announcement().isEmpty()) return access->Announcement();
        return TFieldAccess::LampStateText(access->Lit(index_));
      }
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const int cell = field_->ShownCellPixels();
    const QPoint topLeft = field_->mapToGlobal(QPoint(columnIndex() * cell, rowIndex() * cell));
    return QRect(topLeft, QSize(cell, cell));
  }

  // A check box rather than a button with a checked state: Qt has no
  // toggle-button role, its Button reaches AT-SPI as a plain push button,
  // whose checked state readers do not speak, and Qt itself gives a
  // checkable push button the check box role. A check box is read as
  // "checked" or "not checked" and toggled with Space, like the lamp.
  QAccessible::Role role() const override { return QAccessible::CheckBox; }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.checkable = true;
    s.checked = Access()->Lit(index_);
    s.focusable = true;
    s.focused = field_->hasFocus() && Access()->FocusIndex() == index_;
    if (!field_->isVisible()) s.invisible = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // Press first: over AT-SPI the first action is the default one.
  QStringList actionNames() const override {
    return {pressAction(), toggleAction(), setFocusAction()};
  }
  // None: a reader says a binding with every lamp it reaches, and the
  // field's description names the keys once.
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    if (!isValid()) return;
    const TPoint cell{columnIndex(), rowIndex()};
    if (name == pressAction() || name == toggleAction()) {
      // After the reader's call has returned, as Qt's own buttons click: the
      // press may win the game, and the win box must not hold the reader's
      // call open while it waits for an answer.
      QPointer<TFieldImage> field = field_;
      QMetaObject::invokeMethod(
          field_, [field, cell] { if (field) Guarded([&] { field->PressCell(cell); }); }, Qt::QueuedConnection);
    } else if (name == setFocusAction()) {
      Guarded([&] { field_->FocusCell(cell); });
    }
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override {
    const TFieldAccess* access = Access();
    return access && access->Columns() > 0 ? index_ % access->Columns() : -1;
  }
  int rowIndex() const override {
    const TFieldAccess* access = Access();
    return access && access->Columns() > 0 ? index_ / access->Columns() : -1;
  }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  int Index() const { return index_; }
  const TFieldImage* Field() const { return field_; }

private:
  const TFieldAccess* Access() const { return field_ ? TFieldAccess::Of(*field_) : nullptr; }

  QPointer<TFieldImage> field_;
  int index_;
};

// The field image: a table whose cells are the lamps, row by row.
class TFieldAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit TFieldAccessible(TFieldImage* field) : QAccessibleWidget(field, QAccessible::Table) {}
  ~TFieldAccessible() override {
    // The lamps belong to no object, so the cache would keep them forever.
    for (QAccessible::Id id : lamps_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override {
    const TFieldAccess* access = Access();
    return access ? access->Count() : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Made once per cell and kept, so that the reader always finds the same lamp.
    while (static_cast<int>(lamps_.size()) <= index) {
      auto* lamp = new TLampAccessible(*Field(), static_cast<int>(lamps_.size()));
      lamps_.push_back(QAccessible::registerAccessibleInterface(lamp));
    }
    return QAccessible::accessibleInterface(lamps_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* lamp = dynamic_cast<const TLampAccessible*>(child);
    if (!lamp || lamp->Field() != Field() || lamp->Index() >= childCount()) return -1;
    return lamp->Index();
  }
  QAccessibleInterface* focusChild() const override {
    const TFieldAccess* access = Access();
    if (!access || !Field()->hasFocus() || access->FocusIndex() < 0) return nullptr;
    return child(access->FocusIndex());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const TFieldAccess* access = Access();
    if (!access) return nullptr;
    const QPoint p = Field()->mapFromGlobal(QPoint(x, y));
    if (p.x() < 0 || p.y() < 0) return nullptr;
    const int column = p.x() / Field()->ShownCellPixels();
    const int row = p.y() / Field()->ShownCellPixels();
    return cellAt(row, column);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    return child(row * columnCount() + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override {
    const TFieldAccess* access = Access();
    return access ? access->Columns() : 0;
  }
  int rowCount() const override {
    const TFieldAccess* access = Access();
    return access ? access->Rows() : 0;
  }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The lamps read the field afresh: nothing is kept that a change could outdate.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
  TFieldImage* Field() const { return static_cast<TFieldImage*>(widget()); }
  const TFieldAccess* Access() const { return TFieldAccess::Of(*Field()); }

  mutable std::vector<QAccessible::Id> lamps_;
};

QAccessibleInterface* FieldFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(TFieldImage::staticMetaObject.className()) && object && object->isWidgetType())
    return new TFieldAccessible(static_cast<TFieldImage*>(object));
  return nullptr;
}

}  // namespace

void AttachFieldAccessibility(TFieldImage& image) {
  static const bool installed = [] {
    QAccessible::installFactory(FieldFactory);
    return true;
  }();
  (void)installed;
  new TFieldAccess(image);
}

TFieldAccess::TFieldAccess(TFieldImage& image) : QObject(&image), image_(image) {
  setObjectName(QStringLiteral("fieldAccess"));
  connect(&image, &TFieldImage::Redrawn, this, &TFieldAccess::TakeLamps);
  connect(&image, &TFieldImage::CursorChanged, this, [this] {
    const int index = FocusIndex();
    const bool shown = image_.Cursor().Visible() && !cursorShown_;
    cursorShown_ = image_.Cursor().Visible();
    if (index == focusIndex_) {
      // The first arrow shows the cursor where the focus already is: a
      // reader says nothing for a focus that stays, so the lamp is told.
      if (shown && index >= 0 && replayIndex_ < 0 && image_.hasFocus())
        Announce(TAnnouncements::Lamp({index / columns_, index % columns_, Lit(index)}));
      return;
    }
    focusIndex_ = index;
    announcement_.clear();
    AnnounceFocus();
  });
  image.installEventFilter(this);
}

TFieldAccess* TFieldAccess::Of(const TFieldImage& image) {
  return image.findChild<TFieldAccess*>(QString(), Qt::FindDirectChildrenOnly);
}

int TFieldAccess::CursorIndex() const {
  const TPoint cell = image_.Cursor().Cell();
  if (cell.X >= columns_ || cell.Y >= Rows()) return -1;
  return cell.Y * columns_ + cell.X;
}

QString TFieldAccess::LampName(int row, int column) { return TAnnouncements::LampName(row, column); }

QString TFieldAccess::LampStateText(bool lit) { return TAnnouncements::LampStateText(lit); }

bool TFieldAccess::eventFilter(QObject* watched, QEvent* event) {
  // The window announces the field itself on focus; its lamp comes after.
  if (watched == &image_ && event->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(this, &TFieldAccess::AnnounceFocus, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

void TFieldAccess::TakeLamps() {
  const Field* shown = image_.ShownField();
  const int columns = shown ? shown->Size().X : 0;
  std::vector<bool> lit;
  if (columns > 0) {
    const TCells& lamps = shown->Lamps();
    lit.resize(static_cast<std::size_t>(lamps.Length() / columns * columns));
    for (std::size_t i = 0; i < lit.size(); ++i) lit[i] = lamps[static_cast<int32_t>(i)];
  }
  const bool reshaped = columns != columns_ || lit.size() != lit_.size();
  std::vector<int> changed;
  if (!reshaped) {
    for (std::size_t i = 0; i < lit.size(); ++i)
      if (lit[i] != lit_[i]) changed.push_back(static_cast<int>(i));
  }
  columns_ = columns;
  lit_ = std::move(lit);
  changed_ = changed;
  if (reshaped || !changed.empty()) announcement_.clear();
  if (reshaped) replayIndex_ = -1;
  focusIndex_ = FocusIndex();

  // Qt passes nothing on without an active bridge, and a start can change
  // hundreds of lamps: no reader, no lamps made to tell it about.
  if (!ReaderListens()) return;
  if (reshaped) {
    QAccessibleTableModelChangeEvent event(&image_, QAccessibleTableModelChangeEvent::ModelReset);
    TellReader(&event);
    return;
  }
  if (changed.empty()) return;
  // One event for the whole change, however many lamps it took: a reader
  // drowned in one event per lamp (Orca drops a deluge, the announcement of
  // the start with it, and answers the next arrow seconds late). The lamps
  // read the field afresh, and the announcement says what happened; only a
  // player's own press tells its few lamps one by one (AnnouncePress).
  // Over AT-SPI even this one event reaches nobody (Qt 6.4's bridge passes
  // a table's data change on as nothing, and Orca 43 listens for none): a
  // reader asks each lamp's state as it reaches it, which holds because a
  // lamp keeps no state of its own.
  int firstRow = Rows(), lastRow = -1, firstColumn = columns_, lastColumn = -1;
  for (int i : changed) {
    firstRow = std::min(firstRow, i / columns_);
    lastRow = std::max(lastRow, i / columns_);
    firstColumn = std::min(firstColumn, i % columns_);
    lastColumn = std::max(lastColumn, i % columns_);
  }
  QAccessibleTableModelChangeEvent event(&image_, QAccessibleTableModelChangeEvent::DataChanged);
  event.setFirstRow(firstRow);
  event.setLastRow(lastRow);
  event.setFirstColumn(firstColumn);
  event.setLastColumn(lastColumn);
  TellReader(&event);
}

void TFieldAccess::TellChangedLamps() {
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&image_);
  if (!field) return;
  QAccessible::State checked;
  checked.checked = true;
  for (int i : changed_) {
    QAccessibleInterface* lamp = field->child(i);
    if (!lamp) continue;
    QAccessibleStateChangeEvent state(lamp, checked);
    TellReader(&state);
    QAccessibleEvent description(lamp, QAccessible::DescriptionChanged);
    TellReader(&description);
  }
}

void TFieldAccess::AnnounceFocus() {
  if (!ReaderListens() || !image_.hasFocus()) return;
  const int index = FocusIndex();
  if (index < 0) return;
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&image_);
  QAccessibleInterface* lamp = field ? field->child(index) : nullptr;
  if (!lamp) return;
  QAccessibleEvent event(lamp, QAccessible::Focus);
  TellReader(&event);
}

void TFieldAccess::Announce(const QString& text) {
  emit Announced(text);
  TellReaderAbout(image_, text);
}

void TFieldAccess::AnnouncePress(TPoint cell) {
  if (columns_ <= 0 || cell.X < 0 || cell.Y < 0 || cell.X >= columns_ || cell.Y >= Rows()) return;
  const int pressed = cell.Y * columns_ + cell.X;
  std::vector<TLampState> others;
  bool pressedChanged = false;
  for (int i : changed_) {
    if (i == pressed) {
      pressedChanged = true;
      continue;
    }
    others.push_back({i / columns_, i % columns_, Lit(i)});
  }
  // The player's press changes a handful of lamps, each told as it changed;
  // the replay's steps are told by the focus and the announcement alone.
  if (replayIndex_ < 0 && ReaderListens()) TellChangedLamps();
  Announce(TAnnouncements::Press({cell.Y, cell.X, Lit(pressed)}, pressedChanged, others));
}

void TFieldAccess::ShowReplayStep(TPoint cell) {
  if (columns_ <= 0 || cell.X < 0 || cell.Y < 0 || cell.X >= columns_ || cell.Y >= Rows()) return;
  replayIndex_ = cell.Y * columns_ + cell.X;
  const bool moved = replayIndex_ != focusIndex_;
  focusIndex_ = replayIndex_;
  // Set before the focus moves, so that the reader hears it with the lamp;
  // a reader says nothing for a focus that stays, but hears the description.
  announcement_ = TAnnouncements::ReplayStep(cell.Y, cell.X);
  emit Announced(announcement_);
  if (moved)
    AnnounceFocus();
  else
    Announce(announcement_);
}

void TFieldAccess::EndReplay() {
  if (replayIndex_ < 0) return;
  replayIndex_ = -1;
  focusIndex_ = FocusIndex();
  announcement_.clear();
  AnnounceFocus();
}

void AnnounceOnField(const TFieldImage& image, const QString& text) {
  if (TFieldAccess* access = TFieldAccess::Of(image)) access->Announce(text);
}

void AnnouncePressOnField(const TFieldImage& image, TPoint cell) {
  if (TFieldAccess* access = TFieldAccess::Of(image)) access->AnnouncePress(cell);
}

void ShowReplayStepOnField(const TFieldImage& image, TPoint cell) {
  if (TFieldAccess* access = TFieldAccess::Of(image)) access->ShowReplayStep(cell);
}

void EndReplayOnField(const TFieldImage& image) {
  if (TFieldAccess* access = TFieldAccess::Of(image)) access->EndReplay();
}
