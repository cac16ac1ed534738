#pragma once

// The Cell Copy tool on a package whose loaded data have a value at the model's current cell
// (ZModflowPackage::currentCell): that value taken up, and put into the cell picked next.
class PackageCurrentCell
{
public:
    virtual ~PackageCurrentCell() = default;

    // The value of the model's current cell, kept for the next SetCurrentCellValue.
    virtual double GetCurrentCellValue() = 0;
    // The kept value stored into the model's current cell; false when nothing changed.
    virtual bool SetCurrentCellValue() = 0;
};
