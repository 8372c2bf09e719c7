#include "ResultsDialog.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "Checked.h"
#include "FitText.h"
#include "Fonts.h"
#include "WindowPlacement.h"
#include "WindowFiles.h"
#include "ReaderNotice.h"
#include "ResultsModel.h"
#include "Services.h"
#include "TextHelpers.h"


namespace {

// The width a column needs so that none of its texts is cut: its widest form
// with the font's widest digit (in bold for the time, where the best ones
// are bold), plus the margins the item delegate keeps on both sides, and
// room for its caption.
int NeededWidth(const QTableView& view, int column, const TColumnForms& forms) {
  QFont font = view.font();
  font.setBold(column == ResultsModel::colTime);
  const QFontMetrics fm(font);
  QChar widestDigit = QLatin1Char('0');
  for (char16_t d = u'1'; d <= u'9'; ++d)
    if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widestDigit)) widestDigit = QChar(d);
  int text = forms.unlistedChars * fm.maxWidth();
  for (QString form : forms.forms)
    text = std::max(text, fm.horizontalAdvance(form.replace(QLatin1Char('0'), widestDigit)));
  // One pixel spare for rounding in the text layout.
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  const int cell = text + 2 * margin + 1;

  const QString caption = view.model()->headerData(column, Qt::Horizontal).toString();
  const int headerMargin = view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.horizontalHeader());
  const int header = QFontMetrics(view.horizontalHeader()->font()).horizontalAdvance(caption) + 2 * headerMargin;
  return std::max(cell, header);
}

// The height the item delegate gives a row of these texts, as a list view
// with one item per row had.
int RowHeight(const QTableView& view) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.font = view.font();
  option.fontMetrics = QFontMetrics(option.font);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  int height = 0;
  for (const char* sample : {"0", "＋", "□抜", "×"}) {
    option.text = QString::fromUtf8(sample);
    height = std::max(height, view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).height());
  }
  return height;
}

// Cells draw no focus of their own: the view frames the whole current row.
class TRowFocusDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
  }
};

// A table that shows the keyboard focus as the report-style list did: one
// frame around the whole current row.
class ResultsListView : public QTableView {
public:
  using QTableView::QTableView;

protected:
  void paintEvent(QPaintEvent* event) override {
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid()) return;
    const QRect row = visualRect(current.siblingAtColumn(0))
                          .united(visualRect(current.siblingAtColumn(model()->columnCount() - 1)));
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = row;
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.backgroundColor =
        palette().color(selectionModel()->isSelected(current) ? QPalette::Highlight : QPalette::Window);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
};

}  // namespace

ResultsDialog::ResultsDialog(QWidget* mainForm, WindowFiles& files) : TLazyDialog(mainForm), files_(files) {
  // Rows that come in (the start-up's load) or go show at once in an open
  // list; a hidden one reads the store afresh when it shows.
  connect(&files_, &WindowFiles::ResultsChanged, this, [this] {
    Guarded([&] {
      if (!resultsModel || !isVisible()) return;
      resultsModel->Refresh(files_.LoadedResults());
      btnClear->setEnabled(!files_.Loading());
    });
  });
}

void ResultsDialog::Build(QWidget* mainForm) {
  setObjectName(QStringLiteral("frmRecord"));
  setWindowTitle(tr("これまでの成績"));
  // A fixed frame with a title and no title-bar buttons: OK is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(474, 335);
  setFont(TahomaFont());

  // A table over the store, made to look like the report-style list it
  // replaces: no grid, whole rows selected, captions on the left.
  lvwRecord = new ResultsListView(this);
  lvwRecord->setItemDelegate(new TRowFocusDelegate(lvwRecord));
  lvwRecord->setObjectName(QStringLiteral("lvwRecord"));
  lvwRecord->setAccessibleName(tr("成績の一覧"));
  lvwRecord->setGeometry(0, 0, 474, 293);
  resultsModel = new ResultsModel(lvwRecord);
  lvwRecord->setModel(resultsModel);
  lvwRecord->setShowGrid(false);
  lvwRecord->setWordWrap(false);
  lvwRecord->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvwRecord->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwRecord->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvwRecord->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  lvwRecord->setTabKeyNavigation(false);
  lvwRecord->verticalHeader()->hide();
  lvwRecord->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lvwRecord->verticalHeader()->setMinimumSectionSize(1);
  lvwRecord->verticalHeader()->setDefaultSectionSize(RowHeight(*lvwRecord));
  QHeaderView* header = lvwRecord->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setSectionsMovable(false);
  // A click on a caption sorts by that column, a second click reverses; the
  // list opens in file order, without an arrow.
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  connect(header, &QHeaderView::sortIndicatorChanged, resultsModel, [this](int column, Qt::SortOrder order) {
    Guarded([&] {
      resultsModel->sort(column, order);
      // The row in focus stays in focus, wherever the order put it, and a
      // reader hears the new order (the showing's reset says nothing).
      if (lvwRecord->currentIndex().isValid()) lvwRecord->scrollTo(lvwRecord->currentIndex());
      if (column >= 0 && isVisible()) TellReaderAbout(*lvwRecord, SortedText(column, order));
    });
  });
  // The keyboard's way to the captions: Ctrl+1 sorts by the first column,
  // Ctrl+6 by the sixth; the same key again reverses the order, as a second
  // click on a caption does.
  for (int column = 0; column < ResultsModel::ColumnCount; ++column) {
    auto* sortKey = new QAction(this);
    sortKey->setObjectName(QStringLiteral("actSort%1").arg(column + 1));
    sortKey->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + column)));
    sortKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(sortKey, &QAction::triggered, this, [this, column] { Guarded([&] { SortByKey(column); }); });
    addAction(sortKey);
  }

  btnOK = new QPushButton(tr("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(368, 302, 89, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { done(mrOK); });

  btnClear = new QPushButton(tr("成績のクリア"), this);
  btnClear->setObjectName(QStringLiteral("btnClear"));
  btnClear->setGeometry(8, 302, 89, 25);
  connect(btnClear, &QPushButton::clicked, this, [this] { Guarded([&] { btnClearClick(); }); });

  setTabOrder(lvwRecord, btnOK);
  setTabOrder(btnOK, btnClear);
  // The main window's close frees the store, also while this dialog is open
  // (a session ending); the list must let go of it first.
  mainForm->installEventFilter(this);
}

// The list reads the store only while it is shown: a hidden list holds neither
// the store nor the memory of its order.
ResultsDialog::~ResultsDialog() {
  if (resultsModel) resultsModel->Refresh(nullptr);
}

void ResultsDialog::hideEvent(QHideEvent* event) {
  if (resultsModel) resultsModel->Refresh(nullptr);
  QDialog::hideEvent(event);
}

bool ResultsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Close) resultsModel->Refresh(nullptr);
  return QDialog::eventFilter(watched, event);
}

void ResultsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Guarded([&] { FormShow(); });
  // Longer captions of another language widen the dialog, which then centres again.
  if (GrowToFit(*this)) CenterOnMainForm(*parentWidget(), *this);
}

void ResultsDialog::FormShow() {
  EnsureBuilt();
  CenterOnMainForm(*parentWidget(), *this);
  lvwRecord->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  resultsModel->Refresh(files_.LoadedResults());
  // While the history is still being read, the list holds only this run's
  // wins: a clear now would take rows the player never saw.
  btnClear->setEnabled(!files_.Loading());
  // Every column gets the same share of the list, as designed, and grows
  // past it only where its widest text would not fit; the list then
  // scrolls sideways.
  const int columns = resultsModel->columnCount();
  const int32_t share = CheckedSub(lvwRecord->width(), 20) / columns;
  const auto forms = files_.LoadedResults() ? ColumnForms(*files_.LoadedResults()) : std::array<TColumnForms, ResultsModel::ColumnCount>{};
  for (int i = 0; i < columns; ++i)
    lvwRecord->setColumnWidth(i, std::max(share, NeededWidth(*lvwRecord, i, forms[static_cast<std::size_t>(i)])));
  lvwRecord->scrollToTop();
  lvwRecord->setFocus();
}

void ResultsDialog::btnClearClick() {
  EnsureBuilt();
  if (!Services().Confirm(tr("これまでの成績データを全て削除しますか？"))) return;
  // The list lets go of the rows before they go.
  resultsModel->Refresh(nullptr);
  // The list is empty at once; the disk's clear follows on the files'
  // worker, and the window tells what it has to say.
  files_.ClearResults(Services().Now());
  resultsModel->Refresh(files_.LoadedResults());
}

void ResultsDialog::SortByKey(int column) {
  EnsureBuilt();
  QHeaderView* header = lvwRecord->horizontalHeader();
  const bool again = header->sortIndicatorSection() == column;
  const Qt::SortOrder order =
      again && header->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  header->setSortIndicator(column, order);
  lvwRecord->setFocus();
}

QString ResultsDialog::SortedText(int column, Qt::SortOrder order) {
  const bool up = order == Qt::AscendingOrder;
  switch (column) {
    //: Said by a screen reader after the results list was sorted by its number column.
    case ResultsModel::colNo: return up ? tr("番号順 (記録した順) に並べ替えました") : tr("番号の大きい順 (新しい記録から) に並べ替えました");
    //: Said by a screen reader after the results list was sorted by time.
    case ResultsModel::colTime: return up ? tr("時間の短い順に並べ替えました") : tr("時間の長い順に並べ替えました");
    //: Said by a screen reader after the results list was sorted by clicks.
    case ResultsModel::colClicks: return up ? tr("クリックの少ない順に並べ替えました") : tr("クリックの多い順に並べ替えました");
    //: Said by a screen reader after the results list was sorted by pattern (the order of the Pattern menu).
    case ResultsModel::colPattern: return up ? tr("パターンのメニュー順に並べ替えました") : tr("パターンのメニューの逆順に並べ替えました");
    //: Said by a screen reader after the results list was sorted by field size (width first, then height).
    case ResultsModel::colField: return up ? tr("フィールドの小さい順に並べ替えました") : tr("フィールドの大きい順に並べ替えました");
    //: Said by a screen reader after the results list was sorted by date.
    case ResultsModel::colDate: return up ? tr("日付の古い順に並べ替えました") : tr("日付の新しい順に並べ替えました");
    default: return {};
  }
}

// Escape leaves as in the field size dialog; the dialog's result is not used.
void ResultsDialog::reject() { done(mrCancel); }
