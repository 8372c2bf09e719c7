#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QAccessible>
#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "CellPixels.h"
#include "Field.h"
#include "Patterns.h"
#include "GameFiles.h"
#include "Language.h"
#include "LampImages.h"
#include "GameAccess.h"
#include "ScriptedServices.h"
#include "TempDir.h"
#include "Field.h"
#include "HelpWindow.h"
#include "MainWindow.h"

namespace {

class HelpWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }
  void TearDown() override {
    main->close();
    main.reset();
    InstallTranslation(QString::fromLatin1(SourceLanguage));
  }
  HelpWindow* Help() const { return main->findChild<HelpWindow*>(); }

  TempDir dir;
  ScriptedServices services;
  std::unique_ptr<MainWindow> main;
};

TEST_F(HelpWindowTest, TheItemComesBeforeAboutAndNothingElseInTheMenusMoves) {
  QStringList names;
  for (QAction* a : main->menuBar()->actions()) names << a->menu()->objectName();
  EXPECT_EQ(names, (QStringList{"mnuGame", "mnuOthers"}));
  names.clear();
  for (QAction* a : main->mnuGame->actions()) names << (a->menu() ? a->menu()->objectName() : a->objectName());
  EXPECT_EQ(names, (QStringList{"mnuStart", "mnuPause", "mnuGiveUp", "N1", "mnuField", "mnuPatterns", "N2",
                                "mnuShowRank", "N4", "mnuExit"}));
  ASSERT_EQ(main->mnuOthers->actions(), (QList<QAction*>{main->mnuHelp, main->mnuAbout}));
  EXPECT_EQ(main->mnuHelp->text(), QStringLiteral("遊び方(&H)…"));
  EXPECT_EQ(main->mnuHelp->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(main->mnuAbout->text(), QStringLiteral("バージョン情報(&A)..."));
  EXPECT_EQ(Help(), nullptr);  // made when first asked for
}

TEST_F(HelpWindowTest, F1OpensItWithTheFocusInTheTextTabReachesCloseAndEscapeCloses) {
  QTest::keyClick(main.get(), Qt::Key_F1);
  HelpWindow* help = Help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // The text takes the keys as soon as the window is active.
  EXPECT_EQ(help->focusWidget(), help->txtHelp);
  QApplication::setActiveWindow(help);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  EXPECT_EQ(QApplication::focusWidget(), help->txtHelp);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), help->btnClose);
  QTest::keyClick(help->btnClose, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());

  // Once more from the menu, closed with its button from the keyboard; the
  // same window comes back.
  main->mnuHelp->trigger();
  EXPECT_EQ(Help(), help);
  EXPECT_TRUE(help->isVisible());
  QTest::keyClick(help->btnClose, Qt::Key_Space);
  EXPECT_FALSE(help->isVisible());
  // A game goes on beside it: the window is not modal.
  EXPECT_FALSE(help->isModal());
}

// A screen reader reads the help as a document: a read-only text it can
// move a caret through line by line and read whole, not a label (which is
// what Qt makes of a text browser, and which Orca said nothing of).
TEST_F(HelpWindowTest, AReaderFindsAReadOnlyTextWithACaretAndEveryPatternInWords) {
  main->mnuHelp->trigger();
  HelpWindow* help = Help();
  ASSERT_NE(help, nullptr);
  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help->txtHelp);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->role(), QAccessible::EditableText);
  EXPECT_TRUE(text->state().readOnly);
  EXPECT_TRUE(text->state().focusable);
  EXPECT_FALSE(text->text(QAccessible::Name).isEmpty());
  QAccessibleTextInterface* reading = text->textInterface();
  ASSERT_NE(reading, nullptr);
  const QString all = reading->text(0, reading->characterCount());
  EXPECT_TRUE(all.contains(QStringLiteral("押したランプと、その上下左右のランプ")));
  EXPECT_TRUE(all.contains(QStringLiteral("まわりの八つのランプ。押したランプ自体は変わりません")));
  // The arrows move a caret, from which the reader reads the line it is on.
  help->txtHelp->setFocus();
  const int before = reading->cursorPosition();
  QTest::keyClick(help->txtHelp, Qt::Key_Down);
  QTest::keyClick(help->txtHelp, Qt::Key_Down);
  EXPECT_GT(reading->cursorPosition(), before);
  // and typing changes nothing.
  QTest::keyClicks(help->txtHelp, QStringLiteral("abc"));
  EXPECT_EQ(reading->text(0, reading->characterCount()), all);
}

// Read by Down from the top, as a reader reads it: every line is words, no
// picture's object character ("[OBJ]" in a reader's voice); each pattern's
// sentence is a line of its own, and each key shares its line with what it
// does. The keys and their meanings are the help's own table, written out here.
TEST_F(HelpWindowTest, ReadLineByLineEveryPatternRuleAndKeyMeaningIsWords) {
  main->mnuHelp->trigger();
  HelpWindow* help = Help();
  ASSERT_NE(help, nullptr);
  help->resize(520, 560);
  QApplication::processEvents();
  QAccessibleTextInterface* reading = QAccessible::queryAccessibleInterface(help->txtHelp)->textInterface();
  ASSERT_NE(reading, nullptr);
  help->txtHelp->setFocus();
  help->txtHelp->moveCursor(QTextCursor::Start);
  QStringList lines;
  for (int guard = 0; guard < 400; ++guard) {
    int start = 0, end = 0;
    const int at = reading->cursorPosition();
    lines << reading->textAtOffset(at, QAccessible::LineBoundary, &start, &end).trimmed();
    QTest::keyClick(help->txtHelp, Qt::Key_Down);
    if (reading->cursorPosition() == at) break;
  }
  const QString all = lines.join(QLatin1Char('\n'));
  EXPECT_FALSE(all.contains(QChar(0xFFFC))) << "a picture in the text";
  for (const char* sentence :
       {"十字: 押したランプと、その上下左右のランプ。", "×字: 押したランプと、その斜めの四つのランプ。",
        "□字: 押したランプと、それを囲む八つのランプ。", "十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。",
        "×字中抜き: 斜めの四つのランプ。押したランプ自体は変わりません。", "□字中抜き: まわりの八つのランプ。押したランプ自体は変わりません。"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(sentence))) << sentence;
  const struct {
    const char* key;
    const char* does;
  } keys[] = {{"矢印キー", "最初の一押しでカーソル"}, {"Home、End", "行の最初か最後"}, {"Space、Enter", "カーソルの下のランプを押します"},
              {"F2", "スタート"}, {"P、Pause", "休憩と再開"}, {"Esc", "答えの再生をすぐにやめます"}, {"F1", "この説明"}, {"F10、Alt", "メニューバーへ移ります"}};
  for (const auto& k : keys) {
    const bool oneLine = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
      return line.startsWith(QString::fromUtf8(k.key)) && line.contains(QString::fromUtf8(k.does));
    });
    EXPECT_TRUE(oneLine) << k.key;
  }
  // Every drawing is still drawn beside its sentence: the text leaves it room.
  int marked = 0;
  for (QTextBlock block = help->txtHelp->document()->begin(); block.isValid(); block = block.next())
    if (block.blockFormat().leftMargin() >= 3 * 18) ++marked;
  EXPECT_EQ(marked, 6);
}

TEST_F(HelpWindowTest, ExplainsEveryKeyAndNamesTheFilesWhereTheyAreInEachLanguage) {
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    InstallTranslation(QString::fromLatin1(language));
    main->mnuHelp->trigger();
    const QString text = Help()->txtHelp->toPlainText();
    for (const char* key : {"F1", "F2", "P", "Pause", "Esc", "Home", "End", "Space", "Enter"})
      EXPECT_TRUE(text.contains(QString::fromLatin1(key))) << key;
    EXPECT_TRUE(text.contains(PathText(main->Files().IniFileName())));
    EXPECT_TRUE(text.contains(PathText(main->Files().ResultsFileName())));
    EXPECT_TRUE(text.contains(QStringLiteral("00:01:15#12")));
    Help()->close();
  }
  InstallTranslation(QStringLiteral("en"));
  main->mnuHelp->trigger();
  const QString english = Help()->txtHelp->toPlainText();
  for (const char* part : {"The goal", "Hollow diagonal cross", "Give Up", "Arrow keys", "~/.config/lumo"})
    EXPECT_TRUE(english.contains(QString::fromLatin1(part))) << part;
}

// The shapes as the rules give them, rows from the top: which lamps of a 3
// by 3 field a press on the middle one toggles.
TEST(PressShapeTest, EachPatternsShapeComesFromAPress) {
  const char* const shapes[] = {
      ".#."
      "###"
      ".#.",
      "#.#"
      ".#."
      "#.#",
      "###"
      "###"
      "###",
      ".#."
      "#.#"
      ".#.",
      "#.#"
      "..."
      "#.#",
      "###"
      "#.#"
      "###",
  };
  ASSERT_EQ(Patterns.size(), std::size(shapes));
  for (const TPattern& p : Patterns) {
    SCOPED_TRACE(p.Key);
    const TPressShape shape = PressShape(p);
    std::string lit;
    for (bool b : shape.Lit) lit += b ? '#' : '.';
    EXPECT_EQ(shape.Side * shape.Side, static_cast<int32_t>(lit.size()));
    EXPECT_EQ(lit, shapes[p.Number - 1]);
  }
}

// A pattern that reaches two cells out gets a 5 by 5 drawing.
TEST(PressShapeTest, AWiderPatternGetsAWiderDrawing) {
  constexpr TOffset jumps[] = {{1, -2}, {-2, 1}};
  const TPattern wide{99, "test", true, jumps, "", "", ""};
  const TPressShape shape = PressShape(wide);
  ASSERT_EQ(shape.Side, 5);
  std::string lit;
  for (bool b : shape.Lit) lit += b ? '#' : '.';
  EXPECT_EQ(lit, "...#." "....." "..#.." "#...." ".....");
  EXPECT_EQ(PatternDrawing(wide, CellPixels).size(), QSize(5 * CellPixels, 5 * CellPixels));
}

TEST(PressShapeTest, TheDrawingShowsTheToggledLampsLitAndThePressedOneInItsAnswerLook) {
  // Hollow square: all but the middle toggle; the middle stays dark.
  const QImage drawing = PatternDrawing(*FindPattern(6), CellPixels);
  ASSERT_EQ(drawing.size(), QSize(3 * CellPixels, 3 * CellPixels));
  const auto cell = [&](int x, int y) { return drawing.copy(x * CellPixels, y * CellPixels, CellPixels, CellPixels); };
  const auto same = [](const QImage& a, const char* lamp) {
    return a.convertToFormat(QImage::Format_RGB32) == LoadLampImage(lamp).convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_TRUE(same(cell(1, 1), "LUMO_OFF_ANS"));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (x != 1 || y != 1) {
        EXPECT_TRUE(same(cell(x, y), "LUMO_ON")) << x << "," << y;
      }
  EXPECT_TRUE(same(PatternDrawing(*FindPattern(1), CellPixels).copy(CellPixels, CellPixels, CellPixels, CellPixels), "LUMO_ON_ANS"));
  EXPECT_TRUE(same(PatternDrawing(*FindPattern(1), CellPixels).copy(0, 0, CellPixels, CellPixels), "LUMO_OFF"));
}

}  // namespace
