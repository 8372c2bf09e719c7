// Draws Lumo's lamp images and application icon, pixel by pixel.
// Rerun after changing the drawing:
//   g++ -std=c++20 -O2 tools/drawlamps.cpp -lz -o /tmp/drawlamps && /tmp/drawlamps res
// The build also makes it (target drawlamps) and a test checks that res/
// holds exactly what it draws.
//
// Output is byte-for-byte deterministic so regenerating never produces a
// spurious diff in res/.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

using Rgb = std::uint32_t; // 0xRRGGBB

// Glass colours, lightest first: highlight, three shades, body, then the
// two rim colours (the second-darkest, then the darkest).
struct Glass {
    std::array<Rgb, 7> c;
    Rgb highlight() const { return c[0]; }
    Rgb shade(int i) const { return c[i]; } // 1..3
    Rgb body() const { return c[4]; }
    Rgb rim() const { return c[5]; }
    Rgb darkest() const { return c[6]; }
};

constexpr Glass blueGlass{{0xD4E3FF, 0xB1C7FF, 0x8EABFF, 0x6B8FFF, 0x4873FF, 0x0055FF, 0x003DB9}};
constexpr Glass orangeGlass{{0xFFF0D4, 0xFFE2B1, 0xFFD48E, 0xFFC66B, 0xFFB848, 0xFFAA00, 0xB97A00}};

// The screw base is brass whatever the lamp's state, so it lives outside Glass.
constexpr std::array<Rgb, 3> threadLight{0xFFFF25, 0xFEFE00, 0xDCDC00};
constexpr std::array<Rgb, 3> threadDark{0xB9B900, 0x969600, 0x737300};
constexpr Rgb baseEdge = 0x505000;

// Where the bulb sits in a square image. The glass is the ellipse inscribed
// in [glassLeft, glassRight] x [glassTop, glassBottom]; the neck is one row
// directly below it, and the base fills the rows after that. `scale` is how
// many pixels each of those rows and columns spans (see scaled()).
struct Layout {
    int size;
    int glassLeft, glassRight, glassTop, glassBottom;
    int neckLeft, neckRight;
    int baseLeft, baseRight, baseBottom;
    int scale = 1;
    int neckRow() const { return glassBottom + 1; }
    int neckBottom() const { return glassBottom + scale; }
    int baseTop() const { return glassBottom + 1 + scale; }
};

constexpr Layout cellLayout{36, 12, 23, 8, 18, 16, 19, 15, 20, 27};
constexpr Layout icon32Layout{32, 7, 24, 2, 18, 13, 18, 12, 19, 29};
constexpr Layout icon16Layout{16, 3, 12, 1, 9, 6, 9, 6, 9, 14};

// The same bulb for a screen with `s` device pixels per pixel: every edge of
// the layout moves to s times its place, so the shapes keep their geometry,
// and drawLamp then rasterises them afresh at that resolution. A pixel-
// doubled image would keep the staircase edges of the small one.
constexpr Layout scaled(const Layout &l, int s)
{
    const auto first = [s](int v) { return v * s; };
    const auto last = [s](int v) { return (v + 1) * s - 1; };
    return {l.size * s,
            first(l.glassLeft), last(l.glassRight), first(l.glassTop), last(l.glassBottom),
            first(l.neckLeft), last(l.neckRight),
            first(l.baseLeft), last(l.baseRight), last(l.baseBottom),
            s};
}

struct Image {
    int size;
    std::vector<Rgb> px;
    std::vector<bool> bulb; // every pixel that is not background
    Rgb &at(int x, int y) { return px[y * size + x]; }
};

// The glass ellipse in coordinates where its rim is at distance 1 from the
// centre, sampled at pixel centres.
struct Normalized {
    double x, y;
};

static Normalized normalized(const Layout &l, int x, int y)
{
    const double rx = (l.glassRight - l.glassLeft + 1) / 2.0;
    const double ry = (l.glassBottom - l.glassTop + 1) / 2.0;
    return {(x + 0.5 - l.glassLeft - rx) / rx, (y + 0.5 - l.glassTop - ry) / ry};
}

static bool inGlass(const Layout &l, int x, int y)
{
    const auto [nx, ny] = normalized(l, x, y);
    // Slightly generous: a strict test clips the ends of the top and bottom
    // rows and the disc then looks pinched rather than round.
    return nx * nx + ny * ny <= 1.05;
}

// 0 outside the glass, 1 on its outline, 2 just inside that, 3 deeper.
// Drives the rim so it stays one or two pixels wide however the ellipse
// rasterises; at a larger scale each of those bands is `scale` pixels wide.
static std::vector<int> glassDepth(const Layout &l)
{
    const int n = l.size;
    const int rings = 2 * l.scale;
    const int deep = rings + 1;
    std::vector<int> depth(n * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            depth[y * n + x] = inGlass(l, x, y) ? deep : 0;
    for (int ring = 1; ring <= rings; ++ring)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                for (int dy = -1; dy <= 1 && depth[y * n + x] == deep; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        const bool off = xx < 0 || yy < 0 || xx >= n || yy >= n;
                        if (off || depth[yy * n + xx] == ring - 1)
                            depth[y * n + x] = ring;
                    }
    for (int &d : depth)
        d = d == deep ? 3 : (d + l.scale - 1) / l.scale;
    return depth;
}

static Image drawLamp(const Layout &l, const Glass &g, Rgb background)
{
    Image img{l.size, std::vector<Rgb>(l.size * l.size, background),
              std::vector<bool>(l.size * l.size, false)};
    const auto depth = glassDepth(l);

    for (int y = 0; y < l.size; ++y)
        for (int x = 0; x < l.size; ++x) {
            const int d = depth[y * l.size + x];
            if (d == 0)
                continue;
            const auto [nx, ny] = normalized(l, x, y);
            // How far toward the lower right, away from the light.
            const double away = (nx + ny) / std::sqrt(2.0);
            // Distance from the highlight spot, in units of the radius.
            const double s = std::hypot(nx + 0.38, ny + 0.40);
            Rgb c;
            if (d == 1 && away > 0.15)
                c = g.darkest();
            else if ((d == 1 && away > -0.35) || (d == 2 && away > 0.3))
                c = g.rim();
            else if (s < 0.17)
                c = g.highlight();
            else if (s < 0.34)
                c = g.shade(1);
            else if (s < 0.52)
                c = g.shade(2);
            else if (s < 0.72)
                c = g.shade(3);
            else
                c = g.body();
            img.at(x, y) = c;
            img.bulb[y * l.size + x] = true;
        }

    for (int y = l.neckRow(); y <= l.neckBottom(); ++y)
        for (int x = l.neckLeft; x <= l.neckRight; ++x) {
            img.at(x, y) = g.darkest();
            img.bulb[y * l.size + x] = true;
        }

    // Threads alternate light/dark row by row; within a row the brass is
    // lit from the left like the glass, and the right column is its shadow.
    const int edge = l.baseRight - l.scale + 1; // first column of the shadow
    const int lit = edge - l.baseLeft;           // columns left of the edge
    for (int y = l.baseTop(); y <= l.baseBottom; ++y) {
        const auto &thread = (y - l.baseTop()) / l.scale % 2 == 0 ? threadLight : threadDark;
        for (int x = l.baseLeft; x <= l.baseRight; ++x) {
            img.at(x, y) = x >= edge ? baseEdge : thread[(x - l.baseLeft) * 3 / lit];
            img.bulb[y * l.size + x] = true;
        }
    }
    return img;
}

// A highlighted cell keeps the bulb untouched and swaps only the background.
// Decided by the bulb mask, not by colour: the lightest glass shade equals
// the other state's background and must survive.
static Image withBackground(Image img, Rgb background)
{
    for (std::size_t i = 0; i < img.px.size(); ++i)
        if (!img.bulb[i])
            img.px[i] = background;
    return img;
}

// Palette holds exactly the colours the image uses, in a fixed order, so the
// bytes never depend on anything but the drawing. The rest stays black.
struct Indexed {
    std::array<Rgb, 256> palette{};
    std::vector<std::uint8_t> index;
};

static Indexed toIndexed(const Image &img)
{
    Indexed out;
    int used = 0;
    for (Rgb c : img.px) {
        int i = 0;
        while (i < used && out.palette[i] != c)
            ++i;
        if (i == used)
            out.palette[used++] = c;
        out.index.push_back(static_cast<std::uint8_t>(i));
    }
    return out;
}

struct Bytes {
    std::string s;
    void u8(unsigned v) { s.push_back(static_cast<char>(v & 0xFF)); }
    void u16(unsigned v) { u8(v); u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v); u16(v >> 16); }
};

static int stride(int bytesPerRow) { return (bytesPerRow + 3) & ~3; }

// Palette index that stays black in every image: icons put it under the
// transparent part of their AND mask, as Windows expects.
constexpr int transparentIndex = 255;

// BITMAPINFOHEADER + 256-entry palette + bottom-up 8-bit rows. An icon entry
// passes the bulb as its opaque area: the header then counts the image twice
// as high and a 1-bit AND mask follows the pixels.
static void infoAndPixels(Bytes &b, const Image &img, const std::vector<bool> *opaque)
{
    const Indexed im = toIndexed(img);
    const int n = img.size;
    const bool withMask = opaque != nullptr;
    const auto clear = [&](int x, int y) { return withMask && !(*opaque)[y * n + x]; };
    const int maskStride = stride((n + 7) / 8);
    const std::uint32_t imageSize = stride(n) * n + (withMask ? maskStride * n : 0);
    b.u32(40); // header size
    b.u32(n);
    b.u32(withMask ? 2 * n : n); // positive: rows run bottom-up
    b.u16(1); // planes
    b.u16(8); // bits per pixel
    b.u32(0); // uncompressed
    b.u32(imageSize);
    b.u32(2835); // 72 dpi
    b.u32(2835);
    b.u32(256); // colours in the table
    b.u32(0);
    for (Rgb c : im.palette)
        b.u32(c); // little-endian 0x00RRGGBB is exactly B, G, R, 0
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x)
            b.u8(clear(x, y) ? transparentIndex : im.index[y * n + x]);
        for (int p = n; p < stride(n); ++p)
            b.u8(0);
    }
    if (!withMask)
        return;
    for (int y = n - 1; y >= 0; --y)
        for (int byte = 0; byte < maskStride; ++byte) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                if (x < n && clear(x, y))
                    bits |= 0x80u >> bit;
            }
            b.u8(bits);
        }
}

static bool save(const std::string &path, const std::string &data)
{
    std::ofstream f(path, std::ios::binary);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!f)
        std::fprintf(stderr, "drawlamps: cannot write %s\n", path.c_str());
    return static_cast<bool>(f);
}

static bool writeBmp(const std::string &path, const Image &img)
{
    Bytes body;
    infoAndPixels(body, img, nullptr);
    Bytes b{"BM"};
    b.u32(static_cast<std::uint32_t>(14 + body.s.size()));
    b.u32(0);
    b.u32(14 + 40 + 256 * 4);
    return save(path, b.s + body.s);
}

// The icon is transparent around the bulb. Decided by the bulb mask: the lit
// glass's highlight has the background's colour and must stay opaque.
static bool writeIco(const std::string &path, const std::vector<Image> &sizes)
{
    std::vector<std::string> entries;
    for (const Image &img : sizes) {
        Bytes e;
        infoAndPixels(e, img, &img.bulb);
        entries.push_back(e.s);
    }
    Bytes b;
    b.u16(0);
    b.u16(1); // an icon, not a cursor
    b.u16(static_cast<unsigned>(sizes.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        b.u8(static_cast<unsigned>(sizes[i].size));
        b.u8(static_cast<unsigned>(sizes[i].size));
        b.u8(0); // 0 means 256 colours
        b.u8(0);
        b.u16(1);
        b.u16(8);
        const auto bytes = static_cast<std::uint32_t>(entries[i].size());
        b.u32(bytes);
        b.u32(offset);
        offset += bytes;
    }
    for (const auto &e : entries)
        b.s += e;
    return save(path, b.s);
}

// ---- The icon for the desktop: PNG at the theme's sizes, and SVG ----

// The bulb's own pixels, and transparency everywhere else. Decided by the
// bulb mask for the same reason as in the .ico.
struct Rgba {
    int size;
    std::vector<std::uint8_t> px; // R, G, B, A per pixel, rows top-down
};

static Rgba withAlpha(const Image &img)
{
    Rgba out{img.size, {}};
    for (std::size_t i = 0; i < img.px.size(); ++i) {
        const Rgb c = img.px[i];
        const bool opaque = img.bulb[i];
        out.px.insert(out.px.end(), {static_cast<std::uint8_t>(opaque ? c >> 16 : 0),
                                     static_cast<std::uint8_t>(opaque ? c >> 8 : 0),
                                     static_cast<std::uint8_t>(opaque ? c : 0),
                                     static_cast<std::uint8_t>(opaque ? 255 : 0)});
    }
    return out;
}

// The 32-px icon's design as shapes rather than pixels, in that icon's
// coordinates (0..32). The glass is the ellipse drawLamp rasterises (with
// the same slight generosity), its rings are one design pixel wide each, and
// the neck and base are the same rectangles. A point off the bulb gives
// nothing.
static bool iconDesignAt(double u, double v, Rgb &out)
{
    const Layout &l = icon32Layout;
    const Glass &g = orangeGlass;
    const double rx = (l.glassRight - l.glassLeft + 1) / 2.0;
    const double ry = (l.glassBottom - l.glassTop + 1) / 2.0;
    const double nx = (u - l.glassLeft - rx) / rx;
    const double ny = (v - l.glassTop - ry) / ry;
    const double r2 = nx * nx + ny * ny;
    if (r2 <= 1.05) {
        const double r = std::sqrt(r2);
        // Distance in from the outline, in design pixels, along the radius.
        const double outline = std::sqrt(1.05);
        const double radius = r > 0 ? std::hypot(rx * nx / r, ry * ny / r) : std::min(rx, ry);
        const double in = (outline - r) * radius;
        const int d = in < 1 ? 1 : in < 2 ? 2 : 3;
        const double away = (nx + ny) / std::sqrt(2.0);
        const double s = std::hypot(nx + 0.38, ny + 0.40);
        if (d == 1 && away > 0.15)
            out = g.darkest();
        else if ((d == 1 && away > -0.35) || (d == 2 && away > 0.3))
            out = g.rim();
        else if (s < 0.17)
            out = g.highlight();
        else if (s < 0.34)
            out = g.shade(1);
        else if (s < 0.52)
            out = g.shade(2);
        else if (s < 0.72)
            out = g.shade(3);
        else
            out = g.body();
        return true;
    }
    const int x = static_cast<int>(std::floor(u));
    const int y = static_cast<int>(std::floor(v));
    if (y == l.neckRow() && x >= l.neckLeft && x <= l.neckRight) {
        out = g.darkest();
        return true;
    }
    if (y >= l.baseTop() && y <= l.baseBottom && x >= l.baseLeft && x <= l.baseRight) {
        const auto &thread = (y - l.baseTop()) % 2 == 0 ? threadLight : threadDark;
        const int lit = l.baseRight - l.baseLeft;
        out = x == l.baseRight ? baseEdge : thread[(x - l.baseLeft) * 3 / lit];
        return true;
    }
    return false;
}

// The design at `size` px, each pixel the average of an 8 x 8 grid of
// samples: the outline is smooth and its edge pixels partly transparent.
static Rgba drawIconScaled(int size)
{
    constexpr int k = 8;
    Rgba out{size, {}};
    const double unit = 32.0 / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            long r = 0, g = 0, b = 0;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    Rgb c;
                    if (!iconDesignAt((x + (i + 0.5) / k) * unit, (y + (j + 0.5) / k) * unit, c))
                        continue;
                    ++hits;
                    r += c >> 16;
                    g += (c >> 8) & 0xFF;
                    b += c & 0xFF;
                }
            const auto avg = [&](long sum) {
                return static_cast<std::uint8_t>(hits ? (sum + hits / 2) / hits : 0);
            };
            out.px.insert(out.px.end(),
                          {avg(r), avg(g), avg(b), static_cast<std::uint8_t>((hits * 255 + k * k / 2) / (k * k))});
        }
    return out;
}

struct BigEndian {
    std::string s;
    void u8(unsigned v) { s.push_back(static_cast<char>(v & 0xFF)); }
    void u32(std::uint32_t v) { u8(v >> 24); u8(v >> 16); u8(v >> 8); u8(v); }
};

static void pngChunk(BigEndian &b, const char *type, const std::string &data)
{
    b.u32(static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    b.s += typed;
    b.u32(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef *>(typed.data()), static_cast<uInt>(typed.size()))));
}

// 8-bit RGBA, no filtering, zlib at its best level: byte-for-byte the same on
// every run with the same zlib.
static bool writePng(const std::string &path, const Rgba &img)
{
    std::string raw;
    const auto row = static_cast<std::size_t>(img.size) * 4;
    for (int y = 0; y < img.size; ++y) {
        raw.push_back(0); // filter: none
        raw.append(reinterpret_cast<const char *>(img.px.data()) + y * row, row);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(raw.data()), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        std::fprintf(stderr, "drawlamps: cannot compress %s\n", path.c_str());
        return false;
    }
    packed.resize(packedSize);

    BigEndian header;
    header.u32(static_cast<std::uint32_t>(img.size));
    header.u32(static_cast<std::uint32_t>(img.size));
    header.u8(8); // bits per channel
    header.u8(6); // RGBA
    header.u8(0); // deflate
    header.u8(0); // adaptive filtering (each row says none)
    header.u8(0); // not interlaced
    BigEndian b{"\x89PNG\r\n\x1A\n"};
    pngChunk(b, "IHDR", header.s);
    pngChunk(b, "IDAT", packed);
    pngChunk(b, "IEND", "");
    return save(path, b.s);
}

static std::string hex(Rgb c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c));
    return buf;
}

static std::string num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// The same shapes as iconDesignAt, as SVG in the 32-px icon's coordinates.
// Painted back to front: glass body, highlight spots, rim, darkest rim, then
// neck and base. Every shape is cut to its final outline here, from ellipse
// arcs and straight lines, rather than left to a clipPath: renderers that
// ignore clipping (Debian 12's QtSvg among them) would let the highlight
// spill over the bulb's edge.
static std::string iconSvg()
{
    const Layout &l = icon32Layout;
    const Glass &g = orangeGlass;
    const double rx = (l.glassRight - l.glassLeft + 1) / 2.0;
    const double ry = (l.glassBottom - l.glassTop + 1) / 2.0;
    const double cx = l.glassLeft + rx, cy = l.glassTop + ry;
    const double grow = std::sqrt(1.05);
    const double pi = std::acos(-1.0);
    const auto point = [](double x, double y) { return num(x) + " " + num(y); };
    const auto ellipse = [&](double ex, double ey, double erx, double ery, Rgb c) {
        return "<ellipse cx=\"" + num(ex) + "\" cy=\"" + num(ey) + "\" rx=\"" + num(erx) + "\" ry=\"" +
               num(ery) + "\" fill=\"" + hex(c) + "\"/>\n";
    };
    const auto path = [](const std::string &d, Rgb c) {
        return "<path fill=\"" + hex(c) + "\" d=\"" + d + "\"/>\n";
    };
    // An arc of the axis-aligned ellipse (ex, ey, a, b) from parameter angle
    // t0 by dt (positive: the way the angle grows, clockwise on screen), as
    // the SVG arc command that ends it.
    const auto arc = [&](double ex, double ey, double a, double b, double t0, double dt) {
        const double t1 = t0 + dt;
        return "A" + num(a) + " " + num(b) + " 0 " + (std::abs(dt) > pi ? "1" : "0") + " " + (dt > 0 ? "1" : "0") +
               " " + point(ex + a * std::cos(t1), ey + b * std::sin(t1));
    };

    // Highlight spot i is a circle in the glass's normalised coordinates, as
    // the glass itself is; what lies inside both is a lens of two arcs.
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    s += ellipse(cx, cy, rx * grow, ry * grow, g.body());
    const double hx = -0.38, hy = -0.40; // the spots' centre, normalised
    const double radii[] = {0.72, 0.52, 0.34, 0.17};
    for (int i = 0; i < 4; ++i) {
        const double r = radii[i];
        const double d = std::hypot(hx, hy);
        const Rgb c = g.c[3 - i];
        if (d + r <= grow) {
            s += ellipse(cx + hx * rx, cy + hy * ry, r * rx, r * ry, c);
            continue;
        }
        // Where the two circles cross, then each arc that lies inside the other.
        const double along = (d * d + grow * grow - r * r) / (2 * d);
        const double across = std::sqrt(grow * grow - along * along);
        const double ux = hx / d, uy = hy / d;
        const double p1x = along * ux - across * uy, p1y = along * uy + across * ux;
        const double p2x = along * ux + across * uy, p2y = along * uy - across * ux;
        const auto inside = [](double x, double y, double ox, double oy, double rad) {
            return std::hypot(x - ox, y - oy) < rad;
        };
        // From angle a0 to a1 on the circle (ox, oy, rad), the way whose
        // middle lies inside the circle (kx, ky, krad).
        const auto within = [&](double ox, double oy, double rad, double a0, double a1, double kx, double ky,
                                double krad) {
            double dt = std::fmod(a1 - a0 + 4 * pi, 2 * pi);
            const double mid = a0 + dt / 2;
            if (!inside(ox + rad * std::cos(mid), oy + rad * std::sin(mid), kx, ky, krad))
                dt -= 2 * pi;
            return dt;
        };
        const double s1 = std::atan2((p1y - hy) / r, (p1x - hx) / r), s2 = std::atan2((p2y - hy) / r, (p2x - hx) / r);
        const double g1 = std::atan2(p1y / grow, p1x / grow), g2 = std::atan2(p2y / grow, p2x / grow);
        const double spot = within(hx, hy, r, s1, s2, 0, 0, grow);
        const double glass = within(0, 0, grow, g2, g1, hx, hy, r);
        s += path("M" + point(cx + p1x * rx, cy + p1y * ry) +
                      arc(cx + hx * rx, cy + hy * ry, r * rx, r * ry, s1, spot) +
                      arc(cx, cy, grow * rx, grow * ry, g2, glass) + "Z",
                  c);
    }

    // The rim: the band `from`..`to` design pixels in from the outline, on
    // the side of the line nx + ny = t * sqrt 2 away from the light (where
    // drawLamp's `away` exceeds t). Along the outer ellipse one way, across
    // on the line, back along the inner one.
    const auto rimPart = [&](double from, double to, double t, Rgb c) {
        // The line, in the icon's coordinates: n . (x, y) = k, with n
        // pointing away from the light.
        const double nx = ry, ny = rx;
        const double k = nx * (cx + t / std::sqrt(2.0) * rx) + ny * (cy + t / std::sqrt(2.0) * ry);
        // On ellipse (a, b) about the centre, n . p = k where
        // A cos u + B sin u = k - n . centre; the far side is centred on phi.
        struct Cut {
            double a, b, phi, half;
        };
        const auto cut = [&](double in) {
            const double a = rx * grow - in, b = ry * grow - in;
            const double A = nx * a, B = ny * b;
            const double rhs = (k - nx * cx - ny * cy) / std::hypot(A, B);
            return Cut{a, b, std::atan2(B, A), std::acos(std::clamp(rhs, -1.0, 1.0))};
        };
        const Cut outer = cut(from), inner = cut(to);
        const double o0 = outer.phi - outer.half;
        const double i1 = inner.phi + inner.half;
        std::string d = "M" + point(cx + outer.a * std::cos(o0), cy + outer.b * std::sin(o0));
        d += arc(cx, cy, outer.a, outer.b, o0, 2 * outer.half);
        d += "L" + point(cx + inner.a * std::cos(i1), cy + inner.b * std::sin(i1));
        d += arc(cx, cy, inner.a, inner.b, i1, -2 * inner.half);
        return path(d + "Z", c);
    };
    s += rimPart(0, 1, -0.35, g.rim());
    s += rimPart(1, 2, 0.3, g.rim());
    s += rimPart(0, 1, 0.15, g.darkest());

    const auto rect = [](int x0, int y0, int w, int h, Rgb c) {
        return "<rect x=\"" + std::to_string(x0) + "\" y=\"" + std::to_string(y0) + "\" width=\"" +
               std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + hex(c) + "\"/>\n";
    };
    s += rect(l.neckLeft, l.neckRow(), l.neckRight - l.neckLeft + 1, 1, g.darkest());
    const int lit = l.baseRight - l.baseLeft;
    for (int y = l.baseTop(); y <= l.baseBottom; ++y) {
        const auto &thread = (y - l.baseTop()) % 2 == 0 ? threadLight : threadDark;
        int x = l.baseLeft;
        while (x < l.baseRight) { // one rect per run of one thread colour
            const Rgb c = thread[(x - l.baseLeft) * 3 / lit];
            int end = x;
            while (end < l.baseRight && thread[(end - l.baseLeft) * 3 / lit] == c)
                ++end;
            s += rect(x, y, end - x, 1, c);
            x = end;
        }
    }
    s += rect(l.baseRight, l.baseTop(), 1, l.baseBottom - l.baseTop() + 1, baseEdge);
    return s + "</svg>\n";
}

// The four lamps for a screen with s device pixels per pixel, as
// LUMO_ON@2x.bmp and so on: the name Qt gives such variants.
static bool writeScaledLamps(const std::string &dir, int s)
{
    const Layout l = scaled(cellLayout, s);
    const Image off = drawLamp(l, blueGlass, 0x001950);
    const Image on = drawLamp(l, orangeGlass, 0xFFF0D4);
    const std::string at = "@" + std::to_string(s) + "x.bmp";
    bool ok = writeBmp(dir + "LUMO_OFF" + at, off);
    ok &= writeBmp(dir + "LUMO_ON" + at, on);
    ok &= writeBmp(dir + "LUMO_OFF_ANS" + at, withBackground(off, 0xD4E3FF));
    ok &= writeBmp(dir + "LUMO_ON_ANS" + at, withBackground(on, 0x503200));
    return ok;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawlamps OUTDIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    const std::string dir = std::string(argv[1]) + "/";
    const Image off = drawLamp(cellLayout, blueGlass, 0x001950);
    const Image on = drawLamp(cellLayout, orangeGlass, 0xFFF0D4);
    const Image icon16 = drawLamp(icon16Layout, orangeGlass, 0xFFF0D4);
    const Image icon32 = drawLamp(icon32Layout, orangeGlass, 0xFFF0D4);

    bool ok = writeBmp(dir + "LUMO_OFF.bmp", off);
    ok &= writeBmp(dir + "LUMO_ON.bmp", on);
    ok &= writeBmp(dir + "LUMO_OFF_ANS.bmp", withBackground(off, 0xD4E3FF));
    ok &= writeBmp(dir + "LUMO_ON_ANS.bmp", withBackground(on, 0x503200));
    for (int s : {2, 3})
        ok &= writeScaledLamps(dir, s);
    ok &= writeBmp(dir + "LUMO_ICON16.bmp", icon16);
    ok &= writeBmp(dir + "LUMO_ICON32.bmp", icon32);
    ok &= writeIco(dir + "lumo.ico", {icon16, icon32});

    // The desktop's icon theme: the two drawn sizes as they are, the larger
    // ones from the 32-px design, and the design itself as SVG.
    std::filesystem::create_directories(dir + "icons", ec);
    ok &= writePng(dir + "icons/lumo-16.png", withAlpha(icon16));
    ok &= writePng(dir + "icons/lumo-32.png", withAlpha(icon32));
    for (int size : {48, 64, 128, 256})
        ok &= writePng(dir + "icons/lumo-" + std::to_string(size) + ".png", drawIconScaled(size));
    ok &= save(dir + "icons/lumo.svg", iconSvg());
    return ok ? 0 : 1;
}
