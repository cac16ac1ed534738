#pragma once

#include "core/model/PackageSections.h"

// The sections of a package whose row and column sections differ only in the line they lie along
// (the interbeds', the lakes', the seawater interfaces'): the package writes each operation once,
// for a section along a row (alongRow) or down a column, and the row and column forms that
// PackageSections is asked for are that operation.
class PackageLineSections : public PackageSections
{
public:
    void LoadRowSection(int period, int species, int row) final { loadSection(true, period, species, row); }
    void LoadColumnSection(int period, int species, int column) final { loadSection(false, period, species, column); }
    void SaveRowSection(int period, int species, int row, bool allLayers) final
    {
        saveSection(true, period, species, row, allLayers);
    }
    void SaveColumnSection(int period, int species, int column, bool allLayers) final
    {
        saveSection(false, period, species, column, allLayers);
    }
    void GetRowSectionCellValue(int index3D) final { copySectionCell(true, index3D); }
    void GetColumnSectionCellValue(int index3D) final { copySectionCell(false, index3D); }
    bool SetRowSectionCellValue(int layer, int row, int column) final
    {
        return pasteSectionCell(true, layer, row, column);
    }
    bool SetColumnSectionCellValue(int layer, int row, int column) final
    {
        return pasteSectionCell(false, layer, row, column);
    }
    void ShowRowSection(int row, const SectionHighlight& highlight) final { showSection(true, row, highlight); }
    void ShowColumnSection(int column, const SectionHighlight& highlight) final
    {
        showSection(false, column, highlight);
    }

protected:
    // The section of the row or column `index`, for the period and species.
    virtual void loadSection(bool alongRow, int period, int species, int index) = 0;
    virtual void saveSection(bool alongRow, int period, int species, int index, bool allLayers) = 0;
    // The values of a section's cell (3-D index) kept as the copy that pasteSectionCell pastes.
    virtual void copySectionCell(bool alongRow, int index3D) = 0;
    virtual bool pasteSectionCell(bool alongRow, int layer, int row, int column) = 0;
    virtual void showSection(bool alongRow, int index, const SectionHighlight& highlight) = 0;
};
