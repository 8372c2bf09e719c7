// The game in each shipped language: in English no Japanese text is left
// anywhere a player looks, every caption fits its control, and the help
// window opens from the menu in every language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <map>
#include <functional>

#include "CellPixels.h"
#include "CommandLine.h"
#include "WindowFiles.h"
#include "Field.h"
#include "FieldImage.h"
#include "FileIO.h"
#include "JapaneseText.h"
#include "Language.h"
#include "Patterns.h"
#include "SaveReport.h"
#include "GameAccess.h"
#include "ScriptedServices.h"
#include "TempDir.h"
#include "Field.h"
#include "AboutDialog.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "ResultsDialog.h"
#include "FieldSizeDialog.h"

namespace {

// One text and the place it was found. The place only goes into failure messages; the checks look
// at the text alone.
struct TShown {
  QString where;
  QString text;
};
using TShownList = std::vector<TShown>;

// Calls itself for submenus and lengthens the path at each level, so a failure names the way to
// the item. A QAction without a tool tip of its own returns one made from its text, so the second
// entry is filled in either case.
void CollectMenu(const QString& where, const QList<QAction*>& actions, TShownList& out) {
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    const QString here = where + QStringLiteral(" > ") + a->objectName();
    out.push_back({here, a->text()});
    out.push_back({here + QStringLiteral(" tooltip"), a->toolTip()});
    if (a->menu()) CollectMenu(here, a->menu()->actions(), out);
  }
}

// Every text `top` and the widgets in it show: titles, captions, tooltips,
// menus, list headers and cells, and the text of text views.
TShownList ShownTexts(QWidget& top) {
  TShownList out;
  out.push_back({top.objectName() + QStringLiteral(" title"), top.windowTitle()});
  QList<QWidget*> widgets = top.findChildren<QWidget*>();
  // findChildren searches the whole tree below `top` but leaves out `top` itself, whose own tool
  // tip counts too.
  widgets.prepend(&top);
  for (QWidget* w : widgets) {
    const QString where = top.objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') +
                          QString::fromLatin1(w->metaObject()->className());
    out.push_back({where + QStringLiteral(" tooltip"), w->toolTip()});
    if (auto* label = qobject_cast<QLabel*>(w)) out.push_back({where, label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(w)) out.push_back({where, button->text()});
    if (auto* group = qobject_cast<QGroupBox*>(w)) out.push_back({where, group->title()});
    if (auto* text = qobject_cast<QTextEdit*>(w)) out.push_back({where, text->toPlainText()});
    if (auto* bar = qobject_cast<QMenuBar*>(w)) CollectMenu(where, bar->actions(), out);
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel& model = *view->model();
      for (int c = 0; c < model.columnCount(); ++c) {
        out.push_back({where + QStringLiteral(" header"), model.headerData(c, Qt::Horizontal).toString()});
        // Fifty rows a column are enough to meet each kind of cell text and keep the walk short on
        // a long list.
        for (int r = 0; r < std::min(model.rowCount(), 50); ++r)
          out.push_back({where + QStringLiteral(" cell"), model.index(r, c).data().toString()});
      }
    }
  }
  return out;
}

// The room a label or button has for its text, and the width of the text
// as drawn: the two the layouts must keep in order.
void ExpectTextsFit(QWidget& top) {
  const QString name = top.objectName();
  for (QLabel* label : top.findChildren<QLabel*>()) {
    // isVisibleTo asks whether the label would show if `top` did, so labels hidden on purpose are
    // left out. A word-wrapped label breaks its lines to fit, so the width of its unbroken text
    // says nothing.
    if (!label->isVisibleTo(&top) || label->text().isEmpty() || label->wordWrap()) continue;
    SCOPED_TRACE((name + QLatin1Char('/') + label->objectName() + QStringLiteral(": ") + label->text()).toStdString());
    const QFontMetrics fm = label->fontMetrics();
    int indent = label->indent();
    if (indent < 0) indent = label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    // The margin lies on both sides of the text but the indent on one only: contents 48 wide with
    // margin 0 and indent 3 would leave 45.
    const int room = label->contentsRect().width() - 2 * label->margin() - indent;
    EXPECT_LE(fm.size(0, label->text()).width(), room);
    // No glyph is cut at the top or bottom: the label's own edge is where
    // painting stops. Chinese and Korean come from the Noto CJK fallback,
    // whose line box (leading included) is taller than the panels' 11-pixel
    // Tahoma one; their ink fits, though it may touch a sunken frame's line.
    EXPECT_LE(fm.tightBoundingRect(label->text()).height(), label->height());
    const QString language = InstalledLanguage();
    if (language == QLatin1String(SourceLanguage) || language == QLatin1String(FallbackLanguage)) {
      EXPECT_LE(fm.size(0, label->text()).height(), label->contentsRect().height());
    }
    // Nor may the window's edge cut it.
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
  }
  for (QPushButton* button : top.findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&top) || button->text().isEmpty()) continue;
    SCOPED_TRACE((name + QLatin1Char('/') + button->objectName() + QStringLiteral(": ") + button->text()).toStdString());
    // The style works out the room inside the button's border from this option, so it must carry
    // the button's own state and size, which initFrom copies.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // With TextShowMnemonic the "&" takes no width: "&Yes" is measured as "Yes", the way it is
    // drawn.
    EXPECT_LE(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width(), room.width());
    EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry()));
  }
  for (QGroupBox* group : top.findChildren<QGroupBox*>()) {
    SCOPED_TRACE((name + QLatin1Char('/') + group->objectName()).toStdString());
    EXPECT_LE(group->fontMetrics().size(Qt::TextShowMnemonic, group->title()).width(), group->contentsRect().width());
  }
  for (QHeaderView* header : top.findChildren<QHeaderView*>()) {
    if (header->orientation() != Qt::Horizontal || header->isHidden()) continue;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < header->count(); ++c) {
      const QString caption = header->model()->headerData(c, Qt::Horizontal).toString();
      SCOPED_TRACE((name + QStringLiteral(" column ") + caption).toStdString());
      // The header keeps its margin on both sides of a caption, so a column must be wider than its
      // text by twice that.
      EXPECT_LE(header->fontMetrics().horizontalAdvance(caption) + 2 * margin, header->sectionSize(c));
    }
  }
  // No two captions of a dialog laid out by hand lie on each other: a
  // label's text (up to its last visible character) against a button or
  // another label's text.
  struct TInk {
    QWidget* widget;
    QRect rect;
  };
  std::vector<TInk> inks;
  for (QWidget* w : top.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&top)) continue;
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && !label->wordWrap()) {
      const QFontMetrics fm = label->fontMetrics();
      int indent = label->indent();
      if (indent < 0) indent = label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
      QString shown = label->text();
      while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
      // contentsRect is in the label's own coordinates. Moving it by the label's position gives
      // the parent's, the same ones a button's geometry uses below.
      const QRect contents = label->contentsRect().translated(label->pos());
      inks.push_back({w, QRect(contents.left() + label->margin() + indent, contents.top(),
                               fm.size(0, shown).width(), contents.height())});
    } else if (qobject_cast<QAbstractButton*>(w) && !static_cast<QAbstractButton*>(w)->text().isEmpty()) {
      // A button counts with its whole area, not just its text: a caption may not even touch its
      // border.
      inks.push_back({w, w->geometry()});
    }
  }
  // Starting `j` after `i` takes each pair once and never a widget with itself. Only widgets with
  // the same parent are compared, because their rectangles share one coordinate system.
  for (std::size_t i = 0; i < inks.size(); ++i)
    for (std::size_t j = i + 1; j < inks.size(); ++j)
      if (inks[i].widget->parentWidget() == inks[j].widget->parentWidget()) {
        EXPECT_FALSE(inks[i].rect.intersects(inks[j].rect))
            << inks[i].widget->objectName().toStdString() << " and " << inks[j].widget->objectName().toStdString();
      }
}

// Runs `inside` while `dialog` is open modally, then closes it with `close`.
void WhileOpen(QDialog& dialog, const std::function<void()>& open, const std::function<void()>& inside,
               const std::function<void()>& close) {
  // Stays false if the callback never ran or the dialog was not visible when it did, so a dialog
  // that failed to open cannot pass unnoticed.
  bool ran = false;
  // Queued before `open` is called, since that call returns only once the dialog is closed; the
  // dialog's own event loop then runs it. The references it captures stay valid for that reason. A
  // failed ASSERT within `inside` leaves only that function, so `close` still runs and the test
  // does not hang.
  QTimer::singleShot(0, &dialog, [&] {
    ran = dialog.isVisible();
    inside();
    close();
  });
  open();
  EXPECT_TRUE(ran) << dialog.objectName().toStdString();
}

// With LUMO_SHOT_DIR set, keeps a picture of `widget` there.
void Shot(QWidget& widget, const char* name) {
  const QString dir = qEnvironmentVariable("LUMO_SHOT_DIR");
  if (dir.isEmpty()) return;
  // The language comes first in the name, so pictures of one run in several languages do not
  // overwrite each other: "en-main.png" for the English main window.
  widget.grab().save(QDir(dir).filePath(InstalledLanguage() + QLatin1Char('-') + QString::fromLatin1(name) +
                                        QStringLiteral(".png")));
}

// Runs each of its tests once per language code. The translation goes in before Open builds the
// window, so all captions are made in that language. TearDown destroys the window first and only
// then puts the source language back for the tests that follow.
class TranslatedWindowsTest : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override {
    InstallTranslation(QString::fromStdString(GetParam()));
  }
  void TearDown() override {
    if (main) main->close();
    main.reset();
    InstallTranslation(QString::fromLatin1(SourceLanguage));
  }

  void Open() {
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    // The history is in: the list's clear waits for it.
    ASSERT_TRUE(RunFileJobs(*main));
    // Starts from an empty list, so that the rows added below are the ones the results dialog
    // shows.
    main->Files().ReplaceShownResults(Results());
    // One row of each pattern, so that every short name is in the list.
    for (const TPattern& pattern : Patterns) {
      const int32_t p = pattern.Number;
      // The values grow with the pattern number, so no two rows are alike: pattern 3 gives 185,
      // 13, 3 and a field of {5, 20}.
      main->Files().Add(Results::MakeRow(60 * p + 5, 10 + p, p, {p + 2, 20}, "2026/12/15"));
    }
  }
  void Add(const TShownList& shown) { texts.insert(texts.end(), shown.begin(), shown.end()); }
  void AddBoxes() {
    for (const QString& box : services.shown) texts.push_back({QStringLiteral("box"), box});
    // Emptied once copied, so that the next call adds only the boxes shown since. The prefix of
    // each entry, such as "inform:", is plain English and does not disturb the search for
    // Japanese.
    services.shown.clear();
  }

  TempDir dir;
  ScriptedServices services;
  std::unique_ptr<MainWindow> main;
  TShownList texts;
};

bool English() { return InstalledLanguage() == QLatin1String("en"); }
bool Japanese() { return InstalledLanguage() == QLatin1String(SourceLanguage); }

// Japanese and every translation the game has.
std::vector<std::string> Languages() {
  std::vector<std::string> codes = {SourceLanguage};
  for (const QString& code : AvailableTranslations()) codes.push_back(code.toStdString());
  return codes;
}

// Collects first and judges last. The main window is read in every state, then paused, then a game
// is won and another given up, then the dialogs and the help window are opened, and each step adds
// to `texts`. The checks at the end run over the whole list, so a new window or box needs only to
// be added to the walk.
TEST_P(TranslatedWindowsTest, EveryWindowDialogMenuTooltipAndBoxIsInTheLanguage) {
  Open();
  for (const TStateRow& row : StateTable()) {
    main->ShowStatus(row.State);
    Add(ShownTexts(*main));
    texts.push_back({QStringLiteral("status toolTip"), main->barStatus->toolTip()});
  }
  Shot(*main, "main");

  // A game: its pause, a win, a give-up with the replay.
  main->mnuStart->trigger();
  main->mnuPause->trigger();
  // Read again while paused, because the pause item then carries another caption, "Res&ume" in
  // English.
  Add(ShownTexts(*main));
  main->mnuPause->trigger();
  Arrange(*main, {{2, 2}});
  // Presses five pixels inside the cell at (2, 2), the centre of the cross just arranged. That
  // press puts out all the lamps and wins.
  QTest::mouseClick(main->imgField, Qt::LeftButton, {}, QPoint(2 * CellPixels + 5, 2 * CellPixels + 5));
  // The win must have ended the game, or the start below would not begin a new one. No answer is
  // scripted for it: a question here would make the scripted services throw.
  ASSERT_EQ(main->Model().State(), TState::Waiting);
  main->mnuStart->trigger();
  // Yes to giving up and yes to the replay, so that the boxes after both are shown.
  services.answers = {true, true};
  main->mnuGiveUp->trigger();
  AddBoxes();

  WhileOpen(
      *main->fieldSizeDialog, [&] { main->mnuField->trigger(); },
      [&] {
        Add(ShownTexts(*main->fieldSizeDialog));
        Shot(*main->fieldSizeDialog, "field");
      },
      [&] { main->fieldSizeDialog->Button1->click(); });
  WhileOpen(
      *main->resultsDialog, [&] { main->mnuShowRank->trigger(); },
      [&] {
        Add(ShownTexts(*main->resultsDialog));
        Shot(*main->resultsDialog, "results");
        // The clear asks first, and only the text of that question is wanted, so the answer is no.
        // It must be in place before the click, as the scripted services throw on a question
        // without one. AddBoxes collects the question after the dialogs.
        services.answers = {false};
        main->resultsDialog->btnClear->click();
      },
      [&] { main->resultsDialog->btnOK->click(); });
  WhileOpen(
      *main->aboutDialog, [&] { main->mnuAbout->trigger(); },
      [&] {
        Add(ShownTexts(*main->aboutDialog));
        Shot(*main->aboutDialog, "about");
      },
      [&] { main->aboutDialog->btnOK->click(); });
  AddBoxes();

  // The help window is not modal: the trigger returns with it open, so it is looked up among the
  // main window's children and needs no WhileOpen.
  main->mnuHelp->trigger();
  auto* help = main->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  Add(ShownTexts(*help));
  Shot(*help, "help");
  help->close();

  // From here on come texts that functions return and that the walk through the windows does not
  // meet.
  texts.push_back({QStringLiteral("assertion"), QString::fromStdString(EAssertionFailed("AboutDialog.cpp", 7).what())});
  texts.push_back({QStringLiteral("usage"), UsageText()});
  for (const auto problem : {TCommandLine::TProblem::UnknownOption, TCommandLine::TProblem::MissingValue,
                             TCommandLine::TProblem::ExtraArgument}) {
    // The failed parse is put together by hand, one for each kind of problem, so the message is
    // tested without parsing any arguments.
    TCommandLine line;
    line.Action = TCommandLine::TAction::Error;
    line.Problem = problem;
    line.Culprit = QStringLiteral("--x");
    texts.push_back({QStringLiteral("command line error"), ErrorText(line)});
  }

  // The walk saw what it should: both boxes of a win and the results list.
  const auto seen = [&](const QString& part) {
    // Looks for a part, not the whole text, as boxes carry a prefix and menu captions their "&".
    return std::any_of(texts.begin(), texts.end(), [&](const TShown& s) { return s.text.contains(part); });
  };
  if (!Japanese()) {
    // A text a translation lacks shows in English, never in Japanese.
    for (const TShown& s : texts)
      EXPECT_EQ(JapaneseLeftIn(s.text, InstalledLanguage()), QString()) << s.where.toStdString() << ": " << s.text.toStdString();
  }
  // Guards the check above, which would also pass on an empty list. Only English and Japanese have
  // wordings to look for; the other languages are held to the search for leftover Japanese.
  if (English()) {
    for (const char* part : {"Solved in 1 click.", "Give up this game?", "Better luck next time!", "Delete all your results?",
                             "+ hollow", "□ hollow", "Pattern: +, Field: 5 × 5", "How to Play", "Ready", "Solving",
                             "Res&ume", "About Lumo"})
      EXPECT_TRUE(seen(QString::fromUtf8(part))) << part;
  } else if (Japanese()) {
    for (const char* part : {"くりあ\r\n\r\nクリック : 1 回", "ギブアップ？", "これまでの成績データを全て削除しますか？",
                             "＋抜", "□抜", "Now Status\r\nPattern : ＋, Field :  5 x  5", "遊び方(&H)…", "待機中",
                             "解答中", "再開(&P)", "バージョン情報"})
      EXPECT_TRUE(seen(QString::fromUtf8(part))) << part;
  }
}

TEST_P(TranslatedWindowsTest, EveryCaptionFitsItsControl) {
  Open();
  // The status text changes its length with the state, so the panel is measured in each state and
  // not just at rest.
  for (const TStateRow& row : StateTable()) {
    SCOPED_TRACE(row.StatusText);
    main->ShowStatus(row.State);
    ExpectTextsFit(*main);
  }
  main->mnuStart->trigger();
  main->mnuPause->trigger();
  ExpectTextsFit(*main);
  // Ends the paused game before the dialogs are opened: yes to giving up, no to the replay.
  services.answers = {true, false};
  main->mnuGiveUp->trigger();
  WhileOpen(
      *main->fieldSizeDialog, [&] { main->mnuField->trigger(); }, [&] { ExpectTextsFit(*main->fieldSizeDialog); },
      [&] { main->fieldSizeDialog->Button1->click(); });
  WhileOpen(
      *main->resultsDialog, [&] { main->mnuShowRank->trigger(); }, [&] { ExpectTextsFit(*main->resultsDialog); },
      [&] { main->resultsDialog->btnOK->click(); });
  WhileOpen(
      *main->aboutDialog, [&] { main->mnuAbout->trigger(); }, [&] { ExpectTextsFit(*main->aboutDialog); },
      [&] { main->aboutDialog->btnOK->click(); });
  main->mnuHelp->trigger();
  auto* help = main->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  ExpectTextsFit(*help);
}

// The access key of a caption ("&Game", "ゲーム(&G)"), lower case; none
// when it has no single "&".
QChar AccessKey(const QString& text) {
  // Stops one short of the end, so that there is always a character after the "&". A lone "&" at
  // the very end therefore gives no key.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    // "&&" draws one plain ampersand and marks no key. Both characters are stepped over, or the
    // second would be taken for a mark: "A && &B" gives "b".
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  // A null QChar, which callers test with isNull.
  return {};
}

TEST_P(TranslatedWindowsTest, AccessKeysAreDistinctInEachTranslatedMenuAndDialogAndTheShortcutsStay) {
  Open();
  EXPECT_EQ(main->mnuStart->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_TRUE(main->mnuPause->shortcuts().contains(QKeySequence(Qt::Key_P)));
  EXPECT_EQ(main->mnuHelp->shortcut(), QKeySequence(Qt::Key_F1));
  // The shortcuts above are checked in Japanese too; only the access keys are not.
  if (Japanese()) return;  // the Japanese menus are as they always were
  // A key is typed on the language's keyboard: a letter or digit of its
  // own alphabet or, for scripts typed through an input method, of the
  // Latin one, as Windows and KDE write "ファイル(&F)".
  const auto typeable = [](QChar key) { return key.isLetterOrNumber() && key.unicode() < 0x0250; };
  // Dialogs: the captions with a key, among the widgets of one window.
  const auto checkDialog = [&](QWidget& dialog) {
    // One set for the whole dialog, because its keys all work at the same time. AccessKey returns
    // lower case, so "&Clear" and "&close" would clash.
    QSet<QChar> keys;
    QStringList captions;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
      QString text;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
      if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
      if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
      const QChar key = AccessKey(text);
      // Widgets of other kinds leave `text` empty and end here as well. A caption in a dialog may
      // go without a key, unlike a menu item below.
      if (key.isNull()) continue;
      EXPECT_TRUE(typeable(key)) << text.toStdString();
      EXPECT_FALSE(keys.contains(key)) << text.toStdString() << " among " << captions.join(QStringLiteral(", ")).toStdString();
      keys.insert(key);
      captions << text;
    }
  };
  WhileOpen(
      *main->fieldSizeDialog, [&] { main->mnuField->trigger(); }, [&] { checkDialog(*main->fieldSizeDialog); },
      [&] { main->fieldSizeDialog->Button1->click(); });
  WhileOpen(
      *main->resultsDialog, [&] { main->mnuShowRank->trigger(); }, [&] { checkDialog(*main->resultsDialog); },
      [&] { main->resultsDialog->btnOK->click(); });
  // A std::function and not `auto`, so that it can call itself for submenus.
  const std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& actions) {
    // A new set at each level: a key has to be unique only among the items of one menu, and a
    // submenu may use its parent's keys again.
    QSet<QChar> keys;
    for (QAction* a : actions) {
      if (a->isSeparator()) continue;
      const QString text = a->text();
      const QChar key = AccessKey(text);
      ASSERT_FALSE(key.isNull()) << text.toStdString();
      EXPECT_TRUE(typeable(key)) << text.toStdString();
      EXPECT_FALSE(keys.contains(key)) << text.toStdString();
      keys.insert(key);
      if (a->menu()) check(a->menu()->actions());
    }
  };
  check(main->menuBar()->actions());
  // The paused caption shares the menu with every other item.
  main->mnuStart->trigger();
  main->mnuPause->trigger();
  check(main->menuBar()->actions());
}

// The language code becomes the end of the test's name. GoogleTest allows only letters, digits and
// underscores there, so a code with a hyphen would have to be changed first.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest, ::testing::ValuesIn(Languages()),
                         [](const auto& param) { return param.param; });

// The real boxes' captions and buttons, which the scripted services never show.
TEST(TranslatedBoxesTest, TheBoxesCaptionsAndButtonsAreInEnglish) {
  // No ScriptedServices exists in this test, so Services() opens real message boxes.
  InstallTranslation(QStringLiteral("en"));
  QStringList seen;
  const auto answerNextBox = [&] {
    // Must be queued before each box, since the call that shows a box returns only after it is
    // answered. The timer then fires in the box's own event loop, notes the caption and the
    // buttons, and presses the first one.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen << box->windowTitle();
      for (QAbstractButton* b : box->buttons()) seen << b->text();
      box->buttons().first()->click();
    });
  };
  answerNextBox();
  Services().Confirm(QStringLiteral("?"));
  answerNextBox();
  Services().Inform(QStringLiteral("!"));
  answerNextBox();
  Services().Warn(QStringLiteral("!"));
  InstallTranslation(QString::fromLatin1(SourceLanguage));
  // The question gives a caption and two buttons, which is 3; the information and the warning give
  // a caption and one button each, which is 2 + 2. "OK" is seen twice, so seven entries hold the
  // six different texts below.
  EXPECT_EQ(seen.size(), 7);
  for (const QString& s : {QStringLiteral("Confirm"), QStringLiteral("&Yes"), QStringLiteral("&No"),
                           QStringLiteral("Information"), QStringLiteral("Warning"), QStringLiteral("OK")})
    EXPECT_TRUE(seen.contains(s)) << s.toStdString();
  for (const QString& s : seen) EXPECT_EQ(JapaneseIn(s), QString()) << s.toStdString();
}

}  // namespace

namespace {

// A translation with longer captions than any shipped one (made up for the
// test), put over the English one.
class TLongCaptions : public QTranslator {
public:
  // Looks only at the source text, so a caption is lengthened wherever it is used, whatever its
  // context.
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    static const std::map<std::string, const char*> longer = {
        {"よこ幅 (%1 ～ %2)", "Breite des Spielfelds (%1–%2)"},
        {"たて幅 (%1 ～ %2)", "Höhe des Spielfelds (%1–%2)"},
        {"キャンセル(&C)", "&Abbrechen, nichts ändern"},
        {"サイズ(&S)", "&Größe des Spielfelds, in Lampen gezählt"},
        {"成績のクリア", "Alle Ergebnisse löschen"},
    };
    (void)context, (void)disambiguation, (void)n;
    const auto it = longer.find(source);
    // A null string means "no translation here", and Qt goes on to the translator installed
    // before, so all other texts stay English. An empty but non-null string would blank them
    // instead.
    return it == longer.end() ? QString() : QString::fromUtf8(it->second);
  }
  // A QTranslator that has loaded no file calls itself empty, and Qt announces no language change
  // when an empty one is installed. This one has its texts in code and must say otherwise.
  bool isEmpty() const override { return false; }
};

TEST(GrowToFitTest, DialogsGrowForLongerCaptionsAndKeepTheirSizeInJapaneseAndEnglish) {
  TempDir dir;
  ScriptedServices services;
  const struct {
    const char* language;
    bool longer;
    // Exact widths, compared only without the longer captions. The third case leaves them at 0, as
    // it asks just for more than 181 and 474.
    int fieldWidth, resultsWidth;
  } cases[] = {{"ja", false, 181, 474}, {"en", false, 181, 474}, {"en", true, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.longer ? " with longer captions" : ""));
    InstallTranslation(QString::fromLatin1(c.language));
    TLongCaptions longer;
    // Installed after the English translation, because Qt asks the newest translator first, and
    // before CreateForms, so that the dialogs are laid out with the long captions.
    if (c.longer) QCoreApplication::installTranslator(&longer);
    auto main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    int fieldWidth = 0, resultsWidth = 0;
    WhileOpen(
        *main->fieldSizeDialog, [&] { main->mnuField->trigger(); },
        [&] {
          ExpectTextsFit(*main->fieldSizeDialog);
          if (c.longer) Shot(*main->fieldSizeDialog, "field-longer-captions");
          fieldWidth = main->fieldSizeDialog->width();
          // Each row still reads label, entry, spinner from left to right.
          EXPECT_LT(main->fieldSizeDialog->lblFieldX->geometry().right(), main->fieldSizeDialog->txtFieldX->x());
          EXPECT_EQ(main->fieldSizeDialog->txtFieldX->x(), main->fieldSizeDialog->txtFieldY->x());
          // right() is the last column of the entry, so the spinner at right() + 1 touches it
          // without a gap or an overlap, however far the row has moved.
          EXPECT_EQ(main->fieldSizeDialog->udbFieldX->x(), main->fieldSizeDialog->txtFieldX->geometry().right() + 1);
        },
        [&] { main->fieldSizeDialog->Button1->click(); });
    WhileOpen(
        *main->resultsDialog, [&] { main->mnuShowRank->trigger(); },
        [&] {
          ExpectTextsFit(*main->resultsDialog);
          if (c.longer) Shot(*main->resultsDialog, "results-longer-captions");
          resultsWidth = main->resultsDialog->width();
        },
        [&] { main->resultsDialog->btnOK->click(); });
    if (c.longer) {
      EXPECT_GT(fieldWidth, 181);
      EXPECT_GT(resultsWidth, 474);
    } else {
      EXPECT_EQ(fieldWidth, c.fieldWidth);
      EXPECT_EQ(resultsWidth, c.resultsWidth);
    }
    main->close();
    // The window goes before the translator is removed, so no dialog has to change its captions on
    // the way out.
    main.reset();
    // Also runs in the two cases that installed none, where it changes nothing.
    QCoreApplication::removeTranslator(&longer);
  }
  InstallTranslation(QString::fromLatin1(SourceLanguage));
}

}  // namespace

namespace {

TEST(FilesInEveryLanguageTest, AWonGameWritesTheSameFilesInJapaneseAndEnglish) {
  // For each language, the contents of the settings file and of the results file, kept because the
  // directory is gone when its turn ends.
  std::map<std::string, std::pair<std::string, std::string>> files;
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    InstallTranslation(QString::fromLatin1(language));
    // A new directory for each language, so the second game does not start with the settings and
    // results of the first.
    TempDir dir;
    ScriptedServices services;
    auto main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    // The menu counts from 0 and the files from 1: entry 3 is the pattern saved as Type=4.
    main->mnuPattern[3]->trigger();
    main->mnuStart->trigger();
    // One press from solved: the hollow cross at (1, 1).
    Arrange(*main, {{1, 1}});
    QTest::mouseClick(main->imgField, Qt::LeftButton, {}, QPoint(CellPixels + 5, CellPixels + 5));
    ASSERT_EQ(main->Files().LoadedResults()->Count(), 1);
    // Leaves through the menu so that the game writes its files; they are read only after that.
    main->mnuExit->trigger();
    files[language] = {TempDir::Read(dir.File("lumo.ini")), TempDir::Read(dir.File("lumo.rnk"))};
    main.reset();
  }
  InstallTranslation(QString::fromLatin1(SourceLanguage));
  EXPECT_EQ(files["ja"].first, "[Field]\r\nWidth=5\r\nHeight=5\r\n[Pattern]\r\nType=4\r\n");
  EXPECT_EQ(files["en"].first, files["ja"].first);
  // The row names the pattern by its number and the date as the system
  // writes it, never in the game's language.
  EXPECT_FALSE(files["ja"].second.empty());
  EXPECT_EQ(files["en"].second, files["ja"].second);
  // 15 December 2026 is the day ScriptedServices gives as today, so the row can be compared with a
  // fixed date.
  EXPECT_NE(files["ja"].second.find(QLocale::system().toString(QDate(2026, 12, 15), QLocale::ShortFormat).toStdString()),
            std::string::npos);
}

}  // namespace

namespace {

// The close's failure box is made by the file layer, which reaches the
// translation through its text hook.
TEST(TranslatedBoxesTest, TheSaveFailureTextsAreInEnglish) {
  InstallTranslation(QStringLiteral("en"));
  std::vector<std::string> texts;
  // Goes through the error values by number, so the text of each one from NotFound to Other is
  // checked. A value added outside that range would be missed.
  for (int e = static_cast<int>(TFileError::NotFound); e <= static_cast<int>(TFileError::Other); ++e)
    texts.push_back(FileErrorText(static_cast<TFileError>(e)));
  const std::string reason = FileErrorText(TFileError::NoSpace);
  const std::vector<TSaveFailure> both = {{TSaveFailure::TKind::SettingsFile, "/home/p/.config/lumo/lumo.ini", reason, false},
                                          {TSaveFailure::TKind::ResultsFile, "/home/p/.local/share/lumo/lumo.rnk", reason, true}};
  // Three cases with different wording: both files failed, only the settings, only the results.
  // The last also passes a reason and a row of results, so that longer text is covered too.
  texts.push_back(SaveFailureText(both, {"/home/p/.local/share/lumo/lumo-unsaved.rnk", "", ""}));
  texts.push_back(SaveFailureText({both[0]}, {}));
  texts.push_back(SaveFailureText({both[1]}, {"/home/p/lumo-unsaved.rnk", reason, "75,12,3,5,5,2026/12/15\r\n"}));
  texts.push_back(LockFailureText(reason));
  InstallTranslation(QString::fromLatin1(SourceLanguage));
  // Four texts follow those of the loop, and the one for both files is the first of them, so it
  // stands fourth from the end. A text added after it moves this index.
  EXPECT_NE(texts[texts.size() - 4].find("Your settings and results could not be saved."), std::string::npos);
  for (const std::string& text : texts)
    EXPECT_EQ(JapaneseIn(QString::fromStdString(text)), QString()) << text;
  // Back in Japanese, the source texts.
  EXPECT_EQ(SaveFailureText({both[0]}, {}).rfind("設定を保存できませんでした。", 0), 0u);
}

}  // namespace
