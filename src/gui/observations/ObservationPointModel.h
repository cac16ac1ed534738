#pragma once

#include "gui/widgets/XBaseTableModel.h"
#include "core/observations/ObservationPoint.h"

#include <QList>
#include <QMap>
#include <QString>

class ModelGrid;

// The points of the observation editor, a row per point: Active, Name, Label, Layer (1-based,
// "Multiple" for a point spread over layers), Elevation, the position (longitude and latitude
// in a geographic project, else X and Y) and, hidden by the editor, the id, the three
// up-to-date flags and the encoded layer proportions, from which UpdatePoints rebuilds the points.
class ObservationPointModel : public XBaseTableModel
{
    Q_OBJECT
public:
    enum Column {
        ActiveColumn = 0, NameColumn, LabelColumn, LayerColumn, ElevationColumn, XColumn, YColumn, IdColumn,
        HeadValidColumn, DrawdownValidColumn, ConcentrationValidColumn, ProportionColumn,
    };

    // The model's grid gives the layers of new points (none without a grid).
    // A geographic project shows the points' longitudes and latitudes, a Cartesian one X and Y.
    ObservationPointModel(const QMap<QString, ObservationPoint>& points, const ModelGrid* grid, bool geographic);

    QMap<QString, ObservationPoint> GetPoints() const { return points; }

    bool SetupModelData() override;
    void SetColumnTypes() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Takes the row and its point out of the table.
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;

    virtual bool UpdatePoints();
    virtual void AppendPoint();
    virtual bool ActivatePoints(const QList<int>& rows);
    virtual bool DeactivatePoints(const QList<int>& rows);
    virtual bool SetLayerProportions(const QList<int>& rows, const QList<double>& proportions);
    virtual bool SetPointValue(const QString& id, int column, const QVariant& value);

    QList<double> GetLayerProportions(int row);
    bool SetLayer(const QList<int>& rows, int layer);

private:
    int layerCount() const;
    void appendRow(const ObservationPoint& point, int status);
    void setCell(int row, int column, const QVariant& value);
    void clearComputedFlags(int row);
    bool setActive(const QList<int>& rows, bool on);
    bool refuse(const char* message);
    bool nameUsedElsewhere(int row, const QString& name) const;
    void placeAtTheGridsMiddle(ObservationPoint& p) const;

    QMap<QString, ObservationPoint> points;
    const ModelGrid* m_grid;
    bool m_geographic;
};
