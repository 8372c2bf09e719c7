#include "ResultsModel.h"

#include <QDate>
#include <QFont>
#include <QLocale>
#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "DateReading.h"

#include "Checked.h"
#include "PatternText.h"
#include "Patterns.h"
#include "TextHelpers.h"

namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// Column captions, translated when shown.
constexpr const char* Captions[ResultsModel::ColumnCount] = {
    //: Column of the results list: the row's place in the history.
    QT_TRANSLATE_NOOP("ResultsModel", "番号"),
    QT_TRANSLATE_NOOP("ResultsModel", "時間"),
    QT_TRANSLATE_NOOP("ResultsModel", "クリック"),
    QT_TRANSLATE_NOOP("ResultsModel", "パターン"),
    QT_TRANSLATE_NOOP("ResultsModel", "フィールド"),
    QT_TRANSLATE_NOOP("ResultsModel", "日付")};

// The row of the pattern table a result shows, by its place in the table:
// PatternName reads every unknown type as the first.
std::size_t ShownPattern(int32_t pattern) {
  return static_cast<std::size_t>(&PatternOrFirst(pattern) - Patterns.data());
}

// A date text as a day number, where one of the short date forms reads it.
bool ReadDate(std::string_view text, int64_t& day) {
  const QDate date = ReadHistoryDate(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  if (!date.isValid()) return false;
  day = date.toJulianDay();
  return true;
}

// "%.2u" and "%u" text lengths, without making the text.
int DecimalDigits(uint32_t v) {
  int n = 1;
  for (; v >= 10; v /= 10) ++n;
  return n;
}

QString Zeros(int n) { return QString(n, QLatin1Char('0')); }

// Digits become "0"; everything else stays.
std::string FormOf(std::string_view text) {
  std::string form(text);
  for (char& c : form)
    if (c >= '0' && c <= '9') c = '0';
  return form;
}

int Utf8Chars(std::string_view text) {
  int n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Sorts by `key`, keeping the present order among equal keys: a radix sort
// by 16-bit digits, lowest first, which skips the digits all keys share (a
// column of times or clicks needs two passes, not four). A million rows sort
// in a few passes over one array, several times faster than std::sort.
template <typename Entry>
void SortStable(std::vector<Entry>& entries) {
  std::vector<Entry> buffer(entries.size());
  std::vector<std::size_t> count(std::size_t{1} << 16);
  for (int shift = 0; shift < 64; shift += 16) {
    std::fill(count.begin(), count.end(), 0);
    for (const Entry& e : entries) ++count[(e.key >> shift) & 0xFFFF];
    if (std::find(count.begin(), count.end(), entries.size()) != count.end()) continue;
    std::size_t start = 0;
    for (std::size_t& c : count) start += std::exchange(c, start);
    for (const Entry& e : entries) buffer[count[(e.key >> shift) & 0xFFFF]++] = e;
    entries.swap(buffer);
  }
}

}  // namespace

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultsModel::Refresh(const Results* store) {
  beginResetModel();
  store_ = store;
  order_.clear();
  order_.shrink_to_fit();
  best_ = store_ ? TBestTimes(*store_) : TBestTimes();
  endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !store_ ? 0 : store_->Count();
}

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

int32_t ResultsModel::StoreRow(int row) const {
  if (order_.empty()) {
    CheckIndex(row, rowCount());
    return row;
  }
  CheckIndex(row, static_cast<int64_t>(order_.size()));
  return order_[static_cast<std::size_t>(row)];
}

bool ResultsModel::IsBest(int32_t storeRow) const { return best_.IsBest(store_->RowAt(storeRow)); }

QString ResultsModel::CellText(const ResultRow& row, int32_t storeRow, int column) {
  switch (column) {
    case colNo: return Utf8(IntToStr(CheckedAdd(storeRow, 1)));
    case colTime: return Utf8(SecondsToClock(row.Seconds));
    case colClicks: return Utf8(IntToStr(row.Clicks));
    case colPattern: return PatternShownName(row.Pattern);
    case colField: return Utf8(Results::FieldSizeText(row.Size));
    case colDate: return Utf8(row.Date);
    default: return {};
  }
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !store_ || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
  const int32_t storeRow = StoreRow(index.row());
  switch (role) {
    case Qt::DisplayRole: return CellText(store_->RowAt(storeRow), storeRow, index.column());
    // A reader says the pattern in the menu's words, not its symbol.
    case Qt::AccessibleTextRole:
      if (index.column() == colPattern) return PatternSpokenName(store_->RowAt(storeRow).Pattern);
      return CellText(store_->RowAt(storeRow), storeRow, index.column());
    case Qt::FontRole:
      // The time is what is best; the other texts keep their plain look.
      if (index.column() == colTime && IsBest(storeRow)) {
        // Only the weight is set, so the view's own font supplies the rest.
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default: return {};
  }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  if (role == Qt::DisplayRole) return tr(Captions[section]);
  // A newly clicked column starts from the smallest value.
  if (role == Qt::InitialSortOrderRole) return static_cast<int>(Qt::AscendingOrder);
  return {};
}

std::vector<uint64_t> ResultsModel::DateKeys() const {
  // Each distinct text is read once; most rows repeat their neighbour's day.
  // Days that Qt can read lie within ±2^40; a text that is no date keys as
  // Unreadable.
  std::unordered_map<std::string_view, uint64_t> known;
  const int32_t n = store_->Count();
  std::vector<uint64_t> keys(static_cast<std::size_t>(n));
  std::string_view previous;
  auto known_it = known.end();
  for (int32_t i = 0; i < n; ++i) {
    const std::string_view text = store_->RowAt(i).Date;
    if (known_it == known.end() || text != previous) {
      known_it = known.find(text);
      if (known_it == known.end()) {
        int64_t day = 0;
        const bool read = ReadDate(text, day);
        known_it = known.emplace(text, read ? static_cast<uint64_t>(day + (int64_t{1} << 41)) : UnreadableDate).first;
      }
      previous = text;
    }
    keys[static_cast<std::size_t>(i)] = known_it->second;
  }
  return keys;
}

void ResultsModel::sort(int column, Qt::SortOrder order) {
  if (!store_) return;
  const QModelIndexList persistent = persistentIndexList();
  std::vector<int32_t> persistentRows;
  persistentRows.reserve(static_cast<std::size_t>(persistent.size()));
  for (const QModelIndex& i : persistent) persistentRows.push_back(StoreRow(i.row()));
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

  const int32_t n = store_->Count();
  const bool descending = order == Qt::DescendingOrder;
  order_.clear();
  if (column > colNo && column < ColumnCount) {
    // Every value becomes an unsigned key in the column's order, so that one
    // contiguous array of (key, row) sorts without reaching into the rows.
    // Equal values stay in file order both ways.
    struct Entry {
      uint64_t key;
      int32_t row;
    };
    const auto Signed = [](int32_t v) { return uint64_t{static_cast<uint32_t>(v) ^ 0x80000000u}; };
    std::vector<uint64_t> dates;
    if (column == colDate) dates = DateKeys();
    std::vector<Entry> entries(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
      const ResultRow& row = store_->RowAt(i);
      uint64_t key = 0;
      switch (column) {
        case colTime: key = Signed(row.Seconds); break;
        case colClicks: key = Signed(row.Clicks); break;
        case colPattern: key = static_cast<uint64_t>(ShownPattern(row.Pattern)); break;
        // As the text reads: width first, then height, both unsigned.
        case colField:
          key = uint64_t{static_cast<uint32_t>(row.Size.X)} << 32 | static_cast<uint32_t>(row.Size.Y);
          break;
        default: key = dates[static_cast<std::size_t>(i)];
      }
      // A date no form reads comes after all the others either way, in file order.
      const bool last = column == colDate && key == UnreadableDate;
      entries[static_cast<std::size_t>(i)] = {last ? UnreadableDate : descending ? ~key : key, i};
    }
    SortStable(entries);
    order_.resize(static_cast<std::size_t>(n));
    for (std::size_t v = 0; v < entries.size(); ++v) order_[v] = entries[v].row;
  } else if (column == colNo && descending) {
    order_.resize(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) order_[static_cast<std::size_t>(i)] = n - 1 - i;
  }
  order_.shrink_to_fit();

  if (!persistent.isEmpty()) {
    std::vector<int32_t> viewRowOf;
    if (!order_.empty()) {
      viewRowOf.resize(static_cast<std::size_t>(n));
      for (int32_t v = 0; v < n; ++v) viewRowOf[static_cast<std::size_t>(order_[static_cast<std::size_t>(v)])] = v;
    }
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (qsizetype i = 0; i < persistent.size(); ++i) {
      const int32_t storeRow = persistentRows[static_cast<std::size_t>(i)];
      const int viewRow = order_.empty() ? storeRow : viewRowOf[static_cast<std::size_t>(storeRow)];
      moved.push_back(index(viewRow, persistent[i].column()));
    }
    changePersistentIndexList(persistent, moved);
  }
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::array<TColumnForms, ResultsModel::ColumnCount> ColumnForms(const Results& store) {
  std::array<TColumnForms, ResultsModel::ColumnCount> out;
  const int32_t n = store.Count();
  if (n == 0) return out;

  // Numbers: the longest text of a column comes from its extreme values.
  uint32_t hours = 0, minutes = 0, seconds = 0, width = 0, height = 0;
  int32_t minClicks = std::numeric_limits<int32_t>::max(), maxClicks = std::numeric_limits<int32_t>::min();
  std::vector<bool> patterns(Patterns.size());
  // Dates: one form per way of writing them, which is a handful in any real
  // history; a damaged file could hold a million, so the listing stops.
  constexpr std::size_t MaxDateForms = 4096;
  std::unordered_set<std::string> dateForms;
  std::string_view previousDate;
  bool first = true;
  for (int32_t i = 0; i < n; ++i) {
    const ResultRow& row = store.RowAt(i);
    // The parts as SecondsToClock prints them: each as an unsigned value.
    const int32_t rest = row.Seconds % 3600;
    hours = std::max(hours, static_cast<uint32_t>(row.Seconds / 3600));
    minutes = std::max(minutes, static_cast<uint32_t>(rest / 60));
    seconds = std::max(seconds, static_cast<uint32_t>(rest % 60));
    minClicks = std::min(minClicks, row.Clicks);
    maxClicks = std::max(maxClicks, row.Clicks);
    patterns[ShownPattern(row.Pattern)] = true;
    width = std::max(width, static_cast<uint32_t>(row.Size.X));
    height = std::max(height, static_cast<uint32_t>(row.Size.Y));
    if (first || row.Date != previousDate) {
      first = false;
      previousDate = row.Date;
      TColumnForms& date = out[ResultsModel::colDate];
      std::string form = FormOf(row.Date);
      if (dateForms.contains(form)) continue;
      if (dateForms.size() < MaxDateForms) {
        date.forms << Utf8(form);
        dateForms.insert(std::move(form));
      } else {
        date.unlistedChars = std::max(date.unlistedChars, Utf8Chars(row.Date));
      }
    }
  }

  out[ResultsModel::colNo].forms << Utf8(FormOf(IntToStr(n)));
  out[ResultsModel::colTime].forms << Zeros(std::max(DecimalDigits(hours), 2)) + QLatin1Char(':') +
                                          Zeros(std::max(DecimalDigits(minutes), 2)) + QLatin1Char(':') +
                                          Zeros(std::max(DecimalDigits(seconds), 2));
  out[ResultsModel::colClicks].forms << Utf8(FormOf(IntToStr(minClicks))) << Utf8(FormOf(IntToStr(maxClicks)));
  for (std::size_t p = 0; p < Patterns.size(); ++p)
    if (patterns[p]) out[ResultsModel::colPattern].forms << PatternShownName(Patterns[p].Number);
  // "%2u": a single digit is padded with a blank, never wider than a digit.
  out[ResultsModel::colField].forms << Zeros(std::max(DecimalDigits(width), 2)) + QStringLiteral(" x ") +
                                           Zeros(std::max(DecimalDigits(height), 2));
  return out;
}
