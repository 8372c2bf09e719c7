#include "HelpWindow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "WindowFiles.h"
#include "LampImages.h"
#include "Field.h"
#include "Patterns.h"

namespace {

constexpr int DrawingCellPixels = 18;

// The block property that marks a pattern's sentence with its number.
constexpr int PatternProperty = QTextFormat::UserProperty + 1;
constexpr int DrawingGap = 8;

// The help text: each pattern's drawing stands in the margin beside its
// sentence rather than in the text. A picture in a text is one object
// character, which a reader reads as "[OBJ]" on a line of its own; the
// sentence is the drawing's meaning, and the reader reads it there.
class THelpText : public QTextEdit {
public:
  explicit THelpText(QWidget* parent) : QTextEdit(parent) {
    for (const TPattern& p : Patterns) drawings_.push_back({p.Number, PatternDrawing(p, DrawingCellPixels)});
  }

  // Gives each pattern's sentence its room and its mark; after every setHtml.
  void MarkDrawings() {
    QTextCursor cursor(document());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      for (const TPattern& p : Patterns) {
        if (block.text() != HelpWindow::tr(p.HelpSentence)) continue;
        const QImage& drawing = Drawing(p.Number);
        QTextBlockFormat format = block.blockFormat();
        format.setProperty(PatternProperty, p.Number);
        format.setLeftMargin(drawing.width() + DrawingGap);
        // Tall enough for the drawing, the sentence in the middle of it.
        const qreal room = std::max(0.0, (drawing.height() - fontMetrics().lineSpacing()) / 2.0) + 3;
        format.setTopMargin(room);
        format.setBottomMargin(room);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
      }
    }
  }

protected:
  void paintEvent(QPaintEvent* event) override {
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const qreal left = document()->documentMargin();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      const int number = block.blockFormat().intProperty(PatternProperty);
      if (number == 0 || !block.layout()) continue;
      const QImage& drawing = Drawing(number);
      const QRectF text = block.layout()->boundingRect().translated(block.layout()->position());
      painter.drawImage(QPointF(left, text.center().y() - drawing.height() / 2.0), drawing);
    }
  }

private:
  const QImage& Drawing(int number) const {
    for (const auto& [n, image] : drawings_)
      if (n == number) return image;
    return drawings_.front().second;
  }

  std::vector<std::pair<int, QImage>> drawings_;
};

QString Heading(const QString& text) { return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>"); }
QString Paragraph(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

}  // namespace

TPressShape PressShape(const TPattern& pattern) {
  int32_t reach = 1;
  for (const TOffset& o : pattern.Neighbours) reach = std::max({reach, std::abs(o.DX), std::abs(o.DY)});
  const int32_t side = 2 * reach + 1;
  Field field({side, side});
  field.PressCell({reach, reach}, pattern);
  TPressShape shape{side, std::vector<bool>(static_cast<std::size_t>(side * side))};
  for (int32_t i = 0; i < side * side; ++i) shape.Lit[static_cast<std::size_t>(i)] = field.Lamps()[i];
  return shape;
}

QImage PatternDrawing(const TPattern& pattern, int cellPixels) {
  const TPressShape shape = PressShape(pattern);
  const int side = shape.Side;
  QImage image(side * cellPixels, side * cellPixels, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int i = 0; i < side * side; ++i) {
    const bool lit = shape.Lit[static_cast<std::size_t>(i)];
    const bool pressed = i == side * side / 2;
    const char* name = pressed ? (lit ? "LUMO_ON_ANS" : "LUMO_OFF_ANS") : (lit ? "LUMO_ON" : "LUMO_OFF");
    painter.drawImage(QRect((i % side) * cellPixels, (i / side) * cellPixels, cellPixels, cellPixels),
                      LoadLampImage(name));
  }
  return image;
}

QString HelpWindow::HelpHtml(const WindowFiles& files) {
  QString html;
  html += Heading(tr("目的"));
  html += Paragraph(tr("ランプの並んだ盤面を、すべて点いた状態か、すべて消えた状態にそろえれば勝ちです。"
                       "ランプをクリックすると、そのランプのまわりのいくつかが点いたり消えたりします。"
                       "どのランプが変わるかは、選んでいるパターンで決まります。"));

  html += Heading(tr("パターン"));
  html += Paragraph(tr("パターンは、ゲームをしていない間に「ゲーム」→「パターン」で選べます。"
                       "図の真ん中が押したランプで、点いているランプが、一押しで切り替わるランプです。"
                       "盤面の端では、はみ出した分は何も起こりません。"));
  // Each sentence a paragraph of its own; the window draws its pattern beside it.
  for (const TPattern& p : Patterns) html += Paragraph(tr(p.HelpSentence));

  html += Heading(tr("時間、クリック数、成績"));
  html += Paragraph(tr("「ゲーム」→「スタート」(F2) で盤面がばらばらになり、時計が動き出します。"
                       "ステータスバーの右には、かかった時間と押した回数が 00:01:15#12 のように出ます。"
                       "ステータスバーにマウスを置くと、いまのパターンと盤面の大きさが出ます。"));
  html += Paragraph(tr("そろえると、時間、クリック数、パターン、盤面の大きさ、日付が「これまでの成績」に加わります。"
                       "パターンと大きさごとに一番速い時間は太字です。"
                       "見出しをクリックするとその列で並べ替わり、「成績のクリア」ですべて消せます。"));
  html += Paragraph(tr("キーボードでは、Ctrl+1 から Ctrl+6 で左から数えてその番目の列で並べ替わり、"
                       "同じキーをもう一度押すと逆の順になります。Esc キーで閉じます。"));

  html += Heading(tr("休憩とギブアップ"));
  html += Paragraph(tr("「休憩」(P) で時計が止まり、その間はランプを押せません。同じ項目の「再開」で続けます。"));
  html += Paragraph(tr("「ギブアップ」でゲームをやめます。そのあと答えを見ることにすると、"
                       "押すべきランプを一つずつ点滅させてから押し、盤面がそろうまで見せます。"
                       "Esc キーで途中でやめられます。成績には残りません。"));

  html += Heading(tr("キー操作"));
  const struct {
    const char* key;
    const char* does;
  } keys[] = {
      {QT_TR_NOOP("矢印キー"), QT_TR_NOOP("最初の一押しでカーソル (白黒の枠) を出し、次から動かします。端で止まります。")},
      {QT_TR_NOOP("Home、End"), QT_TR_NOOP("行の最初か最後のランプへ移ります。")},
      {QT_TR_NOOP("Space、Enter"), QT_TR_NOOP("カーソルの下のランプを押します。クリックと同じです。")},
      {QT_TR_NOOP("F2"), QT_TR_NOOP("スタート")},
      {QT_TR_NOOP("P、Pause"), QT_TR_NOOP("休憩と再開")},
      {QT_TR_NOOP("Esc"), QT_TR_NOOP("答えの再生をすぐにやめます。盤面はそのままです。")},
      {QT_TR_NOOP("F1"), QT_TR_NOOP("この説明")},
      {QT_TR_NOOP("F10、Alt"), QT_TR_NOOP("メニューバーへ移ります。")},
  };
  // A key and what it does on one line, as a reader reads it line by line.
  for (const auto& k : keys)
    //: A line of the keys in How to Play: %1 the key (in bold), %2 what it does.
    html += QStringLiteral("<p>") +
            tr("%1：%2").arg(QStringLiteral("<b>") + tr(k.key).toHtmlEscaped() + QStringLiteral("</b>"),
                            tr(k.does).toHtmlEscaped()) +
            QStringLiteral("</p>");

  html += Heading(tr("ファイルの場所"));
  //: %1 is the settings file's path, %2 the results file's.
  html += Paragraph(tr("設定 (盤面の大きさとパターン) は %1 に、ゲームを閉じるときに保存されます。成績は %2 に、勝ったその場で書き足されます。")
                        .arg(PathText(files.IniFileName()), PathText(files.ResultsFileName())));
  html += Paragraph(tr("自分で書き込めるフォルダーから動かしたゲームは、実行ファイルの横にこの二つを置きます。"
                       "インストールしたゲームは、設定を ~/.config/lumo に、成績を ~/.local/share/lumo に置きます。"));
  return html;
}

HelpWindow::HelpWindow(QWidget* mainForm) : QDialog(mainForm) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(tr("遊び方"));
  resize(520, 560);

  // A read-only text with a caret, not a browser: a screen reader takes a
  // browser for a label and says nothing of it, while it reads a text line
  // by line as the caret moves, and whole with Say All.
  txtHelp = new THelpText(this);
  txtHelp->setObjectName(QStringLiteral("txtHelp"));
  txtHelp->setReadOnly(true);
  txtHelp->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  txtHelp->setTabChangesFocus(true);
  txtHelp->setAccessibleName(tr("遊び方"));

  btnClose = new QPushButton(tr("閉じる(&C)"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtHelp);
  layout->addLayout(buttons);
  setTabOrder(txtHelp, btnClose);
}

void ShowHelp(QWidget& mainForm, const WindowFiles& files) {
  auto* help = mainForm.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help) help = new HelpWindow(&mainForm);
  // The paths and the language may have changed since it was last shown.
  help->txtHelp->setHtml(HelpWindow::HelpHtml(files));
  static_cast<THelpText*>(help->txtHelp)->MarkDrawings();
  help->show();
  help->raise();
  help->activateWindow();
  help->txtHelp->setFocus();
}
