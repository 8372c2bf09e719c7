#include "FieldSizeDialog.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

#include "Field.h"
#include "FitText.h"
#include "Fonts.h"
#include "WindowPlacement.h"
#include "ReaderNotice.h"
#include "Services.h"
#include "TextHelpers.h"


namespace {

// What OK stores for an entry whose text is not a whole number.
constexpr int32_t UnreadableSide = 5;

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

int32_t Clamp(int64_t v, int32_t min, int32_t max) {
  return v < min ? min : v > max ? max : static_cast<int32_t>(v);
}

int32_t EntryNumber(const QPlainTextEdit& entry, int32_t fallback) {
  return StrToIntDef(entry.toPlainText().toStdString(), fallback);
}

}  // namespace

// ---- TFieldEntry -------------------------------------------------------------

TFieldEntry::TFieldEntry(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  // Composed text would slip past the key filter; the entries take digits only.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  document()->setDefaultTextOption(option);
  document()->setDocumentMargin(2);
}

void TFieldEntry::keyPressEvent(QKeyEvent* event) {
  if (OnKeyPress && OnKeyPress(*event)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
  if (OnKeyTyped) OnKeyTyped(*event);
}

void TFieldEntry::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason && OnLeave)
    OnLeave();
}

// The window coming back to the front, or a context menu closing, is no
// entering: selecting then would make a paste replace the whole text.
void TFieldEntry::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason && OnEnter)
    OnEnter();
}

// ---- TUpDown -----------------------------------------------------------------

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
  UpButton = new QToolButton(this);
  DownButton = new QToolButton(this);
  UpButton->setArrowType(Qt::UpArrow);
  DownButton->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {UpButton, DownButton}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
  }
  connect(UpButton, &QToolButton::clicked, this, [this] { Guarded([&] { Step(1); }); });
  connect(DownButton, &QToolButton::clicked, this, [this] { Guarded([&] { Step(-1); }); });
}

void TUpDown::SetRange(int32_t min, int32_t max) {
  min_ = min;
  max_ = max;
}

void TUpDown::SetFallback(int32_t fallback) { fallback_ = fallback; }

// Steps from the number the entry shows, not from a position of its own, so
// that a typed number is where the next step starts. A number outside the
// range steps to the nearer limit.
void TUpDown::Step(int32_t delta) {
  if (!associate_) return;
  const int64_t from = EntryNumber(*associate_, fallback_);
  associate_->setPlainText(Utf8(IntToStr(Clamp(from + delta, min_, max_))));
}

void TUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int half = height() / 2;
  UpButton->setGeometry(0, 0, width(), half);
  DownButton->setGeometry(0, half, width(), height() - half);
}

// ---- FieldSizeDialog ------------------------------------------------------------

FieldSizeDialog::FieldSizeDialog(QWidget* mainForm) : TLazyDialog(mainForm) {}

void FieldSizeDialog::Build(QWidget* /*mainForm*/) {
  setObjectName(QStringLiteral("frmSetField"));
  setWindowTitle(tr("フィールドの設定"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(181, 118);
  setFont(TahomaFont());

  gbxFieldSize = new QGroupBox(tr("サイズ(&S)"), this);
  gbxFieldSize->setObjectName(QStringLiteral("gbxFieldSize"));
  gbxFieldSize->setGeometry(4, 4, 173, 73);

  const auto makeEntry = [this](const char* name, int top) {
    auto* entry = new TFieldEntry(gbxFieldSize);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setGeometry(102, top, 39, 21);
    entry->setPlainText(QStringLiteral("0"));
    connect(entry, &QPlainTextEdit::textChanged, this, [this, entry] { Guarded([&] { txtFieldChange(*entry); }); });
    entry->OnKeyPress = [this, entry](QKeyEvent& key) { return txtFieldKeyPress(*entry, key); };
    entry->OnEnter = [this, entry] { Guarded([&] { txtFieldEnter(*entry); }); };
    entry->OnKeyTyped = [this, entry](QKeyEvent& key) { Guarded([&] { txtFieldTyped(*entry, key); }); };
    entry->OnLeave = [this, entry] { Guarded([&] { txtFieldLeave(*entry); }); };
    return entry;
  };
  const auto makeLabel = [this](const char* name, const QString& text, int top) {
    auto* label = new QLabel(text, gbxFieldSize);
    label->setObjectName(QString::fromLatin1(name));
    // Wider than the 77 pixels the layout was drawn with: our fallback fonts
    // set the range text wider, and the room up to the entry is free.
    label->setGeometry(12, top, 89, 13);
    return label;
  };
  const auto makeUpDown = [this](const char* name, TFieldEntry* entry) {
    auto* upDown = new TUpDown(gbxFieldSize);
    upDown->setObjectName(QString::fromLatin1(name));
    upDown->setGeometry(entry->geometry().right() + 1, entry->y(), 15, 21);
    upDown->SetAssociate(entry);
    upDown->SetFallback(UnreadableSide);
    return upDown;
  };
  txtFieldX = makeEntry("txtFieldX", 16);
  txtFieldX->setAccessibleName(tr("よこ幅"));
  txtFieldX->setAccessibleDescription(RangeText(false));
  txtFieldY = makeEntry("txtFieldY", 43);
  txtFieldY->setAccessibleName(tr("たて幅"));
  txtFieldY->setAccessibleDescription(RangeText(true));
  lblFieldX = makeLabel("lblFieldX", tr("よこ幅 (3 ~ 20)"), 19);
  lblFieldY = makeLabel("lblFieldY", tr("たて幅 (3 ~ 20)"), 46);
  udbFieldX = makeUpDown("udbFieldX", txtFieldX);
  udbFieldX->setAccessibleName(tr("よこ幅の増減"));
  udbFieldX->UpButton->setAccessibleName(tr("よこ幅を増やす"));
  udbFieldX->DownButton->setAccessibleName(tr("よこ幅を減らす"));
  udbFieldY = makeUpDown("udbFieldY", txtFieldY);
  udbFieldY->setAccessibleName(tr("たて幅の増減"));
  udbFieldY->UpButton->setAccessibleName(tr("たて幅を増やす"));
  udbFieldY->DownButton->setAccessibleName(tr("たて幅を減らす"));

  btnOK = new QPushButton(tr("&OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(12, 88, 73, 22);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] {
    Guarded([&] { btnOKClick(); });
    done(mrOK);
  });

  Button1 = new QPushButton(tr("キャンセル(&C)"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Wider than the 73 pixels the layout was drawn with, just enough for the
  // caption in our fallback fonts: the style's margin and frame around the
  // text, as the style sizes a button for its text. It grows to the right,
  // into the free margin, and stays clear of OK.
  const int captionWidth = Button1->fontMetrics().size(Qt::TextShowMnemonic, Button1->text()).width();
  QStyleOptionButton option;
  option.initFrom(Button1);
  const int chrome = Button1->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, Button1) +
                     2 * Button1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Button1);
  Button1->setGeometry(95, 88, std::max(73, captionWidth + chrome), 22);
  connect(Button1, &QPushButton::clicked, this, [this] { done(mrCancel); });

  setTabOrder(txtFieldX, txtFieldY);
  setTabOrder(txtFieldY, btnOK);
  setTabOrder(btnOK, Button1);
}

void FieldSizeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Guarded([&] { FormShow(); });
  // Longer captions of another language widen the dialog, which then centres again.
  if (GrowToFit(*this)) CenterOnMainForm(*parentWidget(), *this);
}

void FieldSizeDialog::FormShow() {
  EnsureBuilt();
  const QString min = Utf8(IntToStr(MinFieldSide));
  const QString max = Utf8(IntToStr(MaxFieldSide));
  //: %1 and %2 are the smallest and largest number of lamps across.
  lblFieldX->setText(tr("よこ幅 (%1 ～ %2)").arg(min, max));
  //: %1 and %2 are the smallest and largest number of lamps down.
  lblFieldY->setText(tr("たて幅 (%1 ～ %2)").arg(min, max));
  udbFieldX->SetRange(MinFieldSide, MaxFieldSide);
  udbFieldY->SetRange(MinFieldSide, MaxFieldSide);
  txtFieldX->setPlainText(Utf8(IntToStr(size_.X)));
  txtFieldY->setPlainText(Utf8(IntToStr(size_.Y)));
  CenterOnMainForm(*parentWidget(), *this);
  // The window is not active yet, so the focus event comes only when it is,
  // and as a window activation; select here as entering the entry would.
  txtFieldX->setFocus(Qt::OtherFocusReason);
  txtFieldEnter(*txtFieldX);
}

bool FieldSizeDialog::txtFieldKeyPress(QPlainTextEdit& sender, QKeyEvent& key) {
  EnsureBuilt();
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (mods != Qt::NoModifier) return false;
      Guarded([&] {
        TUpDown& upDown = *(&sender == txtFieldX ? udbFieldX : udbFieldY);
        const QString before = sender.toPlainText();
        upDown.Step(key.key() == Qt::Key_Up ? 1 : -1);
        // A reader hears the new number each time, or that it stays at its limit.
        const QString now = sender.toPlainText();
        TellReaderAbout(*this, now != before ? now : LimitText(key.key() == Qt::Key_Up ? upDown.Max() : upDown.Min()));
      });
      return true;
    case Qt::Key_Escape:
      // The default and cancel buttons take Enter and Escape before the entry
      // sees them as characters; the filter only keeps them out of the text.
      Button1->click();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
      btnOK->click();
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      break;
  }
  // Select all, as in any text box.
  if (key.matches(QKeySequence::SelectAll)) return false;
  const QString text = key.text();
  // Keys that type nothing (arrows, Home, End, Shift+Insert, ...) keep their
  // editing and moving.
  if (text.isEmpty()) return false;
  const bool digit = text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
  const bool commandKey = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (digit && !commandKey) return false;
  // A typed character that goes nowhere is said and shown; a command key
  // (Ctrl+C, ...) is no attempt to type.
  if (!commandKey && text[0].isPrint()) TellRefused(sender, text);
  return true;
}

QString FieldSizeDialog::RangeText(bool height) {
  return height ?
                //: A screen reader's description of the height entry; %1 and %2 are the limits.
             tr("たて幅、%1 から %2 までの数").arg(MinFieldSide).arg(MaxFieldSide)
                //: A screen reader's description of the width entry; %1 and %2 are the limits.
                : tr("よこ幅、%1 から %2 までの数").arg(MinFieldSide).arg(MaxFieldSide);
}

QString FieldSizeDialog::LimitText(int32_t limit) {
  return limit >= MaxFieldSide ?
                               //: Said when a number is brought down to, or stays at, the largest side; %1 is it.
             tr("%1 が最大です").arg(limit)
                               //: Said when a number is brought up to, or stays at, the smallest side; %1 is it.
                               : tr("%1 が最小です").arg(limit);
}

void FieldSizeDialog::SetEntry(QPlainTextEdit& entry, int32_t value) {
  entry.setPlainText(Utf8(IntToStr(value)));
  entry.selectAll();
}

void FieldSizeDialog::txtFieldTyped(QPlainTextEdit& sender, QKeyEvent& key) {
  const QString text = key.text();
  if (text.size() != 1 || text[0] < QLatin1Char('0') || text[0] > QLatin1Char('9')) return;
  // More digits only make it larger: it is brought to the largest at once.
  const int64_t typed = EntryNumber(sender, MinFieldSide);
  if (typed <= MaxFieldSide) return;
  SetEntry(sender, MaxFieldSide);
  TellReaderAbout(*this, LimitText(MaxFieldSide));
}

void FieldSizeDialog::txtFieldLeave(QPlainTextEdit& sender) {
  // Only a number can be too small; a text that is none is left for OK.
  const QString text = sender.toPlainText();
  if (text.isEmpty() || StrToIntDef(text.toStdString(), MinFieldSide) >= MinFieldSide) return;
  SetEntry(sender, MinFieldSide);
  TellReaderAbout(*this, LimitText(MinFieldSide));
}

QString FieldSizeDialog::RefusalText(const QString& typed) {
  //: Said and shown when a character other than a digit is typed into an entry; %1 is that character, %2 and %3 the limits.
  return tr("「%1」は入力できません。%2 から %3 までの数を数字で入力してください。")
      .arg(typed)
      .arg(MinFieldSide)
      .arg(MaxFieldSide);
}

void FieldSizeDialog::TellRefused(QPlainTextEdit& entry, const QString& typed) {
  const QString refusal = RefusalText(typed);
  QToolTip::showText(entry.mapToGlobal(QPoint(0, entry.height())), refusal, &entry);
  // A reader speaks a change of the focused entry's description. Emptied
  // first, so that the same refusal twice is said twice.
  entry.setAccessibleDescription(QString());
  entry.setAccessibleDescription(refusal);
  lastRefusal_ = refusal;
  // And said at once: a reader says a new description only when asked.
  TellReaderAbout(*this, refusal);
}

void FieldSizeDialog::ClearRefusal(QPlainTextEdit& entry) {
  const QString range = RangeText(&entry == txtFieldY);
  if (entry.accessibleDescription() != range) entry.setAccessibleDescription(range);
  QToolTip::hideText();
}

void FieldSizeDialog::txtFieldChange(QPlainTextEdit& sender) {
  ClearRefusal(sender);
  const QString text = sender.toPlainText();
  qsizetype cut = text.indexOf(QLatin1Char('\r'));
  if (cut < 0) cut = text.indexOf(QLatin1Char('\n'));
  if (cut < 0) return;
  // Removing the rest is a change too and comes back here for the next break.
  QTextCursor cursor(sender.document());
  cursor.setPosition(static_cast<int>(cut));
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void FieldSizeDialog::txtFieldEnter(QPlainTextEdit& sender) { sender.selectAll(); }

void FieldSizeDialog::btnOKClick() {
  EnsureBuilt();
  size_.X = Clamp(EntryNumber(*txtFieldX, UnreadableSide), MinFieldSide, MaxFieldSide);
  size_.Y = Clamp(EntryNumber(*txtFieldY, UnreadableSide), MinFieldSide, MaxFieldSide);
}

void FieldSizeDialog::reject() { done(mrCancel); }
