#include "gui/maps/ShapeLabelFont.h"

#include "gui/canvas/VtkFunctions.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <vtkTexture.h>

namespace {

const int kFirstCode = 32;
const int kLastCode = 126;
const int kColumns = 16;

}  // namespace

ShapeLabelFont::ShapeLabelFont() : m_font(ZBitmapFont::fontPath("Arial", 12))
{
    const QString atlas = QFileInfo(m_font.path).absolutePath() + "/Arial12_0.png";
    if (m_font.lineHeight > 0 && QFileInfo::exists(atlas)) {
        m_texture = createTexturePointer(QImage(atlas));
        return;
    }
    drawAtlas();
}

void ShapeLabelFont::drawAtlas()
{
    QFont face(QStringLiteral("Sans Serif"));
    face.setPixelSize(12);
    const QFontMetrics metrics(face);
    const int cellWidth = metrics.maxWidth() + 2;
    const int cellHeight = metrics.height();
    const int rows = (kLastCode - kFirstCode) / kColumns + 1;
    QImage image(kColumns * cellWidth, rows * cellHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(face);
    painter.setPen(Qt::white);
    m_font.lineHeight = std::uint16_t(cellHeight);
    m_font.base = std::uint16_t(metrics.ascent());
    m_font.scaleW = std::uint16_t(image.width());
    m_font.scaleH = std::uint16_t(image.height());
    m_font.pages = 1;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const int slot = code - kFirstCode;
        const int x = (slot % kColumns) * cellWidth;
        const int y = (slot / kColumns) * cellHeight;
        const QChar c(code);
        painter.drawText(x, y + metrics.ascent(), QString(c));
        ZBitmapFont::Glyph& g = m_font.glyphs[size_t(code)];
        g.x = std::int16_t(x);
        g.y = std::int16_t(y);
        g.width = std::int16_t(std::min(cellWidth, metrics.horizontalAdvance(c) + 1));
        g.height = std::int16_t(cellHeight);
        g.xadvance = std::int16_t(metrics.horizontalAdvance(c));
    }
    painter.end();
    m_texture = createTexturePointer(image);
}
