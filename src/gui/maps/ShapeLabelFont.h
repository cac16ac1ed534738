#pragma once

#include "core/display/ZBitmapFont.h"

#include <vtkSmartPointer.h>

class vtkTexture;

// The bitmap font of map labels with its glyph texture. A font file beside the program is used
// when there is one; otherwise the glyphs of the printable ASCII characters are drawn from the
// desktop's sans-serif font into an atlas when the font is made. A shapefile layer makes its own
// when it first draws labels.
class ShapeLabelFont
{
public:
    ShapeLabelFont();

    const ZBitmapFont& font() const { return m_font; }
    vtkTexture* texture() const { return m_texture; }

private:
    void drawAtlas();

    ZBitmapFont m_font;
    vtkSmartPointer<vtkTexture> m_texture;
};
