#include "PatternText.h"

#include <QCoreApplication>

#include "Results.h"

namespace {

// The store's names, listed here only so that the translation tools find
// them; the text looked up is always the one the store gives.
[[maybe_unused]] constexpr const char* ShortNames[] = {
    //: Short name of the cross pattern (a plus sign), in the results list and the status hint.
    QT_TRANSLATE_NOOP("Pattern", "＋"),
    //: Short name of the diagonal cross pattern.
    QT_TRANSLATE_NOOP("Pattern", "×"),
    //: Short name of the 3 by 3 square pattern.
    QT_TRANSLATE_NOOP("Pattern", "□"),
    //: Short name of the cross without the pressed lamp.
    QT_TRANSLATE_NOOP("Pattern", "＋抜"),
    //: Short name of the diagonal cross without the pressed lamp.
    QT_TRANSLATE_NOOP("Pattern", "×抜"),
    //: Short name of the square without the pressed lamp.
    QT_TRANSLATE_NOOP("Pattern", "□抜"),
};

}  // namespace

QString PatternShownName(int32_t pattern) {
  return QCoreApplication::translate("Pattern", Results::PatternName(pattern).c_str());
}
