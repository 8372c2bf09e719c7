#include "PatternText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "Patterns.h"

#include "Results.h"

// The names are marked for translation in the pattern table.
QString PatternShownName(int32_t pattern) {
  return QCoreApplication::translate("Pattern", Results::PatternName(pattern).c_str());
}

QString PatternSpokenName(int32_t pattern) {
  QString caption = QCoreApplication::translate("MainWindow", PatternOrFirst(pattern).MenuCaption);
  // "(&1)" after the words, "&1 " before them (an accelerator of its own), or
  // a lone "&" before a letter of them.
  static const QRegularExpression trailing(QStringLiteral("\\s*\\(&[^)]\\)$"));
  static const QRegularExpression leading(QStringLiteral("^&\\d\\s+"));
  caption.remove(trailing);
  caption.remove(leading);
  caption.remove(QLatin1Char('&'));
  return caption.trimmed();
}
