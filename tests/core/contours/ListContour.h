#pragma once

#include "core/contours/ContourModelParts.h"
#include "core/contours/ZModflowContour.h"

#include <QMap>

// A contour whose values are given by the test: one list per layer (cells without value at
// -1e20) and one list per row or column section. It counts the calls for values.
class ListContour : public ZModflowContour
{
public:
    explicit ListContour(ZModflowData* model, ZItemLink* item = nullptr)
        : ZModflowContour(ContourModelParts::of(model), item)
    {
        m_qsObjectType = QStringLiteral("MDT_HeadContour");
        m_id = QStringLiteral("c1");
    }

    void UpdateValueRange(const QDateTime&) override {}
    void GetLayerValues(QList<double>& displayValues) override
    {
        ++layerValueCalls;
        Result2D = layers.value(layer);
        displayValues = Result2D;
    }
    void GetRowSectionValues(QList<double>& list, int row) override { list = rowSections.value(row); }
    void GetColumnSectionValues(QList<double>& list, int column) override { list = columnSections.value(column); }
    void updateTime() override { ++timeUpdates; }

    QMap<int, QList<double>> layers;
    QMap<int, QList<double>> rowSections;
    QMap<int, QList<double>> columnSections;
    int layerValueCalls = 0;
    int timeUpdates = 0;
};
