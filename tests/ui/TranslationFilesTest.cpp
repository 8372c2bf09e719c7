#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <map>

#include "JapaneseText.h"
#include "Language.h"

namespace {

struct TMessage {
  QString context;
  QString source;
  QString type;  // the translation's type attribute: empty when finished
  QStringList forms;
  bool numerus = false;
};

// The text of the element the reader is on; lupdate writes a carriage
// return as <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml) {
  QString text;
  const QStringView name = xml.name();
  const QString end = name.toString();
  while (xml.readNext() != QXmlStreamReader::Invalid) {
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
      text += QChar(xml.attributes().value(QLatin1String("value")).toString().mid(1).toUInt(nullptr, 16));
    if (xml.isEndElement() && xml.name() == end) break;
  }
  return text;
}

std::vector<TMessage> ReadTs(const QString& path, QString& language) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QStringView name = xml.name();
    if (name == QLatin1String("TS")) {
      language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == QLatin1String("name")) {
      context = ElementText(xml);
    } else if (name == QLatin1String("message")) {
      messages.push_back({context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
    } else if (name == QLatin1String("source") && !messages.empty()) {
      messages.back().source = ElementText(xml);
    } else if (name == QLatin1String("translation") && !messages.empty()) {
      TMessage& m = messages.back();
      m.type = xml.attributes().value(QLatin1String("type")).toString();
      if (!m.numerus) m.forms << ElementText(xml);
    } else if (name == QLatin1String("numerusform") && !messages.empty()) {
      messages.back().forms << ElementText(xml);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression re(QStringLiteral("%(?:L?n|[1-9])"));
  QSet<QString> found;
  for (const auto& m : re.globalMatch(text)) found.insert(m.captured());
  return found;
}

// Access keys marked with a single "&" ("&&" is a plain ampersand).
int AccessKeys(const QString& text) {
  int n = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    if (!text[i + 1].isSpace()) ++n;
  }
  return n;
}

QString TsFolder() {
  const QString overridden = qEnvironmentVariable("LUMO_TS_DIR");
  return overridden.isEmpty() ? QStringLiteral(LUMO_I18N_DIR) : overridden;
}

// How many plural forms each shipped language has (as lrelease counts
// them): one for the languages that do not inflect for number.
int PluralForms(const QString& language) {
  static const std::map<QString, int> forms = {{QStringLiteral("en"), 2}, {QStringLiteral("de"), 2},
                                               {QStringLiteral("fr"), 2}, {QStringLiteral("es"), 2},
                                               {QStringLiteral("zh_CN"), 1}, {QStringLiteral("ko"), 1}};
  const auto it = forms.find(language);
  return it == forms.end() ? 0 : it->second;
}

// English is every translator's starting point and what shows beneath every
// other language, so it must be finished; the others may leave texts
// unfinished (they show in English), but what they finish must be sound.
TEST(TranslationFilesTest, EnglishIsFinishedAndEveryFinishedTextKeepsPlaceholdersPluralsAndAccessKeys) {
  const QStringList files = QDir(TsFolder()).entryList({QStringLiteral("lumo_*.ts")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  EXPECT_TRUE(files.contains(QStringLiteral("lumo_en.ts")));
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QString language;
    const std::vector<TMessage> messages = ReadTs(QDir(TsFolder()).filePath(name), language);
    EXPECT_EQ(QStringLiteral("lumo_") + language + QStringLiteral(".ts"), name);
    // What the build compiles is what the game offers.
    EXPECT_TRUE(AvailableTranslations().contains(language));
    EXPECT_GT(PluralForms(language), 0) << "give the number of plural forms of " << language.toStdString();
    EXPECT_FALSE(messages.empty());
    const bool english = language == QLatin1String(FallbackLanguage);
    for (const TMessage& m : messages) {
      SCOPED_TRACE((m.context + QStringLiteral(" / ") + m.source).toStdString());
      if (english) {
        EXPECT_TRUE(m.type.isEmpty()) << "translation is " << m.type.toStdString();
      }
      if (!m.type.isEmpty()) continue;  // left out of the build
      ASSERT_FALSE(m.forms.isEmpty());
      if (m.numerus) {
        EXPECT_EQ(m.forms.size(), PluralForms(language));
      }
      for (const QString& form : m.forms) {
        EXPECT_FALSE(form.isEmpty());
        EXPECT_EQ(Placeholders(form), Placeholders(m.source)) << form.toStdString();
        EXPECT_EQ(AccessKeys(form), AccessKeys(m.source)) << form.toStdString();
        EXPECT_EQ(JapaneseLeftIn(form, language), QString()) << form.toStdString();
        // The newer languages write their own quotation marks and the
        // ellipsis character, as their typesetting does.
        if (!english) {
          EXPECT_FALSE(form.contains(QLatin1Char('"'))) << form.toStdString();
          EXPECT_FALSE(form.contains(QStringLiteral("..."))) << form.toStdString();
        }
      }
    }
  }
}

// The README and the package description name the languages in words, which
// the build cannot write for them: they must name each translation there is.
TEST(TranslationFilesTest, TheReadmeAndThePackageDescriptionNameEveryLanguage) {
  const auto read = [](const char* path) {
    QFile file(QDir(QStringLiteral(LUMO_SOURCE_DIR)).filePath(QString::fromLatin1(path)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
  };
  const QString readme = read("README.md");
  const qsizetype section = readme.indexOf(QStringLiteral("### Languages\n"));
  ASSERT_GE(section, 0);
  // Its first paragraph.
  const QString languages = readme.mid(section).section(QStringLiteral("\n\n"), 1, 1).simplified();
  const QString control = read("debian/control");
  const QString description = control.mid(control.indexOf(QStringLiteral("Description:"))).simplified();
  QStringList codes = AvailableTranslations();
  codes << QString::fromLatin1(SourceLanguage);
  for (const QString& code : codes) {
    const QString name = QLocale::languageToString(QLocale(code).language());
    EXPECT_TRUE(languages.contains(name)) << name.toStdString() << " in the README: " << languages.toStdString();
    EXPECT_TRUE(description.contains(name)) << name.toStdString() << " in debian/control";
  }
}

}  // namespace
