/*
 * Plain records for the look of cells: the setters store what they are given without checking it,
 * and the getters return it. A format refers to its font by pointer and does not own it. Workbook
 * creates and owns both through addFont and addFormat, so they are usable only until the book is
 * cleared or destroyed.
 */
#pragma once

#include <QColor>
#include <QString>

// A font of a workbook: only what the program's exports set.
class WorkbookFont
{
public:
    void setBold(bool bold) { m_bold = bold; }
    bool bold() const { return m_bold; }

private:
    bool m_bold = false;
};

// A cell format of a workbook (font, alignment, wrapping, border, fill and number format).
class WorkbookFormat
{
public:
    enum HorizontalAlignment { AlignGeneral, AlignLeft, AlignCenter, AlignRight };
    enum VerticalAlignment { AlignBottom, AlignVCenter, AlignTop };
    enum BorderStyle { BorderNone, BorderThin };
    enum FillPattern { FillNone, FillSolid };
    // Built-in number formats of the 1900 spreadsheet convention that matter here.
    enum { NumberFormatGeneral = 0, NumberFormatDate = 14, FirstCustomNumberFormat = 164 };

    // Keeps the pointer, not a copy: a later setBold on the font shows in each format that shares
    // it. Null, the default, means that no font was set.
    void setFont(WorkbookFont* font) { m_font = font; }
    WorkbookFont* font() const { return m_font; }
    void setAlignH(HorizontalAlignment alignment) { m_alignH = alignment; }
    HorizontalAlignment alignH() const { return m_alignH; }
    void setAlignV(VerticalAlignment alignment) { m_alignV = alignment; }
    VerticalAlignment alignV() const { return m_alignV; }
    void setWrap(bool wrap) { m_wrap = wrap; }
    bool wrap() const { return m_wrap; }
    void setBorder(BorderStyle border) { m_border = border; }
    BorderStyle border() const { return m_border; }
    void setFillPattern(FillPattern pattern) { m_fillPattern = pattern; }
    FillPattern fillPattern() const { return m_fillPattern; }
    // Setting a colour does not switch the fill on; the pattern is set separately with
    // setFillPattern.
    void setPatternForegroundColor(const QColor& color) { m_patternColor = color; }
    QColor patternForegroundColor() const { return m_patternColor; }
    // Takes a built-in id or one returned by Workbook::addCustomNumFormat. The id is not checked
    // against the book.
    void setNumFormat(int id) { m_numFormat = id; }
    int numFormat() const { return m_numFormat; }

private:
    WorkbookFont* m_font = nullptr;
    HorizontalAlignment m_alignH = AlignGeneral;
    VerticalAlignment m_alignV = AlignBottom;
    bool m_wrap = false;
    BorderStyle m_border = BorderNone;
    FillPattern m_fillPattern = FillNone;
    QColor m_patternColor = Qt::white;
    int m_numFormat = NumberFormatGeneral;
};
