/*
 * Loads glyph rectangles, metrics and kerning pairs from an XML font file, then lays out a line of
 * text as textured quads. Constructors load at once and discard the result, so a failed load shows
 * only as an empty font. Text width is measured from the same quads that are drawn, which ties it
 * to their vertex order.
 */
#include "core/display/ZBitmapFont.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

namespace {

// A missing or unreadable attribute counts as 0, and larger numbers keep only their low 16 bits.
std::uint16_t unsignedAttribute(const QDomElement& e, const char* name)
{
    return static_cast<std::uint16_t>(e.attribute(name).toUInt());
}

std::int16_t signedAttribute(const QDomElement& e, const char* name)
{
    return static_cast<std::int16_t>(e.attribute(name).toInt());
}

// The character's Latin-1 code as a signed 8-bit value; only 1 to 127 are drawn.
int drawnCode(QChar c)
{
    return static_cast<signed char>(c.toLatin1());
}

}  // namespace

ZBitmapFont::ZBitmapFont(const QString& name, int size) : ZBitmapFont(fontPath(name, size))
{
}

ZBitmapFont::ZBitmapFont(const QString& filePath) : path(filePath)
{
    loadFont();
}

QString ZBitmapFont::fontPath(const QString& name, int size)
{
    return QCoreApplication::applicationDirPath() + "/Fonts/" + name + QString::number(size) + ".fnt";
}

// Resets everything read from the file but keeps path, which loadFont needs right afterwards.
void ZBitmapFont::clear()
{
    lineHeight = base = scaleW = scaleH = pages = 0;
    glyphs.fill(Glyph());
    kerning.clear();
}

// Clears first and assigns members only after all checks have passed, so a failure never leaves
// data from an earlier load or half of a new one.
bool ZBitmapFont::loadFont()
{
    clear();
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() != "font")
        return false;
    const QDomElement common = root.elementsByTagName("common").item(0).toElement();
    if (common.isNull())
        return false;
    const QDomElement chars = root.elementsByTagName("chars").item(0).toElement();
    if (chars.isNull())
        return false;
    // Texture coordinates divide by the atlas size: a zero size makes the file unusable.
    if (unsignedAttribute(common, "scaleW") == 0 || unsignedAttribute(common, "scaleH") == 0)
        return false;

    lineHeight = unsignedAttribute(common, "lineHeight");
    base = unsignedAttribute(common, "base");
    scaleW = unsignedAttribute(common, "scaleW");
    scaleH = unsignedAttribute(common, "scaleH");
    pages = unsignedAttribute(common, "pages");

    for (QDomElement c = chars.firstChildElement("char"); !c.isNull(); c = c.nextSiblingElement("char")) {
        bool ok = false;
        const int id = c.attribute("id").toInt(&ok);
        // The id is used directly as an array index, so it must be checked first. If an id occurs
        // twice, the later values win.
        if (!ok || id < 0 || id >= int(glyphs.size()))
            continue;
        Glyph& g = glyphs[size_t(id)];
        g.x = signedAttribute(c, "x");
        g.y = signedAttribute(c, "y");
        g.width = signedAttribute(c, "width");
        g.height = signedAttribute(c, "height");
        g.xoffset = signedAttribute(c, "xoffset");
        g.yoffset = signedAttribute(c, "yoffset");
        g.xadvance = signedAttribute(c, "xadvance");
        g.page = signedAttribute(c, "page");
    }

    // Kerning is optional: without the element this is a null element and the loop does not run.
    const QDomElement kernings = root.elementsByTagName("kernings").item(0).toElement();
    for (QDomElement k = kernings.firstChildElement("kerning"); !k.isNull();
         k = k.nextSiblingElement("kerning")) {
        kerning.insert(qMakePair(unsignedAttribute(k, "first"), unsignedAttribute(k, "second")),
                       signedAttribute(k, "amount"));
    }
    return true;
}

QList<GlyphVertex> ZBitmapFont::getTextQuads(const QString& text) const
{
    QList<GlyphVertex> quads;
    // An empty font has a zero atlas size; 1 avoids dividing by zero.
    const double width = scaleW > 0 ? scaleW : 1.0;
    const double height = scaleH > 0 ? scaleH : 1.0;
    double pen = 0.0;
    for (int i = 0; i < text.size(); ++i) {
        const int c = drawnCode(text[i]);
        // Codes 128 to 255 are negative here and characters outside Latin-1 give 0, so both are
        // skipped without moving the pen.
        if (c < 1 || c > 127)
            continue;
        int kern = 0;
        if (i > 0) {
            const auto previous = static_cast<std::uint16_t>(static_cast<std::int16_t>(drawnCode(text[i - 1])));
            kern = kerning.value(qMakePair(previous, static_cast<std::uint16_t>(c)), 0);
        }
        const Glyph& g = glyphs[size_t(c)];
        const double x = g.xoffset + pen + kern;
        const double y = g.yoffset;
        // A glyph at x 64 with width 32 in an atlas 256 wide spans u from 0.25 to 0.375. The v
        // values are flipped because the file counts y from the top.
        const double uLeft = g.x / width;
        const double uRight = (g.x + g.width) / width;
        const double vTop = 1.0 - g.y / height;
        const double vBottom = 1.0 - (g.y + g.height) / height;
        // Four vertices per glyph: top left, top right, bottom right, bottom left. getTextWidth
        // relies on this order.
        quads << GlyphVertex{uLeft, vTop, x, y} << GlyphVertex{uRight, vTop, x + g.width, y}
              << GlyphVertex{uRight, vBottom, x + g.width, y + g.height}
              << GlyphVertex{uLeft, vBottom, x, y + g.height};
        pen += g.xadvance;
    }
    return quads;
}

int ZBitmapFont::getTextWidth(const QString& text) const
{
    if (text.simplified().isEmpty())
        return 0;
    const QList<GlyphVertex> quads = getTextQuads(text);
    if (quads.isEmpty())
        return 0;
    // The second vertex from the end is the bottom right corner of the last glyph, so the width
    // ends at its rectangle and not at its advance.
    return int(quads[quads.size() - 2].x);
}
