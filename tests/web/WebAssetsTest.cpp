// What the web build makes of the desktop's files, checked against the
// desktop's own readers: the lamps as PNG against the BMPs as Qt reads them,
// and the translations as JSON against the compiled catalogue the game loads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs one of web/tools' scripts; whether it succeeded.
bool RunTool(const std::string& script, const std::string& arguments) {
  const std::string command = "python3 '" LUMO_WEB_TOOLS "/" + script + "' " + arguments;
  return std::system(command.c_str()) == 0;
}

std::string Quoted(const QString& path) { return "'" + path.toStdString() + "'"; }

TEST(WebAssets, EveryLampImageIsTheBmpPixelForPixel) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::vector<std::pair<QString, QString>> images;
  std::string arguments;
  for (const char* lamp : {"LUMO_ON", "LUMO_OFF", "LUMO_ON_ANS", "LUMO_OFF_ANS"}) {
    for (const char* scale : {"", "@2x", "@3x"}) {
      const QString name = QLatin1String(lamp) + QLatin1String(scale);
      images.emplace_back(QStringLiteral(LUMO_RES_DIR "/") + name + ".bmp", dir.filePath(name + ".png"));
      arguments += Quoted(images.back().first) + " " + Quoted(images.back().second) + " ";
    }
  }
  ASSERT_TRUE(RunTool("bmp_to_png.py", arguments));
  for (const auto& [bmp, png] : images) {
    SCOPED_TRACE(png.toStdString());
    const QImage want(bmp), got(png);
    ASSERT_FALSE(want.isNull());
    ASSERT_FALSE(got.isNull()) << "not a PNG Qt can read";
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), want.convertToFormat(QImage::Format_RGB32));
  }
}

// en.json says what the game's own English catalogue says, for every text,
// the plural forms included; ja.json gives back the sources.
TEST(WebAssets, TheTranslationsAsJsonAreTheGamesCatalogue) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ts = QStringLiteral(LUMO_I18N_DIR "/lumo_en.ts");
  ASSERT_TRUE(RunTool("ts_to_json.py", Quoted(ts) + " " + Quoted(dir.filePath("en.json"))));
  ASSERT_TRUE(RunTool("ts_to_json.py", Quoted(ts) + " " + Quoted(dir.filePath("ja.json")) + " --source"));
  const auto read = [&](const char* name) {
    QFile f(dir.filePath(QLatin1String(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
  };
  const QJsonObject en = read("en.json"), ja = read("ja.json");

  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/lumo_en.qm")));
  int texts = 0, plurals = 0;
  for (auto context = en.begin(); context != en.end(); ++context) {
    const QByteArray contextName = context.key().toUtf8();
    const QJsonObject messages = context.value().toObject();
    for (auto m = messages.begin(); m != messages.end(); ++m) {
      const QByteArray source = m.key().toUtf8();
      SCOPED_TRACE(contextName.toStdString() + ": " + source.toStdString());
      if (m.value().isArray()) {
        const QJsonArray forms = m.value().toArray();
        ASSERT_EQ(forms.size(), 2);  // English: one, other
        EXPECT_EQ(english.translate(contextName, source, nullptr, 1), forms[0].toString());
        EXPECT_EQ(english.translate(contextName, source, nullptr, 2), forms[1].toString());
        ++plurals;
      } else {
        EXPECT_EQ(english.translate(contextName, source), m.value().toString());
      }
      ++texts;
      const QJsonValue same = ja.value(context.key()).toObject().value(m.key());
      EXPECT_EQ(same.isArray() ? same.toArray().at(0).toString() : same.toString(), m.key());
    }
  }
  // The English translation is complete, so every text is there: as many as
  // the file has messages.
  QFile file(ts);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(texts, file.readAll().count("<message"));
  EXPECT_GT(plurals, 0);
  EXPECT_EQ(en.value("MainWindow").toObject().value(QStringLiteral("待機中")).toString(), QStringLiteral("Ready"));
}

// The list of the site's files names each with its hash, and its version
// changes when a file does.
TEST(WebAssets, TheSiteListNamesEveryFileWithItsHash) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(dir.filePath(path)).path());
    QFile f(dir.filePath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write("index.html", "abc");
  write("images/a.png", "");
  const auto list = [&] {
    EXPECT_TRUE(RunTool("site_files.py", Quoted(dir.path())));
    QFile f(dir.filePath("site-files.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
  };
  const QJsonObject first = list();
  const QJsonArray files = first.value("files").toArray();
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(files[0].toObject().value("path").toString(), "images/a.png");
  // SHA-256 of no bytes and of "abc", as published for the algorithm.
  EXPECT_EQ(files[0].toObject().value("sha256").toString(),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(files[1].toObject().value("path").toString(), "index.html");
  EXPECT_EQ(files[1].toObject().value("sha256").toString(),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(first.value("version").toString().size(), 16);
  EXPECT_EQ(list().value("version"), first.value("version"));  // the list leaves itself out
  write("index.html", "abd");
  EXPECT_NE(list().value("version"), first.value("version"));
}

}  // namespace
