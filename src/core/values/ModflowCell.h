#pragma once

#include <QString>

// Base record of one cell of a boundary package; the package records extend it and are
// destroyed through base pointers.
class ModflowCell
{
public:
    ModflowCell() = default;
    virtual ~ModflowCell() = default;
    ModflowCell(const ModflowCell&) = default;
    ModflowCell& operator=(const ModflowCell&) = default;

    // Length of every per-species value list: the most transport species a model can have.
    static constexpr int MaximumSpecies = 100;
    // Marks "no value" in per-species lists and other cell values.
    static constexpr double NoValue = -999999999.0;

    QString m_id;
    QString name;
    double DataVersion = 1.0;
    int Column = 0;
    int Row = 0;
    int Layer = 0;
    // The cell's values; the sign of the first selects the colour the package visual draws.
    double values[3] = {0.0, 0.0, 0.0};
    // Carried and copied with the record, written by none of the stored forms.
    double auxValue1 = 0.0;
    double auxValue2 = 0.0;
    double auxValue3 = 0.0;
    int cellindex3D = 0;
    int cellindex2D = 0;
    int auxInt = 0;
    bool auxFlag = false;
    QString auxText;
};
