#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <initializer_list>

namespace {

// fonts-wine keeps its Tahoma in Wine's own folder, out of fontconfig's
// sight, so the game registers it for itself, once.
void RegisterWineTahoma() {
  static const bool registered = [] {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return true;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
      const QString path = QString::fromLatin1(file);
      if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    return true;
  }();
  (void)registered;
}

// The first of `wanted` that the font database holds, as it spells it; all
// of them, for Qt and fontconfig to choose from, when none is there.
QStringList InstalledFamily(std::initializer_list<const char*> wanted) {
  // Looked up in the list of families Qt has read anyway: asking for a
  // family by name (QFontDatabase::hasFamily) would ask fontconfig first.
  const QStringList installed = QFontDatabase::families();
  QStringList all;
  for (const char* name : wanted) {
    const QString family = QString::fromUtf8(name);
    for (const QString& have : installed)
      if (have.compare(family, Qt::CaseInsensitive) == 0) return {have};
    all << family;
  }
  return all;
}

}  // namespace

QFont TahomaFont() {
  static const QStringList families = [] {
    RegisterWineTahoma();
    return InstalledFamily({"Tahoma", "DejaVu Sans"});
  }();
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

QFont GothicFont(int pixelSize) {
  static const QStringList families = InstalledFamily({"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic"});
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  return font;
}
