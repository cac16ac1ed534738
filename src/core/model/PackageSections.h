#pragma once

#include <QList>

#include <functional>

class ZModflowPackage;

// The row and column sections of every layer, as the section windows load, edit, move and store
// them, for a package that keeps sections (ZModflowPackage::sections). The loaded row section
// holds NLAY x NCOL values (the package's rowSectionValues, index layer * NCOL + column), the
// column section NLAY x NROW (columnSectionValues, index layer * NROW + row). The defaults keep
// nothing.
class PackageSections
{
public:
    virtual ~PackageSections() = default;

    virtual void ResetSectionCache();
    virtual void LoadRowSection(int /*period*/, int /*species*/, int /*row*/) {}
    virtual void LoadColumnSection(int /*period*/, int /*species*/, int /*column*/) {}
    virtual void SaveRowSection(int /*period*/, int /*species*/, int /*row*/, bool /*allLayers*/) {}
    virtual void SaveColumnSection(int /*period*/, int /*species*/, int /*column*/, bool /*allLayers*/) {}
    // The copied value of a cell (3-D index) that SetRow/ColumnSectionCellValue paste.
    virtual void GetRowSectionCellValue(int /*index3D*/) {}
    virtual void GetColumnSectionCellValue(int /*index3D*/) {}
    virtual bool SetRowSectionCellValue(int /*layer*/, int /*row*/, int /*column*/) { return false; }
    virtual bool SetColumnSectionCellValue(int /*layer*/, int /*row*/, int /*column*/) { return false; }
    // Asks for the value of one cell of a section and stores it at once; redrawView, when set,
    // redraws the section view afterwards.
    virtual void EditRowSectionCell(const std::function<void()>& /*redrawView*/, int /*layer*/, int /*row*/,
                                    int /*column*/)
    {
    }
    virtual void EditColumnSectionCell(const std::function<void()>& /*redrawView*/, int /*layer*/, int /*row*/,
                                       int /*column*/)
    {
    }
    // Moving the section: the old row (column) is stored when it lies in the grid, then the new
    // one is loaded when it lies in the grid.
    void ChangeRowSection(int period, int species, int oldRow, int newRow);
    void ChangeColumnSection(int period, int species, int oldColumn, int newColumn);
    // The section windows' equal-value outline: the section of the window's row (column) is
    // loaded for the model's current period and species, and `highlight` (the window's grid
    // mask) outlines the cells whose value equals the cursor cell's, given the section's values.
    using SectionHighlight = std::function<void(const QList<double>& values)>;
    virtual void ShowRowSection(int row, const SectionHighlight& highlight);
    virtual void ShowColumnSection(int column, const SectionHighlight& highlight);
    // "Copy Slice Data": the package's data of one column (columns) or row section copied onto
    // another and stored; false for a package without such a copy, whose section then only
    // changes.
    virtual bool CopySectionData(bool /*columns*/, int /*period*/, int /*species*/, int /*from*/, int /*to*/)
    {
        return false;
    }

private:
    // The package whose sections these are: the role is always one of its package's bases.
    ZModflowPackage& sectionsPackage();
};
