#pragma once

#include "common/ContourLines.h"
#include "common/VObject.h"

#include <QList>
#include <QString>
#include <QVector>

#include <vtkSmartPointer.h>

class XModflowContourItem;
class ZModflowContour;
class ZModflowData;
class vtkPolyData;
class vtkPropCollection;

// The map drawing of a contour: colour bands between the levels (fill collection m_props1),
// contour lines (m_props4) and stroke-font labels (m_props5), built from the data object's plan
// node grid. The tree item's refresh flags decide which of them a call rebuilds; the item adds
// the collections to the main renderer.
class VModflowContour : public VObject
{
public:
    VModflowContour(XModflowContourItem* item, ZModflowContour* contour);
    ~VModflowContour() override;

    bool Create() override;
    bool Update(bool render) override;
    bool BuildActors() override;
    bool Refresh() override;
    void Hide(bool render) override;
    QString className() override { return QStringLiteral("VModflowContour"); }
    virtual void UpdateLinesAndLabels();

    // Band i covers the node values from level i to level i + 1 and carries i as cell scalar;
    // a band whose flag is 0 is left out (missing flags count as set).
    static vtkSmartPointer<vtkPolyData> BuildColorBands(vtkPolyData* polygons, const QList<double>& levels,
                                                        const QList<bool>& flags);
    // The levels handed to the tracer: a level with its flag set, or the upper bound of a shown
    // band when the fill is on.
    QVector<ContourLevel> TracedLevels() const;
    // The text of a label value: format 0 fixed, 1 scientific, 2 general, with that many digits.
    static QString LabelText(double value, int format, int digits);

    vtkSmartPointer<vtkPropCollection> rowSectionActors;
    vtkSmartPointer<vtkPropCollection> columnSectionActors;
    ZModflowContour* contour;
    XModflowContourItem* contourItem;
    ZModflowData* model;
    double bounds[6] = {0, 0, 0, 0, 0, 0};

private:
    double liftedZ() const;
    void DrawContourLines(const ContourLines& tracer);
    void DrawContourLabels(const ContourLines& tracer);
    vtkPolyData* CreateLinePolyData(const QVector<ContourPolyline>& lines, double z);
    bool fillRefreshWanted() const;
    bool lineRefreshWanted() const;
};
