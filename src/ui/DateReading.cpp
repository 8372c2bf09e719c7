#include "DateReading.h"

#include <QLocale>
#include <QStringList>

namespace {

// In the order tried after the system's own: a text both month-first and
// day-first could mean ("05/06/26") is taken as the first form that reads it.
const char* const CommonForms[] = {
    "yyyy/M/d", "yyyy-M-d", "yyyy.M.d",            // Japanese, ISO, Hungarian
    "M/d/yy",   "M/d/yyyy",                         // United States
    "d/M/yy",   "d/M/yyyy",                         // British, French, Spanish
    "d.M.yy",   "d.M.yyyy",                         // German, Russian
    "d-M-yy",   "d-M-yyyy", "yy/M/d", "yy-M-d",     // Dutch, older ones
};

QDate WithCentury(QDate date, const QString& form) {
  if (!date.isValid() || form.contains(QLatin1String("yyyy"))) return date;
  // Qt reads "yy" as 19yy.
  const int yy = date.year() % 100;
  return date.addYears((yy < 70 ? 2000 + yy : 1900 + yy) - date.year());
}

}  // namespace

QDate ReadHistoryDate(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {};
  QStringList forms{QLocale::system().dateFormat(QLocale::ShortFormat), QLocale().dateFormat(QLocale::ShortFormat)};
  for (const char* form : CommonForms) forms << QString::fromLatin1(form);
  for (const QString& form : forms) {
    const QDate date = WithCentury(QDate::fromString(trimmed, form), form);
    if (date.isValid()) return date;
  }
  return {};
}
