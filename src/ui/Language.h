// Which language the game speaks, and loading its translation. Japanese is
// the language the texts are written in, so it needs no translation; the
// others come from the .qm files built into the executable.
#pragma once

#include <QString>
#include <QStringList>

// The language the game's own texts are written in.
inline constexpr const char* SourceLanguage = "ja";
// The language for a desktop whose languages have no translation.
inline constexpr const char* FallbackLanguage = "en";

// The first of `uiLanguages` (most wanted first, as BCP 47 tags "de-AT" or
// POSIX names "de_AT.UTF-8") that Japanese or one of `available` (codes
// such as "en" or "pt_BR") can serve: the full tag where a translation has
// it, else its language alone. "C" and "POSIX" get Japanese, as does an
// empty list; languages without a translation get English.
QString PickLanguage(const QStringList& uiLanguages, const QStringList& available);

// The choice in force: `option` (--lang) first, then `environment`
// (LUMO_LANG), then the desktop's languages; an empty text counts as not
// given.
QString ChooseLanguage(const QString& option, const QString& environment, const QStringList& desktopLanguages,
                       const QStringList& available);

// The codes of the translations built into the executable.
QStringList AvailableTranslations();
// The desktop's UI languages; a desktop in the C locale has none but "C",
// whatever LANGUAGE says, as gettext reads it.
QStringList DesktopLanguages();

// Loads the translation of `code` into the running application over the
// English one, replacing those loaded before, so that a text `code` leaves
// unfinished shows in English; Japanese (or any code without a translation)
// removes them. Call again for each new application object.
void InstallTranslation(const QString& code);
// The code last installed; "ja" when none.
QString InstalledLanguage();
