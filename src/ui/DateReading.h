// Reading the date texts of the results history. Each row's date is the
// short date of the system that won it, so one history can hold several
// locales' forms ("12/16/26", "16.12.26", "2026/12/16").
#pragma once

#include <QDate>
#include <QString>

// The day `text` means: read by the system's own short date format first,
// then by the short forms of the common locales (year first, month first,
// day first with slashes, dots or dashes). Two-digit years are 2000 to 2069,
// or 1970 to 1999. An invalid date when no form reads it.
QDate ReadHistoryDate(const QString& text);
