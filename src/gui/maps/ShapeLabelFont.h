#pragma once

#include "display/ZBitmapFont.h"

#include <vtkSmartPointer.h>

class vtkTexture;

// The bitmap font of map labels with its glyph texture. A font file beside the program is used
// when there is one; otherwise the glyphs of the printable ASCII characters are drawn from the
// desktop's sans-serif font into an atlas once, on first use.
class ShapeLabelFont
{
public:
    static ShapeLabelFont& instance();

    const ZBitmapFont& font() const { return m_font; }
    vtkTexture* texture() const { return m_texture; }

private:
    ShapeLabelFont();
    void drawAtlas();

    ZBitmapFont m_font;
    vtkSmartPointer<vtkTexture> m_texture;
};
