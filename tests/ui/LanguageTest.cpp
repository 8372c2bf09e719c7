#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include "Language.h"

namespace {

TEST(LanguageTest, PicksTheFirstDesktopLanguageThatCanBeServed) {
  // With translations for English and Brazilian Portuguese only.
  const QStringList available = {QStringLiteral("en"), QStringLiteral("pt_BR")};
  const struct {
    QStringList desktop;
    const char* expected;
  } cases[] = {
      {{"C"}, "ja"},
      {{"POSIX"}, "ja"},
      {{"C.UTF-8"}, "ja"},
      {{}, "ja"},
      {{"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
      {{"ja_JP.UTF-8"}, "ja"},
      {{"en-US", "en-Latn-US", "en"}, "en"},
      {{"en-GB"}, "en"},
      // No German translation: English, never Japanese.
      {{"de-DE", "de-Latn-DE", "de"}, "en"},
      // LANGUAGE=fr:ja — French has none, Japanese comes next.
      {{"fr", "fr-Latn-FR", "fr-FR", "ja", "ja-Jpan-JP"}, "ja"},
      {{"fr", "de", "en-US"}, "en"},
      // A regional translation serves its region; the language alone does
      // not stand in for it, so plain Portuguese falls to English.
      {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
      {{"pt-PT", "pt"}, "en"},
      {{"de_AT.UTF-8@euro"}, "en"},
      {{"EN"}, "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(PickLanguage(c.desktop, available), QString::fromLatin1(c.expected));
  }
}

TEST(LanguageTest, TheOptionOverridesTheEnvironmentWhichOverridesTheDesktop) {
  const QStringList available = {QStringLiteral("en")};
  const QStringList japaneseDesktop = {QStringLiteral("ja-JP")};
  const QStringList englishDesktop = {QStringLiteral("en-US")};
  const struct {
    const char* option;
    const char* environment;
    QStringList desktop;
    const char* expected;
  } cases[] = {
      {"", "", japaneseDesktop, "ja"},
      {"", "", englishDesktop, "en"},
      {"", "en", japaneseDesktop, "en"},
      {"", "ja", englishDesktop, "ja"},
      {"ja", "en", englishDesktop, "ja"},
      {"en", "ja", japaneseDesktop, "en"},
      {"C", "en", englishDesktop, "ja"},
      // An override without a translation gets English like a desktop would.
      {"de", "", japaneseDesktop, "en"},
      {"", "de", japaneseDesktop, "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + "|" + c.environment + "|" + c.desktop.join(',').toStdString());
    EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.option), QString::fromLatin1(c.environment), c.desktop, available),
              QString::fromLatin1(c.expected));
  }
}

TEST(LanguageTest, EnglishIsBuiltInAndInstallingItTranslatesUntilJapaneseComesBack) {
  EXPECT_TRUE(AvailableTranslations().contains(QStringLiteral("en")));
  EXPECT_FALSE(AvailableTranslations().contains(QStringLiteral("ja")));
  // Each language the game offers is compiled into the executable.
  for (const QString& code : AvailableTranslations())
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/lumo_%1.qm").arg(code))) << code.toStdString();
  InstallTranslation(QStringLiteral("en"));
  EXPECT_EQ(InstalledLanguage(), QStringLiteral("en"));
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "ゲーム(&G)"), QStringLiteral("&Game"));
  InstallTranslation(QStringLiteral("ja"));
  EXPECT_EQ(InstalledLanguage(), QStringLiteral("ja"));
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "ゲーム(&G)"), QStringLiteral("ゲーム(&G)"));
  // A language without a file leaves the source texts.
  InstallTranslation(QStringLiteral("xx"));
  EXPECT_EQ(InstalledLanguage(), QStringLiteral("ja"));
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "ゲーム(&G)"), QStringLiteral("ゲーム(&G)"));
}

TEST(LanguageTest, EachShippedLanguageServesTheDesktopsThatSpeakIt) {
  const struct {
    const char* locale;
    const char* expected;
  } cases[] = {
      {"de_DE.UTF-8", "de"}, {"de_AT.UTF-8", "de"}, {"fr_FR.UTF-8", "fr"}, {"fr_CA.UTF-8", "fr"},
      {"es_ES.UTF-8", "es"}, {"es_MX.UTF-8", "es"}, {"zh_CN.UTF-8", "zh_CN"}, {"ko_KR.UTF-8", "ko"},
      // Traditional Chinese is not the Simplified translation's to serve.
      {"zh_TW.UTF-8", "en"}, {"ja_JP.UTF-8", "ja"}, {"en_GB.UTF-8", "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // As LANG or LUMO_LANG name it, and as Qt lists a desktop in that locale.
    EXPECT_EQ(PickLanguage({QString::fromLatin1(c.locale)}, AvailableTranslations()), QString::fromLatin1(c.expected));
    const QStringList desktop = QLocale(QString::fromLatin1(c.locale)).uiLanguages();
    EXPECT_EQ(PickLanguage(desktop, AvailableTranslations()), QString::fromLatin1(c.expected))
        << desktop.join(QLatin1Char(',')).toStdString();
  }
}

TEST(LanguageTest, ATextALanguageLeavesUnfinishedShowsInEnglish) {
  // The fixture finishes "ゲーム(&G)" only; "スタート(&S)" has an unfinished
  // German text and "解答中" an empty one.
  InstallTranslation(QStringLiteral("de_unfinished"));
  EXPECT_EQ(InstalledLanguage(), QStringLiteral("de_unfinished"));
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "ゲーム(&G)"), QStringLiteral("&Spiel"));
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "スタート(&S)"), QStringLiteral("&Start"));
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "解答中"), QStringLiteral("Solving"));
  // A text the fixture lacks altogether shows in English too.
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "休憩(&P)"), QStringLiteral("&Pause"));
  // Back to Japanese, neither layer is left.
  InstallTranslation(QStringLiteral("ja"));
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "スタート(&S)"), QStringLiteral("スタート(&S)"));
}

}  // namespace
