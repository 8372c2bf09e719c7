#include "Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include "TextCatalog.h"

namespace {

constexpr const char* TranslationFolder = ":/i18n";

// "de_AT.UTF-8@euro" and "de-AT" alike become "de-at".
QString Normalized(QString tag) {
  // A plain search: a regular expression here would load and set up its
  // engine at every start for one character class.
  for (qsizetype i = 0; i < tag.size(); ++i)
    if (tag[i] == QLatin1Char('.') || tag[i] == QLatin1Char('@')) {
      tag.truncate(i);
      break;
    }
  return tag.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

// English lies beneath every other language: a text that language has not
// finished (the build leaves unfinished ones out of its .qm) falls through
// to English, never to the Japanese source.
QTranslator& EnglishTranslator() {
  static QTranslator translator;
  return translator;
}

// The chosen language over English; Qt asks the last installed first.
QTranslator& Translator() {
  static QTranslator translator;
  return translator;
}

// The file layer's texts (its failure messages) come through the same translation.
std::string TranslateFileText(const char* context, const char* sourceText) {
  return QCoreApplication::translate(context, sourceText).toStdString();
}

QString& Installed() {
  static QString code = QString::fromLatin1(SourceLanguage);
  return code;
}

}  // namespace

QString PickLanguage(const QStringList& uiLanguages, const QStringList& available) {
  const QString source = QString::fromLatin1(SourceLanguage);
  if (uiLanguages.isEmpty()) return source;
  for (const QString& wanted : uiLanguages) {
    const QString tag = Normalized(wanted);
    if (tag == QLatin1String("c") || tag == QLatin1String("posix")) return source;
    const QString language = tag.section(QLatin1Char('-'), 0, 0);
    if (language == source) return source;
    // A translation for the region ("pt_BR") serves its tag first; then one
    // for the language alone.
    for (const QString& code : available)
      if (Normalized(code) == tag) return code;
    for (const QString& code : available)
      if (Normalized(code) == language) return code;
  }
  return QString::fromLatin1(FallbackLanguage);
}

QString ChooseLanguage(const QString& option, const QString& environment, const QStringList& desktopLanguages,
                       const QStringList& available) {
  if (!option.isEmpty()) return PickLanguage({option}, available);
  if (!environment.isEmpty()) return PickLanguage({environment}, available);
  return PickLanguage(desktopLanguages, available);
}

QStringList AvailableTranslations() {
  QStringList codes;
  for (const char* code : {LUMO_TRANSLATION_CODES}) codes << QString::fromLatin1(code);
  return codes;
}

QStringList DesktopLanguages() {
  const QLocale system = QLocale::system();
  if (system.language() == QLocale::C) return {QStringLiteral("C")};
  return system.uiLanguages();
}

void InstallTranslation(const QString& code) {
  SetTextTranslator(&TranslateFileText);
  QCoreApplication::removeTranslator(&Translator());
  QCoreApplication::removeTranslator(&EnglishTranslator());
  Installed() = QString::fromLatin1(SourceLanguage);
  if (code == QLatin1String(SourceLanguage)) return;
  const QString folder = QString::fromLatin1(TranslationFolder);
  const QString english = QString::fromLatin1(FallbackLanguage);
  if (!QFile::exists(folder + QStringLiteral("/lumo_") + code + QStringLiteral(".qm"))) return;
  if (!EnglishTranslator().load(QStringLiteral("lumo_") + english, folder)) return;
  QCoreApplication::installTranslator(&EnglishTranslator());
  Installed() = english;
  if (code == english) return;
  if (!Translator().load(QStringLiteral("lumo_") + code, folder)) return;
  QCoreApplication::installTranslator(&Translator());
  Installed() = code;
}

QString InstalledLanguage() { return Installed(); }
