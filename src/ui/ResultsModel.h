// The results list as a table model over the results store: cell texts are
// made when a view asks for them, so a history of a million games costs no
// more to show than a screenful. Sorting permutes an index vector, never the
// rows, and each row keeps its position in the store as its number.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "BestTimes.h"
#include "Results.h"

class ResultsModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Column : int { colNo, colTime, colClicks, colPattern, colField, colDate, ColumnCount };

  explicit ResultsModel(QObject* parent = nullptr);

  // Shows `store` afresh, in file order; nullptr shows nothing. The model
  // reads the store on demand: it must stay alive and unchanged until the
  // next Refresh.
  void Refresh(const Results* store);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // Orders the rows by the column's value (numbers as numbers, dates as
  // dates where they can be read), equal values in file order; a column
  // outside 0..ColumnCount-1 restores file order.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // The store index of the row shown at `row`; 0 <= row < rowCount().
  int32_t StoreRow(int row) const;
  // Whether the store row has the shortest time (shown in bold) of all rows with its pattern
  // and field size (every row of a tie counts).
  bool IsBest(int32_t storeRow) const;
  // The text of a cell of a store row.
  static QString CellText(const ResultRow& row, int32_t storeRow, int column);

private:
  // The key of a date that no form reads: after every day.
  static constexpr uint64_t UnreadableDate = ~uint64_t{0};
  std::vector<uint64_t> DateKeys() const;

  const Results* store_ = nullptr;
  // View row -> store row; empty while the list is in file order.
  std::vector<int32_t> order_;
  TBestTimes best_;
};

// Every form the texts of one column take, with each digit written as "0":
// a text of the column is never wider than the widest of these drawn with the
// font's widest digit. A column whose texts take too many forms to list
// (only a damaged file does that) names the length in characters of its
// longest unlisted text in `unlistedChars`, to be bounded by the widest glyph.
struct TColumnForms {
  QStringList forms;
  int unlistedChars = 0;
};
std::array<TColumnForms, ResultsModel::ColumnCount> ColumnForms(const Results& store);
