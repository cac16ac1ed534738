#pragma once

#include <QString>

// One input array offered for a parameter map: its caption with unit, the map kind's key, the
// data type of the array (or of the package that owns it) and the dimensions the map offers.
class _itemData
{
public:
    virtual ~_itemData() = default;

    bool m_bAreal = false;       // a single layer: no layer choice
    bool m_bPerSpecies = false;  // once per transport species
    bool m_bPerPeriod = false;   // once per stress period
    int m_DataType = 0;
    QString m_qsKey;    // ModelDataType key ending in "Contour"
    QString m_qsLabel;  // caption, map name and title
};
