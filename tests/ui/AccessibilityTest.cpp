// The game as a screen reader meets it: only through QAccessible, as the
// desktop's bridge asks. The lamps are read, pressed and won by the tree.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <bitset>
#include <functional>
#include <map>
#include <set>

#include "GameFiles.h"
#include "Field.h"
#include "FieldImage.h"
#include "GameAccess.h"
#include "FieldAccessible.h"
#include "Announcements.h"
#include "ScriptedServices.h"
#include "StatusPanels.h"
#include "TempDir.h"
#include "Field.h"
#include "FieldPaint.h"
#include "AboutDialog.h"
#include "MainWindow.h"
#include "ResultsDialog.h"
#include "FieldSizeDialog.h"

namespace {

// What the bridge was told, as it was at the moment of telling.
struct TToldEvent {
  QAccessible::Event type;
  QString name;
  bool checkedChanged = false;
  bool checkedNow = false;
  QAccessible::Role role = QAccessible::NoRole;
};
std::vector<TToldEvent> told;

void Listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  TToldEvent e{event->type(), iface ? iface->text(QAccessible::Name) : QString()};
  if (iface) e.role = iface->role();
  if (event->type() == QAccessible::StateChanged) {
    e.checkedChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
    e.checkedNow = iface && iface->state().checked;
  }
  told.push_back(e);
}

// Every interface below `root`, depth first, `root` included.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(root);
  for (int i = 0; i < root->childCount(); ++i)
    if (QAccessibleInterface* c = root->child(i)) Walk(c, visit);
}

QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const QString& name) {
  QAccessibleInterface* found = nullptr;
  Walk(root, [&](QAccessibleInterface* i) {
    if (!found && i->role() == role && i->text(QAccessible::Name) == name) found = i;
  });
  return found;
}

// The lamps a cross press at (x, y) toggles on a 3 by 3 field, as bits
// y*3 + x: worked out here from the rule, not taken from the game.
int CrossMask(int x, int y) {
  int mask = 0;
  const int offsets[][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (const auto& o : offsets) {
    const int nx = x + o[0], ny = y + o[1];
    if (nx >= 0 && nx < 3 && ny >= 0 && ny < 3) mask |= 1 << (ny * 3 + nx);
  }
  return mask;
}

// Qt passes on accessibility events only while a bridge to readers is
// active, and the offscreen platform has none: there the field's own events
// are heard at their source, through the reader observer, and
// tests/atspi/a11y-session.sh runs the same tests where Qt passes them on.
bool InSession() { return qEnvironmentVariableIsSet("LUMO_A11Y_SESSION"); }
void WaitForBridge() {
  if (!InSession()) return;
  // The bridge comes up once it has found the accessibility bus.
  (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
  EXPECT_TRUE(QAccessible::isActive()) << "the session's accessibility bridge never came up";
}

class AccessibilityTest : public ::testing::Test {
protected:
  void SetUp() override {
    told.clear();
    if (InSession())
      previous_ = QAccessible::installUpdateHandler(Listen);
    else
      SetReaderObserver(Listen);
    WaitForBridge();
  }
  void TearDown() override {
    if (main) main->close();
    main.reset();
    if (InSession())
      QAccessible::installUpdateHandler(previous_);
    else
      SetReaderObserver({});
  }

  void Open(int width = 3, int height = 3) {
    TempDir::Write(dir.File("lumo.ini"), "[Field]\nWidth=" + std::to_string(width) +
                                             "\nHeight=" + std::to_string(height) + "\n[Pattern]\nType=1\n");
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    // On an X server without a window manager the window is made active
    // once it shows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    main->activateWindow();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    window = QAccessible::queryAccessibleInterface(main.get());
    ASSERT_NE(window, nullptr);
    field = Find(window, QAccessible::Table, QStringLiteral("フィールド"));
    ASSERT_NE(field, nullptr);
  }

  // The lit lamps as the reader finds them, as bits of the cell index.
  int ReadLit() const {
    int bits = 0;
    for (int i = 0; i < field->childCount(); ++i)
      if (field->child(i)->state().checked) bits |= 1 << i;
    return bits;
  }
  // The lit lamps as the game holds them.
  int GameLit() const {
    int bits = 0;
    for (int32_t i = 0; i < Lamps(*main).Length(); ++i)
      if (Lamps(*main)[i]) bits |= 1 << i;
    return bits;
  }
  // Presses the lamp at index `i` through its default action, and lets the
  // press arrive as it would from the bridge.
  void Press(int i, const QString& action = QAccessibleActionInterface::pressAction()) {
    QAccessibleActionInterface* a = field->child(i)->actionInterface();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->actionNames().contains(action));
    a->doAction(action);
    QApplication::processEvents();
  }
  std::vector<TToldEvent> CheckedChanges() const {
    std::vector<TToldEvent> out;
    for (const TToldEvent& e : told)
      if (e.type == QAccessible::StateChanged && e.checkedChanged) out.push_back(e);
    return out;
  }

  TempDir dir;
  ScriptedServices services;
  std::unique_ptr<MainWindow> main;
  QAccessibleInterface* window = nullptr;
  QAccessibleInterface* field = nullptr;
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AccessibilityTest, EveryLampIsACheckBoxNamedByRowAndColumnWithTheFieldsState) {
  ASSERT_NO_FATAL_FAILURE(Open(4, 3));
  QAccessibleTableInterface* table = field->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->columnCount(), 4);
  ASSERT_EQ(field->childCount(), 12);
  // Row by row from the top-left, counted from 1 as a player counts.
  const QString names[] = {"1行目 1列目", "1行目 2列目", "1行目 3列目", "1行目 4列目",
                           "2行目 1列目", "2行目 2列目", "2行目 3列目", "2行目 4列目",
                           "3行目 1列目", "3行目 2列目", "3行目 3列目", "3行目 4列目"};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    QAccessibleInterface* lamp = field->child(i);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->role(), QAccessible::CheckBox);
    EXPECT_EQ(lamp->text(QAccessible::Name), names[i]);
    EXPECT_TRUE(lamp->state().checkable);
    EXPECT_FALSE(lamp->state().checked);  // the field starts dark
    EXPECT_EQ(lamp->text(QAccessible::Description), QStringLiteral("消灯"));
    EXPECT_EQ(lamp->parent(), field);
    EXPECT_EQ(field->indexOfChild(lamp), i);
    // The same lamp however it is reached.
    EXPECT_EQ(field->child(i), lamp);
    EXPECT_EQ(table->cellAt(i / 4, i % 4), lamp);
    QAccessibleTableCellInterface* cell = lamp->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), i / 4);
    EXPECT_EQ(cell->columnIndex(), i % 4);
    // Where it lies on the screen: its 36-pixel cell, which is also where the
    // reader's pointer finds it.
    const QRect expected(main->imgField->mapToGlobal(QPoint(i % 4 * 36, i / 4 * 36)), QSize(36, 36));
    EXPECT_EQ(lamp->rect(), expected);
    EXPECT_EQ(field->childAt(expected.center().x(), expected.center().y()), lamp);
  }
  EXPECT_EQ(table->cellAt(3, 0), nullptr);
  EXPECT_EQ(table->cellAt(0, 4), nullptr);

  main->mnuStart->trigger();
  ASSERT_NE(GameLit(), 0);
  EXPECT_EQ(ReadLit(), GameLit());
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(field->child(i)->text(QAccessible::Description),
              Lamps(*main)[i] ? QStringLiteral("点灯") : QStringLiteral("消灯"));
}

TEST_F(AccessibilityTest, ANewFieldSizeGivesTheTableItsNewLamps) {
  ASSERT_NO_FATAL_FAILURE(Open());
  QAccessibleInterface* ninth = field->child(8);
  ASSERT_EQ(ninth->text(QAccessible::Name), QStringLiteral("3行目 3列目"));
  // The player chooses 4 across and 5 down in the field size dialog.
  const auto choose = [this](const char* width, const char* height) {
    QTimer::singleShot(0, main->fieldSizeDialog, [=, this] {
      main->fieldSizeDialog->txtFieldX->setPlainText(QString::fromLatin1(width));
      main->fieldSizeDialog->txtFieldY->setPlainText(QString::fromLatin1(height));
      main->fieldSizeDialog->btnOK->click();
    });
    main->mnuField->trigger();
  };
  choose("4", "5");
  QAccessibleTableInterface* table = field->tableInterface();
  EXPECT_EQ(table->columnCount(), 4);
  EXPECT_EQ(table->rowCount(), 5);
  ASSERT_EQ(field->childCount(), 20);
  EXPECT_EQ(field->child(19)->text(QAccessible::Name), QStringLiteral("5行目 4列目"));
  // A lamp the reader still holds names the cell its index now stands for.
  EXPECT_EQ(ninth->text(QAccessible::Name), QStringLiteral("3行目 1列目"));
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(field->child(i)->state().checked) << i;

  QAccessibleInterface* last = field->child(19);
  choose("3", "3");
  EXPECT_EQ(field->childCount(), 9);
  // A lamp the field no longer has says so rather than reading a wrong cell.
  EXPECT_FALSE(last->isValid());
  EXPECT_TRUE(last->state().invalid);
  EXPECT_TRUE(last->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(field->child(12), nullptr);
  EXPECT_EQ(table->cellAt(3, 0), nullptr);
  EXPECT_EQ(ninth->text(QAccessible::Name), QStringLiteral("3行目 3列目"));
}

// A lamp whose cross press leaves the 3 by 3 lamps `lit` unsolved, so that
// the game goes on after it. Two presses at most can solve a field, since no
// two presses toggle the same lamps.
int GoingOnPress(int lit) {
  for (int i = 0; i < 9; ++i) {
    const int after = lit ^ CrossMask(i % 3, i / 3);
    if (after != 0 && after != 511) return i;
  }
  return -1;
}

// The lamp at index i of a 3 by 3 field as a player would name it.
QString NameOf(int i) { return QStringLiteral("%1行目 %2列目").arg(i / 3 + 1).arg(i % 3 + 1); }

TEST_F(AccessibilityTest, APressByItsActionIsAClick) {
  ASSERT_NO_FATAL_FAILURE(Open());
  main->mnuStart->trigger();
  const int before = ReadLit();
  ASSERT_EQ(before, GameLit());
  const int first = GoingOnPress(before);
  ASSERT_GE(first, 0);
  const int afterFirst = before ^ CrossMask(first % 3, first / 3);

  Press(first);
  EXPECT_EQ(ReadLit(), afterFirst);
  EXPECT_EQ(GameLit(), afterFirst);
  EXPECT_EQ(main->Model().Clicks(), 1);
  EXPECT_TRUE(main->panel[1]->text().endsWith(QStringLiteral("#1")));

  // The toggle action is the same press.
  const int second = GoingOnPress(afterFirst);
  ASSERT_GE(second, 0);
  Press(second, QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(ReadLit(), afterFirst ^ CrossMask(second % 3, second / 3));
  EXPECT_EQ(main->Model().Clicks(), 2);
}

TEST_F(AccessibilityTest, EveryLampAPressChangesIsAnnounced) {
  ASSERT_NO_FATAL_FAILURE(Open());
  main->mnuStart->trigger();
  const int before = ReadLit();
  const int pressed = GoingOnPress(before);
  ASSERT_GE(pressed, 0);
  const int mask = CrossMask(pressed % 3, pressed / 3);
  told.clear();

  Press(pressed);
  // One announcement for each lamp that changed, none for the others, each
  // telling the state it changed to.
  std::map<QString, bool> expected;
  for (int i = 0; i < 9; ++i)
    if (mask >> i & 1) expected[NameOf(i)] = ((before ^ mask) >> i & 1) != 0;
  std::map<QString, bool> heard;
  for (const TToldEvent& e : CheckedChanges()) {
    EXPECT_EQ(heard.count(e.name), 0u) << "twice: " << e.name.toStdString();
    heard[e.name] = e.checkedNow;
  }
  EXPECT_EQ(heard, expected);
  // The words for the state follow it.
  std::set<QString> described;
  for (const TToldEvent& e : told)
    if (e.type == QAccessible::DescriptionChanged) described.insert(e.name);
  EXPECT_EQ(described.size(), expected.size());
}

TEST_F(AccessibilityTest, APressIsIgnoredWhereAClickIs) {
  const struct {
    const char* state;
    std::function<void(MainWindow&)> enter;
  } cases[] = {
      {"waiting", [](MainWindow&) {}},
      {"paused", [](MainWindow& m) {
         m.mnuStart->trigger();
         m.mnuPause->trigger();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_NO_FATAL_FAILURE(Open());
    c.enter(*main);
    const int lit = ReadLit();
    const int clicks = main->Model().Clicks();
    told.clear();
    Press(4);
    EXPECT_EQ(ReadLit(), lit);
    EXPECT_EQ(GameLit(), lit);
    EXPECT_EQ(main->Model().Clicks(), clicks);
    EXPECT_TRUE(CheckedChanges().empty());
    main->close();
    main.reset();
  }
}

TEST_F(AccessibilityTest, TheKeyboardCursorIsTheFocusedLamp) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(QApplication::focusWidget(), main->imgField);
  EXPECT_EQ(field->focusChild(), field->child(0));
  EXPECT_TRUE(field->child(0)->state().focused);
  QTest::keyClick(main->imgField, Qt::Key_Right);  // shows the cursor; it stays put
  QTest::keyClick(main->imgField, Qt::Key_Right);
  QTest::keyClick(main->imgField, Qt::Key_Down);
  EXPECT_EQ(field->focusChild(), field->child(4));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(field->child(i)->state().focused, i == 4) << i;

  // A reader that moves the focus itself moves the cursor, which then shows.
  field->child(8)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(main->imgField->Cursor().Cell(), (TPoint{2, 2}));
  EXPECT_TRUE(main->imgField->Cursor().Visible());
  EXPECT_EQ(field->focusChild(), field->child(8));
  // Space there presses what the reader had focused.
  main->mnuStart->trigger();
  const int lit = ReadLit();
  QTest::keyClick(main->imgField, Qt::Key_Space);
  if (main->Model().State() == TState::Playing) {
    EXPECT_EQ(ReadLit(), lit ^ CrossMask(2, 2));
  }
  EXPECT_EQ(main->Model().Clicks(), 1);
}

TEST_F(AccessibilityTest, TheCursorsMovesAreAnnouncedAsFocus) {
  ASSERT_NO_FATAL_FAILURE(Open());
  QApplication::processEvents();
  // The window's focus goes to the field, and then to the lamp under the cursor.
  std::vector<QString> first;
  for (const TToldEvent& e : told)
    if (e.type == QAccessible::Focus) first.push_back(e.name);
  ASSERT_GE(first.size(), InSession() ? 2u : 1u);
  if (InSession()) {
    EXPECT_EQ(first[first.size() - 2], QStringLiteral("フィールド"));  // Qt's own
  }
  EXPECT_EQ(first.back(), QStringLiteral("1行目 1列目"));
  told.clear();
  QTest::keyClick(main->imgField, Qt::Key_Right);  // shows the cursor; no move
  QTest::keyClick(main->imgField, Qt::Key_Right);
  QTest::keyClick(main->imgField, Qt::Key_Down);
  QTest::mouseClick(main->imgField, Qt::LeftButton, {}, QPoint(100, 100));  // hides it; no move
  field->child(8)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  std::vector<QString> focused;
  for (const TToldEvent& e : told)
    if (e.type == QAccessible::Focus) focused.push_back(e.name);
  EXPECT_EQ(focused, (std::vector<QString>{"1行目 2列目", "2行目 2列目", "3行目 3列目"}));
}

TEST_F(AccessibilityTest, AThreeByThreeGameIsWonByTheTreeAlone) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Start from the menu as the reader finds it.
  QAccessibleInterface* start = Find(window, QAccessible::MenuItem, QStringLiteral("スタート(S)"));
  if (!start) start = Find(window, QAccessible::MenuItem, QStringLiteral("スタート"));
  ASSERT_NE(start, nullptr);
  start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  ASSERT_EQ(main->Model().State(), TState::Playing);

  // Every set of presses, the fewest first, until one leaves the lamps alike.
  const int lit = ReadLit();
  int best = -1;
  for (int set = 0; set < 512; ++set) {
    int result = lit;
    for (int i = 0; i < 9; ++i)
      if (set >> i & 1) result ^= CrossMask(i % 3, i / 3);
    if ((result == 0 || result == 511) &&
        (best < 0 || std::bitset<9>(static_cast<unsigned>(set)).count() < std::bitset<9>(static_cast<unsigned>(best)).count()))
      best = set;
  }
  ASSERT_GT(best, 0) << "a scrambled field always has an answer";
  int presses = 0;
  for (int i = 0; i < 9; ++i) {
    if (!(best >> i & 1)) continue;
    Press(i);
    ++presses;
  }
  const int end = ReadLit();
  EXPECT_TRUE(end == 0 || end == 511);
  // The game saw the win: its box, its row, and the waiting state.
  ASSERT_FALSE(services.shown.isEmpty());
  EXPECT_EQ(services.shown.back(), QStringLiteral("inform:くりあ\r\n\r\nクリック : %1 回").arg(presses));
  EXPECT_EQ(main->Files().LoadedResults()->Count(), 1);
  EXPECT_EQ(main->Model().State(), TState::Waiting);
  // And the reader hears that the game waits again.
  QAccessibleInterface* state = Find(window, QAccessible::StaticText, QStringLiteral("状態: 待機中"));
  EXPECT_NE(state, nullptr);
}

TEST_F(AccessibilityTest, TheStatusPanelsAreReadInWords) {
  const struct {
    const char* shown;
    const char* said;
  } clocks[] = {
      {"00:00:00#0", "経過時間 0時間0分0秒、クリック 0回"},
      {"00:01:15#12", "経過時間 0時間1分15秒、クリック 12回"},
      {"12:34:56#7890", "経過時間 12時間34分56秒、クリック 7890回"},
      {"", ""},
  };
  for (const auto& c : clocks)
    EXPECT_EQ(TStatusPanels::ClockSpeech(QString::fromUtf8(c.shown)), QString::fromUtf8(c.said)) << c.shown;

  ASSERT_NO_FATAL_FAILURE(Open());
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(main->barStatus);
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(Find(bar, QAccessible::StaticText, QStringLiteral("状態: 待機中")), nullptr);
  main->mnuStart->trigger();
  EXPECT_NE(Find(bar, QAccessible::StaticText, QStringLiteral("状態: 遊戯中")), nullptr);
  told.clear();
  Press(4);
  QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(main->panel[1]);
  EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("経過時間 0時間0分0秒、クリック 1回"));
  EXPECT_FALSE(clock->text(QAccessible::Description).isEmpty());
  // Qt's own label events: heard only where Qt passes them on.
  if (!InSession()) return;
  // The new clicks are announced as the panel's new name.
  bool announced = false;
  for (const TToldEvent& e : told)
    if (e.type == QAccessible::NameChanged && e.name == clock->text(QAccessible::Name)) announced = true;
  EXPECT_TRUE(announced);
}

// Controls a player can work, by role; each wants a name of its own.
bool Workable(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Graphic:
      return true;
    default:
      return false;
  }
}

TEST_F(AccessibilityTest, EveryControlInTheDialogsHasANameOfItsOwn) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // A dialog's controls exist once it is built; a reader meets it shown.
  main->fieldSizeDialog->EnsureBuilt();
  main->resultsDialog->EnsureBuilt();
  main->aboutDialog->EnsureBuilt();
  {
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(main->fieldSizeDialog);
    EXPECT_NE(Find(dialog, QAccessible::EditableText, QStringLiteral("よこ幅")), nullptr);
    EXPECT_NE(Find(dialog, QAccessible::EditableText, QStringLiteral("たて幅")), nullptr);
    // Each spin button says which way it goes and what it changes.
    for (const char* name : {"よこ幅を増やす", "よこ幅を減らす", "たて幅を増やす", "たて幅を減らす"})
      EXPECT_NE(Find(dialog, QAccessible::Button, QString::fromUtf8(name)), nullptr) << name;
    // The captions a player sees stay as they were.
    EXPECT_EQ(main->fieldSizeDialog->gbxFieldSize->title(), QStringLiteral("サイズ(&S)"));
    EXPECT_TRUE(main->fieldSizeDialog->udbFieldX->UpButton->text().isEmpty());
  }
  for (QDialog* dialog : std::initializer_list<QDialog*>{main->fieldSizeDialog, main->resultsDialog, main->aboutDialog}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    std::map<QString, int> names;
    int controls = 0;
    Walk(QAccessible::queryAccessibleInterface(dialog), [&](QAccessibleInterface* i) {
      if (!Workable(i->role())) return;
      ++controls;
      const QString name = i->text(QAccessible::Name);
      EXPECT_FALSE(name.trimmed().isEmpty()) << "role " << i->role() << " unnamed";
      ++names[name];
    });
    EXPECT_GT(controls, 0);
    for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name.toStdString();
  }
}

}  // namespace

// What a reader is told that no focus change carries: the start, a press and
// what else it changed, a pause, a resume, an ignored press and why, the
// win. Each is a notification that appears, which readers speak as it shows
// (Orca does: "notification 2行目 2列目 点灯。…"). Expected texts are worked
// out by hand from the cross pattern on an all-dark 3 by 3 field.
TEST_F(AccessibilityTest, WhatHappensIsToldAsANotification) {
  ASSERT_NO_FATAL_FAILURE(Open());
  QStringList announced;
  QObject::connect(TFieldAccess::Of(*main->imgField), &TFieldAccess::Announced,
                   [&](const QString& text) { announced << text; });
  const auto notices = [] {
    QStringList out;
    for (const TToldEvent& e : told)
      if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification) out << e.name;
    return out;
  };
  const auto expectTold = [&](const QStringList& texts, int line) {
    SCOPED_TRACE(line);
    // Joined, so that a failure shows the words.
    EXPECT_EQ(announced.join(QLatin1Char('|')).toStdString(), texts.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(notices().join(QLatin1Char('|')).toStdString(), texts.join(QLatin1Char('|')).toStdString());
    announced.clear();
    told.clear();
  };

  Press(4);
  expectTold({"ゲームが始まっていません。F2 キーで始めます。"}, __LINE__);

  main->mnuStart->trigger();
  const int lit = Lamps(*main).CountTrue();
  expectTold({QStringLiteral("ゲーム開始。9 個のうち %1 個が点灯しています。").arg(lit)}, __LINE__);

  // From all dark: the centre lights itself and four others, a corner two.
  Arrange(*main, {});
  PaintField(*main->imgField, main->Model().Board());
  told.clear();
  Press(4);
  expectTold({"2行目 2列目 点灯。ほかに 4 個が変わり、うち 4 個が点灯"}, __LINE__);
  Press(0);
  expectTold({"1行目 1列目 点灯。ほかに変わったランプ: 1行目 2列目 消灯、2行目 1列目 消灯"}, __LINE__);
  // The centre again: of the four others it changes, two light and two go
  // dark; the count is of the changed ones, the lit ones among them apart.
  Press(4);
  expectTold({"2行目 2列目 消灯。ほかに 4 個が変わり、うち 2 個が点灯"}, __LINE__);

  main->mnuPause->trigger();
  Press(4);
  main->mnuPause->trigger();
  expectTold({"休憩中。P キーで再開します。", "休憩中はランプを押せません。P キーで再開します。", "再開しました。"}, __LINE__);

  // The hollow cross leaves the pressed lamp; one press from solved wins.
  // The pattern is chosen between games: this game is given up first.
  services.answers = {true, false};
  main->mnuGiveUp->trigger();
  main->mnuPattern[3]->trigger();
  main->mnuStart->trigger();
  Arrange(*main, {{0, 0}});
  PaintField(*main->imgField, main->Model().Board());
  announced.clear();
  told.clear();
  Press(0);
  expectTold({"1行目 1列目 を押しました (消灯のまま)。ほかに変わったランプ: 1行目 2列目 消灯、2行目 1列目 消灯",
              "全部そろいました。時間 0時間0分0秒、クリック 1 回。"},
             __LINE__);
  EXPECT_EQ(main->Model().State(), TState::Waiting);
  // The win box keeps its text; a reader hears the time as well.
  EXPECT_EQ(services.shown.back(), QStringLiteral("inform:くりあ\r\n\r\nクリック : 1 回"));
  EXPECT_EQ(services.described.back(), QStringLiteral("全部そろいました。時間 0時間0分0秒、クリック 1 回。"));

  // A press while the answer is replayed is ignored, and said to be so for
  // the replay: not as a pause, nor as no game.
  main->mnuStart->trigger();
  services.answers = {true, true};
  bool pressed = false;
  services.onSleep = [&](int) {
    if (pressed) return;
    pressed = true;
    ASSERT_EQ(main->Model().State(), TState::Answering);
    announced.clear();
    Press(4);
    EXPECT_EQ(announced.join(QLatin1Char('|')).toStdString(), "答えの再生中はランプを押せません。");
  };
  main->mnuGiveUp->trigger();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(main->Model().Clicks(), 0);
}

// The time in words, worked out by hand.
TEST(AnnouncementsTest, TheWinSaysItsTimeInWords) {
  const struct {
    int seconds;
    int clicks;
    const char* said;
  } cases[] = {
      {0, 1, "全部そろいました。時間 0時間0分0秒、クリック 1 回。"},
      {75, 12, "全部そろいました。時間 0時間1分15秒、クリック 12 回。"},
      {3600 * 26 + 59, 3, "全部そろいました。時間 26時間0分59秒、クリック 3 回。"},
  };
  for (const auto& c : cases) EXPECT_EQ(TAnnouncements::Won(c.clicks, c.seconds), QString::fromUtf8(c.said)) << c.seconds;
}

// A start, a replay step and a new size each change the whole field at once:
// one event for the table, not one for each lamp, which drowned a reader on
// a big field. The announcement says what happened.
TEST_F(AccessibilityTest, AWholeFieldChangeIsOneEventForTheField) {
  ASSERT_NO_FATAL_FAILURE(Open(20, 20));
  QStringList announced;
  QObject::connect(TFieldAccess::Of(*main->imgField), &TFieldAccess::Announced,
                   [&](const QString& text) { announced << text; });
  const auto tableEvents = [] {
    int n = 0;
    for (const TToldEvent& e : told)
      if (e.type == QAccessible::TableModelChanged) ++n;
    return n;
  };
  // Events of the lamps themselves; in a session Qt tells of its own widgets too.
  const auto lampEvents = [] {
    int n = 0;
    for (const TToldEvent& e : told)
      if (e.role == QAccessible::CheckBox && e.name.contains(QStringLiteral("行目")) &&
          ((e.type == QAccessible::StateChanged && e.checkedChanged) || e.type == QAccessible::DescriptionChanged))
        ++n;
    return n;
  };
  told.clear();
  main->mnuStart->trigger();
  ASSERT_GT(Lamps(*main).CountTrue(), 20);  // a start on 20 by 20 changes many lamps
  EXPECT_EQ(tableEvents(), 1);
  EXPECT_EQ(lampEvents(), 0);
  EXPECT_EQ(announced, QStringList{QStringLiteral("ゲーム開始。400 個のうち %1 個が点灯しています。").arg(Lamps(*main).CountTrue())});
  for (int i = 0; i < 400; ++i) ASSERT_EQ(field->child(i)->state().checked, Lamps(*main)[i]) << i;

  // The replay: each step is one event and its announcement; no lamp tells
  // its own change. Two marked cells, so two steps.
  Arrange(*main, {{0, 0}, {5, 5}});
  PaintField(*main->imgField, main->Model().Board());
  told.clear();
  announced.clear();
  services.answers = {true, true};
  main->mnuGiveUp->trigger();
  EXPECT_EQ(lampEvents(), 0);
  EXPECT_EQ(tableEvents(), 2);
  EXPECT_TRUE(announced.contains(QStringLiteral("1行目 1列目 消灯。ほかに変わったランプ: 1行目 2列目 消灯、2行目 1列目 消灯")));
  EXPECT_EQ(main->Model().State(), TState::Waiting);

  // A new size: the table starts afresh, once, and says its size.
  told.clear();
  announced.clear();
  QTimer::singleShot(0, main->fieldSizeDialog, [this] {
    main->fieldSizeDialog->txtFieldX->setPlainText(QStringLiteral("7"));
    main->fieldSizeDialog->txtFieldY->setPlainText(QStringLiteral("4"));
    main->fieldSizeDialog->btnOK->click();
  });
  main->mnuField->trigger();
  EXPECT_EQ(tableEvents(), 1);
  EXPECT_EQ(lampEvents(), 0);
  EXPECT_EQ(announced, QStringList{QStringLiteral("フィールドを よこ 7、たて 4 にしました。ランプはすべて消灯しています。")});
}

// The first arrow shows the cursor on the lamp that already has the focus, so
// no focus moves: the lamp is told instead, as every later arrow tells its own.
TEST_F(AccessibilityTest, TheFirstArrowTellsItsLamp) {
  ASSERT_NO_FATAL_FAILURE(Open());
  main->mnuStart->trigger();
  QStringList announced;
  QObject::connect(TFieldAccess::Of(*main->imgField), &TFieldAccess::Announced,
                   [&](const QString& text) { announced << text; });
  told.clear();
  QTest::keyClick(main->imgField, Qt::Key_Right);  // shows the cursor at the top-left
  const QString first = QStringLiteral("1行目 1列目 ") + (Lamps(*main)[0] ? QStringLiteral("点灯") : QStringLiteral("消灯"));
  EXPECT_EQ(announced, QStringList{first});
  QTest::keyClick(main->imgField, Qt::Key_Right);  // moves: the focus tells it
  EXPECT_EQ(announced, QStringList{first});
  std::vector<QString> focused;
  for (const TToldEvent& e : told)
    if (e.type == QAccessible::Focus) focused.push_back(e.name);
  EXPECT_EQ(focused, std::vector<QString>{QStringLiteral("1行目 2列目")});
  // A mouse press hides the cursor; the next arrow shows it again, and tells it.
  QTest::mouseClick(main->imgField, Qt::LeftButton, {}, QPoint(100, 100));
  announced.clear();
  QTest::keyClick(main->imgField, Qt::Key_Left);
  ASSERT_EQ(announced.size(), 1);
  EXPECT_TRUE(announced[0].startsWith(QStringLiteral("1行目 2列目 "))) << announced[0].toStdString();
}

// The status bar's hint names the pattern chosen at once, on the screen by
// its symbol and for a reader in the menu's words.
TEST_F(AccessibilityTest, TheToolTipNamesANewPatternAtOnceInWordsForAReader) {
  ASSERT_NO_FATAL_FAILURE(Open());
  main->mnuPattern[1]->trigger();
  EXPECT_TRUE(main->barStatus->toolTip().contains(QStringLiteral("Pattern : ×,"))) << main->barStatus->toolTip().toStdString();
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(main->barStatus);
  EXPECT_TRUE(bar->text(QAccessible::Description).contains(QStringLiteral("Pattern : ×字,")))
      << bar->text(QAccessible::Description).toStdString();
  main->mnuPattern[5]->trigger();
  EXPECT_TRUE(main->barStatus->toolTip().contains(QStringLiteral("Pattern : □抜,")));
  EXPECT_TRUE(bar->text(QAccessible::Description).contains(QStringLiteral("Pattern : □字中抜き,")));
}

// The replay moves the reader's focus to each lamp before it blinks, the
// lamp saying that the answer presses it, and tells what each press changed;
// after it the focus is the cursor's lamp again, and the cursor's frame is
// gone, so the field shows exactly what the game drew.
TEST_F(AccessibilityTest, TheReplayTakesTheFocusToEachLampItPresses) {
  ASSERT_NO_FATAL_FAILURE(Open());
  main->mnuStart->trigger();
  // Two marked cells, (2, 0) and (1, 2), on an otherwise all-dark field.
  Arrange(*main, {{2, 0}, {1, 2}});
  PaintField(*main->imgField, main->Model().Board());
  QTest::keyClick(main->imgField, Qt::Key_Right);  // the keyboard player's cursor shows
  ASSERT_TRUE(main->imgField->Cursor().Visible());
  QStringList stepDescriptions;
  services.onSleep = [&](int) {
    if (QAccessibleInterface* focus = field->focusChild())
      if (!stepDescriptions.contains(focus->text(QAccessible::Description)))
        stepDescriptions << focus->text(QAccessible::Description);
  };
  told.clear();
  services.answers = {true, true};
  main->mnuGiveUp->trigger();

  std::vector<QString> focused;
  for (const TToldEvent& e : told)
    if (e.type == QAccessible::Focus) focused.push_back(e.name);
  EXPECT_EQ(focused, (std::vector<QString>{"1行目 3列目", "3行目 2列目", "1行目 1列目"}));
  EXPECT_TRUE(stepDescriptions.contains(QStringLiteral("答え: 1行目 3列目 を押します")));
  EXPECT_TRUE(stepDescriptions.contains(QStringLiteral("答え: 3行目 2列目 を押します")));
  QStringList notices;
  for (const TToldEvent& e : told)
    if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification) notices << e.name;
  EXPECT_EQ(notices, (QStringList{"1行目 3列目 消灯。ほかに変わったランプ: 1行目 2列目 消灯、2行目 3列目 消灯",
                                  "3行目 2列目 消灯。ほかに変わったランプ: 2行目 2列目 消灯、3行目 1列目 消灯、3行目 3列目 消灯"}));
  EXPECT_EQ(field->focusChild(), field->child(0));
  EXPECT_EQ(field->child(0)->text(QAccessible::Description), QStringLiteral("消灯"));
  EXPECT_FALSE(main->imgField->Cursor().Visible());
  EXPECT_EQ(main->Model().State(), TState::Waiting);
}
