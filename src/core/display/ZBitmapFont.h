#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <array>
#include <cstdint>

// One corner of a glyph quad: texture coordinates (v from the atlas bottom) and pixel offsets in
// the font's own coordinates (y grows downwards).
struct GlyphVertex
{
    double u = 0.0;
    double v = 0.0;
    double x = 0.0;
    double y = 0.0;
};

// A bitmap font described by an XML font file (atlas rectangles, offsets, advances, kerning)
// whose glyph image is a separate texture atlas.
class ZBitmapFont
{
public:
    struct Glyph
    {
        std::int16_t x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
    };

    // Loads "<program folder>/Fonts/<name><size>.fnt".
    ZBitmapFont(const QString& name, int size);
    // Loads the given font file.
    explicit ZBitmapFont(const QString& filePath);

    static QString fontPath(const QString& name, int size);

    // Reads path; false (and an empty font) when the file is missing, malformed or has a zero
    // atlas size. Glyphs with an id outside 0 to 255 are ignored.
    bool loadFont();

    QList<GlyphVertex> getTextQuads(const QString& text) const;
    int getTextWidth(const QString& text) const;

    std::uint16_t lineHeight = 0;
    std::uint16_t base = 0;
    std::uint16_t scaleW = 0;
    std::uint16_t scaleH = 0;
    std::uint16_t pages = 0;
    std::array<Glyph, 256> glyphs{};
    QMap<QPair<std::uint16_t, std::uint16_t>, std::int16_t> kerning;
    QString path;

private:
    void clear();
};
