// The press patterns, one row each: everything the game knows of a pattern.
// The menu, the results list, the status hint, the help window and the tests
// all read these rows; adding a pattern is adding a row here and its names in
// the translations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "Pattern.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace PatternOffsets {
inline constexpr TOffset Cross[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
inline constexpr TOffset Diagonal[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
inline constexpr TOffset Square[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
}  // namespace PatternOffsets

// In menu order; the first is the default and stands in for any number the
// table does not have.
inline constexpr TPattern PatternTable[] = {
    {1, "cross", true, PatternOffsets::Cross,
     //: Short name of the cross pattern (a plus sign), in the results list and the status hint.
     QT_TRANSLATE_NOOP("Pattern", "＋"), QT_TRANSLATE_NOOP("MainWindow", "十字(&1)"),
     QT_TRANSLATE_NOOP("HelpWindow", "十字: 押したランプと、その上下左右のランプ。")},
    {2, "diagonal", true, PatternOffsets::Diagonal,
     //: Short name of the diagonal cross pattern.
     QT_TRANSLATE_NOOP("Pattern", "×"), QT_TRANSLATE_NOOP("MainWindow", "×字(&2)"),
     QT_TRANSLATE_NOOP("HelpWindow", "×字: 押したランプと、その斜めの四つのランプ。")},
    {3, "square", true, PatternOffsets::Square,
     //: Short name of the 3 by 3 square pattern.
     QT_TRANSLATE_NOOP("Pattern", "□"), QT_TRANSLATE_NOOP("MainWindow", "□字(&3)"),
     QT_TRANSLATE_NOOP("HelpWindow", "□字: 押したランプと、それを囲む八つのランプ。")},
    {4, "hollow cross", false, PatternOffsets::Cross,
     //: Short name of the cross without the pressed lamp.
     QT_TRANSLATE_NOOP("Pattern", "＋抜"), QT_TRANSLATE_NOOP("MainWindow", "十字中抜き(&4)"),
     QT_TRANSLATE_NOOP("HelpWindow", "十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。")},
    {5, "hollow diagonal", false, PatternOffsets::Diagonal,
     //: Short name of the diagonal cross without the pressed lamp.
     QT_TRANSLATE_NOOP("Pattern", "×抜"), QT_TRANSLATE_NOOP("MainWindow", "×字中抜き(&5)"),
     QT_TRANSLATE_NOOP("HelpWindow", "×字中抜き: 斜めの四つのランプ。押したランプ自体は変わりません。")},
    {6, "hollow square", false, PatternOffsets::Square,
     //: Short name of the square without the pressed lamp.
     QT_TRANSLATE_NOOP("Pattern", "□抜"), QT_TRANSLATE_NOOP("MainWindow", "□字中抜き(&6)"),
     QT_TRANSLATE_NOOP("HelpWindow", "□字中抜き: まわりの八つのランプ。押したランプ自体は変わりません。")},
};

inline constexpr std::span<const TPattern> Patterns{PatternTable};

// No row may toggle more lamps than a press can report.
static_assert([] {
  for (const TPattern& p : PatternTable)
    if (p.Neighbours.size() + (p.TogglesPressed ? 1 : 0) > static_cast<std::size_t>(MaxToggledLamps)) return false;
  return true;
}());

// The row with this file number, or null.
const TPattern* FindPattern(int32_t number);

// The row with this file number, or the first row for a number the table does
// not have.
const TPattern& PatternOrFirst(int32_t number);
