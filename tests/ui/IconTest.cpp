// The scalable icon must look the same whichever library draws it. Qt (and so
// KDE) draws icons with QtSvg, GNOME with librsvg; the two support different
// parts of SVG, so the file has to keep to what both draw alike. Each
// renderer's 256 px picture is held against the 256 px PNG, which
// tools/drawlamps.cpp rasterises from the same design by sampling, not from
// the SVG.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>

namespace {

const QString IconDir = QStringLiteral(LUMO_ICON_DIR);
constexpr int Size = 256;

QImage RenderWithQt(const QString& svg) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

QImage RenderWithRsvg(const QString& svg) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("icon.png"));
  QProcess rsvg;
  rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QString::number(Size), QStringLiteral("-h"),
                                              QString::number(Size), QStringLiteral("-o"), png, svg});
  if (!rsvg.waitForFinished(30000) || rsvg.exitStatus() != QProcess::NormalExit || rsvg.exitCode() != 0) {
    ADD_FAILURE() << "rsvg-convert (librsvg2-bin) did not run: " << rsvg.errorString().toStdString()
                  << rsvg.readAllStandardError().toStdString();
    return {};
  }
  return QImage(png);
}

struct Difference {
  double meanPerChannel;  // 0..255
  double shareOff;        // pixels with a channel more than 48 off, 0..1
};

// Compared premultiplied, so that a transparent pixel's colour counts for nothing.
Difference Compare(const QImage& a0, const QImage& b0) {
  const QImage a = a0.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const QImage b = b0.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  long long sum = 0;
  long off = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const uchar* p = a.constScanLine(y) + 4 * x;
      const uchar* q = b.constScanLine(y) + 4 * x;
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        const int d = std::abs(p[c] - q[c]);
        sum += d;
        worst = std::max(worst, d);
      }
      if (worst > 48) ++off;
    }
  const double pixels = double(a.width()) * a.height();
  return {double(sum) / (4 * pixels), double(off) / pixels};
}

struct Renderer {
  const char* name;
  std::function<QImage(const QString&)> render;
};

void PrintTo(const Renderer& r, std::ostream* os) { *os << r.name; }

class IconRenderers : public ::testing::TestWithParam<Renderer> {};

// Anti-aliasing differs along the outlines and no more: a shape drawn in the
// wrong place (a highlight spilling past the glass, as an ignored clipPath
// does) moves thousands of pixels by far more than that.
TEST_P(IconRenderers, DrawTheSvgAsThePngShowsIt) {
  const QImage reference(IconDir + QStringLiteral("/lumo-256.png"));
  ASSERT_EQ(reference.size(), QSize(Size, Size));
  const QImage drawn = GetParam().render(IconDir + QStringLiteral("/lumo.svg"));
  ASSERT_EQ(drawn.size(), QSize(Size, Size)) << "the renderer drew nothing";
  const Difference d = Compare(reference, drawn);
  EXPECT_LE(d.meanPerChannel, 1.0);
  EXPECT_LE(d.shareOff, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Both, IconRenderers,
                         ::testing::Values(Renderer{"QtSvg", RenderWithQt}, Renderer{"librsvg", RenderWithRsvg}),
                         [](const ::testing::TestParamInfo<Renderer>& p) { return std::string(p.param.name); });

}  // namespace
