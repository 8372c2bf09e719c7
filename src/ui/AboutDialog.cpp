/*
 * Builds and runs a small modal-style dialog that shows version strings and two clickable labels
 * opening a mail and a web address. Build creates the widgets with placeholder texts; showEvent
 * calls fAboutShow to fill them, then widens the dialog if needed and places it over the main
 * window. The labels have no click signal of their own, so eventFilter turns their mouse events
 * into hover colours and lblClick. Both links, the OK button and reject end in done(mrOK).
 */
#include "AboutDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "FieldPaint.h"
#include "FitText.h"
#include "Fonts.h"
#include "WindowPlacement.h"
#include "Services.h"
#include "VersionConfig.h"
#include "VersionInfo.h"


// The two-string arg call fills %1 and %2 together, which leaves %3 for the line number.
EAssertionFailed::EAssertionFailed(const char* file, int line)
    : std::logic_error(AboutDialog::tr("%1 (%2, %3 行)")
                           .arg(AboutDialog::tr("アサート失敗"), QString::fromLocal8Bit(file))
                           .arg(line)
                           .toStdString()) {}

// Throws in every build, unlike the standard assert, which NDEBUG removes. The do-while makes it a
// single statement, so it can stand in an unbraced if. File and line are those of the place that
// uses the macro.
#define VERSION_ASSERT(condition) \
  do {                            \
    if (!(condition)) throw EAssertionFailed(__FILE__, __LINE__); \
  } while (false)

namespace {

const QColor LinkColor(0, 0, 255);
const QColor HoverColor(128, 0, 128);

// Build stores these in a label's "Tag" property and lblClick switches on them, so both places
// must agree.
constexpr int MailTag = 0;
constexpr int WebTag = 1;

void SetTextColor(QLabel& label, const QColor& color) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, color);
  label.setPalette(palette);
}

void SetUnderline(QLabel& label, bool on) {
  QFont font = label.font();
  font.setUnderline(on);
  label.setFont(font);
}

// A label sizes itself to its text, keeping its top-left corner.
void SetCaption(QLabel& label, const QString& text) {
  label.setText(text);
  label.adjustSize();
}

}  // namespace

QString AboutDialog::MailAddress() { return QStringLiteral(LUMO_MAIL); }
QString AboutDialog::WebAddress() { return QStringLiteral(LUMO_URL); }

AboutDialog::AboutDialog(QWidget* mainForm) : TLazyDialog(mainForm) {}

void AboutDialog::Build(QWidget* /*mainForm*/) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(tr("バージョン情報"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(302, 118);
  setFont(GothicFont(12));

  const auto makeLabel = [this](const char* name, const QString& caption, int left, int top) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(GothicFont(13));
    label->move(left, top);
    // Comes after setFont, because adjustSize measures the text in the label's current font.
    SetCaption(*label, caption);
    return label;
  };
  // The captions here are placeholders for the labels that fAboutShow fills; lblLabel1 and
  // lblLabel2 keep theirs.
  lblSoftName = makeLabel("lblSoftName", QStringLiteral("SoftName"), 64, 4);
  lblCopyRight = makeLabel("lblCopyRight", QStringLiteral("CopyRight"), 64, 24);
  lblLabel1 = makeLabel("lblLabel1", QStringLiteral("Mail : "), 68, 44);
  lblLabel2 = makeLabel("lblLabel2", QStringLiteral("URL : "), 68, 64);
  lblMailTo = makeLabel("lblMailTo", QStringLiteral("mail"), 104, 43);
  lblURL = makeLabel("lblURL", QStringLiteral("url"), 104, 63);
  lblMailTo->setProperty("Tag", MailTag);
  lblURL->setProperty("Tag", WebTag);
  for (QLabel* link : {lblMailTo, lblURL}) {
    link->setCursor(Qt::PointingHandCursor);
    SetTextColor(*link, LinkColor);
    // Installed once both link labels exist, so eventFilter can compare against two non-null
    // pointers.
    link->installEventFilter(this);
  }

  bvlLine = new QFrame(this);
  bvlLine->setObjectName(QStringLiteral("bvlLine"));
  bvlLine->setGeometry(8, 84, 285, 2);
  bvlLine->setFrameShape(QFrame::HLine);
  bvlLine->setFrameShadow(QFrame::Raised);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAccessibleName(tr("アイコン"));
  Image1->setGeometry(16, 24, 32, 32);

  btnOK = new QPushButton(tr("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(108, 92, 89, 21);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { Guarded([&] { btnOKClick(); }); });
}

// Runs at each showing: the texts come first, since their widths decide whether the dialog must
// grow and be centred again.
void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Guarded([&] { fAboutShow(); });
  // Longer captions of another language widen the dialog, which then centres again.
  if (GrowToFit(*this)) CenterOnMainForm(*parentWidget(), *this);
  if (shownBefore_) return;
  shownBefore_ = true;
  // The first showing is placed once more by the dialog's own centring over
  // the main window, which keeps it off the desktop's left and top edges only.
  const QWidget& main = *parentWidget();
  const QSize mainSize = main.frameGeometry().size();
  const QSize size = frameGeometry().size();
  // Without a primary screen the empty rectangle has left and top 0, so the position is then held
  // at 0 or above.
  const QRect desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->virtualGeometry() : QRect();
  const QPoint mainPos = main.frameGeometry().topLeft();
  // Centres by frame sizes: a main window at x 100, 400 wide, puts a 302 wide dialog at 100 + 98 /
  // 2 = 149. A result left of or above the desktop is raised to its edge.
  move(std::max(desktop.left(), mainPos.x() + (mainSize.width() - size.width()) / 2),
       std::max(desktop.top(), mainPos.y() + (mainSize.height() - size.height()) / 2));
}

void AboutDialog::fAboutShow() {
  // The widgets are null until this has run, and everything below dereferences them.
  EnsureBuilt();
  CenterOnMainForm(*parentWidget(), *this);
  SetCaption(*lblSoftName,
             QStringLiteral("Lumo Ver.") + ReadVersionString(QStringLiteral("FileVersion")) + QStringLiteral(" (2008/01/14)"));
  SetCaption(*lblCopyRight, ReadVersionString(QStringLiteral("LegalCopyright")));
  SetCaption(*lblMailTo, MailAddress());
  SetCaption(*lblURL, WebAddress());
  Image1->setPixmap(ApplicationIcon().pixmap(32, 32));
  btnOK->setFocus();
}

QString AboutDialog::ReadVersionString(const QString& name) {
  const TVersionBlock* block = FindVersionBlock(VersionTable(), JapaneseVersionBlock);
  // A missing block and a missing key fail on different lines, so the line number in the message
  // tells them apart. The exception leaves fAboutShow at once, and the captions after it stay
  // unset.
  VERSION_ASSERT(block != nullptr);
  const std::string* value = FindVersionString(*block, name.toStdString());
  VERSION_ASSERT(value != nullptr);
  return QString::fromStdString(*value);
}

void AboutDialog::SetOnLblColor(QLabel& sender) {
  SetTextColor(sender, HoverColor);
  SetUnderline(sender, true);
}

void AboutDialog::SetOffLblColor(QLabel& sender) {
  SetTextColor(sender, LinkColor);
  SetUnderline(sender, false);
}

// Expects a label that Build has tagged: an absent property converts to 0, which equals MailTag.
void AboutDialog::lblClick(QLabel& sender) {
  // Whether the desktop could open the link is not the dialog's business.
  switch (sender.property("Tag").toInt()) {
    case MailTag: Services().OpenUrl(QUrl(QStringLiteral("mailto:") + MailAddress())); break;
    case WebTag: Services().OpenUrl(QUrl(WebAddress())); break;
    default: break;
  }
  done(mrOK);
}

void AboutDialog::btnOKClick() { done(mrOK); }

void AboutDialog::reject() {
  // A close can be asked for before the first showing, when btnOK would still be null.
  EnsureBuilt();
  // Goes through the button's clicked signal, so this path runs the same handler as a real press.
  btnOK->click();
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  // The cast gives null for anything but a QLabel, which matches neither link and goes to the base
  // class.
  if (label != lblMailTo && label != lblURL) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter: Guarded([&] { SetOnLblColor(*label); }); break;
    case QEvent::Leave: Guarded([&] { SetOffLblColor(*label); }); break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The label that took the press also receives the release, even when the pointer has moved
      // off it; the rectangle test lets the user drag away to cancel.
      if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
        Guarded([&] { lblClick(*label); });
        // The click is used up here, while hover events fall through to the base class and still
        // reach the label.
        return true;
      }
      break;
    }
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}
