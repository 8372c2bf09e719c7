#include "PatternText.h"

#include <QCoreApplication>

#include "Results.h"

// The names are marked for translation in the pattern table.
QString PatternShownName(int32_t pattern) {
  return QCoreApplication::translate("Pattern", Results::PatternName(pattern).c_str());
}
