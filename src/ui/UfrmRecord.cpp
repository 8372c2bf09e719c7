/*
 * Builds the results dialog in code and refills its list from Records at each showing. The
 * constructor makes the widgets as children of the dialog, so Qt deletes them with it. Showing the
 * dialog leads through showEvent to FormShow, and the clear button to btnClearClick, both wrapped
 * in Guarded. OK ends the dialog with mrOK, while a close request ends it through reject with
 * mrCancel.
 */
#include "UfrmRecord.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "Checked.h"
#include "Common.h"
#include "Fonts.h"
#include "FormLib.h"
#include "Services.h"
#include "StrLib.h"

TfrmRecord* frmRecord = nullptr;

namespace {
QString Utf8(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TfrmRecord::TfrmRecord(QWidget* mainForm) : QDialog(mainForm) {
  setObjectName(QStringLiteral("frmRecord"));
  setWindowTitle(QStringLiteral("これまでの成績"));
  // A fixed frame with a title and no title-bar buttons: OK is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(474, 335);
  setFont(TahomaFont());

  lvwRecord = new QTreeWidget(this);
  lvwRecord->setObjectName(QStringLiteral("lvwRecord"));
  lvwRecord->setGeometry(0, 0, 474, 293);
  lvwRecord->setRootIsDecorated(false);
  lvwRecord->setUniformRowHeights(true);
  lvwRecord->setAllColumnsShowFocus(true);
  lvwRecord->setHeaderLabels({QStringLiteral("番号"), QStringLiteral("時間"), QStringLiteral("クリック"),
                              QStringLiteral("パターン"), QStringLiteral("フィールド"), QStringLiteral("日付")});
  lvwRecord->header()->setStretchLastSection(false);
  lvwRecord->header()->setSectionsMovable(false);

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(368, 302, 89, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { done(mrOK); });

  btnClear = new QPushButton(QStringLiteral("成績のクリア"), this);
  btnClear->setObjectName(QStringLiteral("btnClear"));
  btnClear->setGeometry(8, 302, 89, 25);
  connect(btnClear, &QPushButton::clicked, this, [this] { Guarded([&] { btnClearClick(); }); });

  // Focus runs from the list to OK and then to the clear button, so the destructive button comes
  // last.
  setTabOrder(lvwRecord, btnOK);
  setTabOrder(btnOK, btnClear);
}

void TfrmRecord::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Guarded([&] { FormShow(); });
}

// Needs a parent widget, since it is dereferenced to centre the dialog.
void TfrmRecord::FormShow() {
  CenterOnMainForm(*parentWidget(), *this);
  lvwRecord->clear();
  const int columns = lvwRecord->columnCount();
  // Equal widths that leave at least 20 pixels over: a list 474 wide with 6 columns gives 454 / 6
  // = 75 each, 450 together.
  const int32_t width = CheckedSub(lvwRecord->width(), 20) / columns;
  for (int i = 0; i < columns; ++i) lvwRecord->setColumnWidth(i, width);
  for (int32_t i = 0; i < Records->Count(); ++i) {
    const TRecordTable row = Records->GetRow(i);
    // Constructing the item with the list as parent appends it and hands it over; the next clear()
    // deletes it.
    auto* item = new QTreeWidgetItem(lvwRecord);
    // The number is the row's place counted from 1, not a stored value, so it starts again at 1
    // after a clear.
    item->setText(0, Utf8(IntToStr(CheckedAdd(i, 1))));
    item->setText(1, Utf8(SecondsToClock(row.Seconds)));
    item->setText(2, Utf8(IntToStr(row.Clicks)));
    item->setText(3, Utf8(TRecord::PatternName(row.Pattern)));
    item->setText(4, Utf8(TRecord::FieldSizeText(row.Size)));
    item->setText(5, Utf8(row.Date));
  }
  lvwRecord->setFocus();
}

void TfrmRecord::btnClearClick() {
  // A refusal returns before either the list or the store is touched.
  if (!Services().Confirm(QStringLiteral("これまでの成績データを全て削除しますか？"))) return;
  lvwRecord->clear();
  Records->Clear();
}

// Without a cancel button Escape closes nothing; only a close request from
// the window system ends the dialog other than by OK.
void TfrmRecord::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// QDialog turns a close request into reject(); Escape never gets this far because keyPressEvent
// swallows it.
void TfrmRecord::reject() { done(mrCancel); }
