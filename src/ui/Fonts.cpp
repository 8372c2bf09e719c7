#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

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

}  // namespace

QFont TahomaFont() {
  RegisterWineTahoma();
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}
