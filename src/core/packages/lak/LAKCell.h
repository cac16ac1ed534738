#pragma once

#include "core/values/ModflowCell.h"

#include <QList>

// A lake cell as the lake package's data check collects it.
class LAKCell : public ModflowCell
{
public:
    LAKCell();
    ~LAKCell() override = default;
    LAKCell(const LAKCell&) = default;
    LAKCell& operator=(const LAKCell&) = default;

    int m_LakeNumber = 0;
    double m_Leakance = 0.0;
    int m_ParameterNumber = 0;
    QList<double> m_Concentrations;
};
