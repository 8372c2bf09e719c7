#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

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

TEST(TranslationFilesTest, EveryShippedTranslationIsFinishedAndKeepsPlaceholdersAndAccessKeys) {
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
    EXPECT_FALSE(messages.empty());
    for (const TMessage& m : messages) {
      SCOPED_TRACE((m.context + QStringLiteral(" / ") + m.source).toStdString());
      EXPECT_TRUE(m.type.isEmpty()) << "translation is " << m.type.toStdString();
      ASSERT_FALSE(m.forms.isEmpty());
      for (const QString& form : m.forms) {
        EXPECT_FALSE(form.isEmpty());
        EXPECT_EQ(Placeholders(form), Placeholders(m.source)) << form.toStdString();
        EXPECT_EQ(AccessKeys(form), AccessKeys(m.source)) << form.toStdString();
        if (language != QLatin1String(SourceLanguage)) {
          EXPECT_EQ(JapaneseIn(form), QString()) << form.toStdString();
        }
      }
    }
  }
}

}  // namespace
