#pragma once

#include "core/tree/ZObjectData.h"
#include "core/values/FlowVector.h"
#include "core/results/FlowVectorList.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>

#include <functional>
#include <limits>
#include <memory>

class KeptLayerArrays;
class ModelGrid;
class ZFDModel;
class ZModflowData;
class ZItemLink;

// The flow vectors of a model at one date: one vector per cell of a layer (the plan view), of a
// grid row or of a grid column (the sections), averaged from the face flows of the cell-by-cell
// budget file as volumetric rates, Darcy velocities or pore velocities; the smallest and largest
// magnitude of the whole model for the display's scaling; the display settings. Stored with the
// project as one XML document ("MDT_FlowVector<id>_XML").
class ZModflowFlowVector : public ZObjectData
{
public:
    enum Sync { Locked = 0, Manual = 1, Auto = 2 };
    // VectorType / 2: what a vector measures; the odd types are the logarithmic display of the
    // same numbers.
    enum Quantity { FlowRate = 0, DarcyVelocity = 1, PoreVelocity = 2 };

    ZModflowFlowVector(ZModflowData* model, ZItemLink* item);
    ~ZModflowFlowVector() override;

    QString getClassName() const override { return QStringLiteral("ZModflowFlowVector"); }

    // The plan-view vectors at the object's date and layer, rebuilt unless Locked with vectors.
    bool loadData() override;
    // A section's vectors, rebuilt unless Locked with vectors of that same section.
    // exaggeration scales the vertical positions.
    bool LoadColumnSectionVectors(int column, double exaggeration);
    bool LoadRowSectionVectors(int row, double exaggeration);

    // Plan view of the layer at the date: positions are model coordinates or, with
    // modelCoordinates false, world coordinates. Empties the list first; stops with it empty
    // without a budget file, outside the simulated period, without heads or face terms.
    void BuildLayerVectors(const QDateTime& time, int layer, bool modelCoordinates);
    void BuildColumnSectionVectors(const QDateTime& time, int column, double exaggeration);
    void BuildRowSectionVectors(const QDateTime& time, int row, double exaggeration);
    // Smallest and largest magnitude of the vectors a plan-view build of the layer would make.
    bool GetLayerMagnitudeRange(const QDateTime& time, int layer, double& min, double& max);
    // m_vmin and m_vmax over all layers; false (nothing changed) while the range is held,
    // when the date is the one they already hold, or when no layer has a vector.
    bool UpdateMagnitudeRange(const QDateTime& time);
    // Horizontal magnitude and absolute vertical component of one cell at m_currentDateTime;
    // false when the cell has no usable head.
    bool GetCellVelocity(int cellIndex3D, double& horizontal, double& vertical);

    bool writeXML() override;
    bool readXML() override;
    bool deleteXML();
    QByteArray composeXML();
    bool readDocument(const QByteArray& document, QString* error);

    int quantity() const { return VectorType >= 0 && VectorType <= 5 ? VectorType / 2 : -1; }

    // Called at the end of every build whose inputs were present (the tree item clears its
    // stale mark and refreshes its tool tips).
    std::function<void()> onBuilt;
    // Given by the tree item: while it answers true (the map's animation records frames) the
    // magnitude range stays as it is, so that every frame keeps one colour scale.
    std::function<bool()> magnitudeRangeHeld;

    qint32 Sync = Auto;
    qint32 SkipDryArea = 1;
    qint32 stressPeriod = 0;
    qint32 timeStep = 0;
    qint32 layer = 0;
    qint32 VectorType = 5;
    double VectorSize = -1.0;
    double vLowerThreshold = -1.0;
    double vUpperThreshold = -1.0;
    QColor color = Qt::darkBlue;
    qint32 ColumnStart = 0, ColumnEnd = 0, ColumnInterval = 1;
    qint32 RowStart = 0, RowEnd = 0, RowInterval = 1;
    qint32 LayerStart = 0, LayerEnd = 0, LayerInterval = 1;
    double m_vmin = std::numeric_limits<double>::max();
    double m_vmax = -std::numeric_limits<double>::max();
    QDateTime lastDateTime;
    FlowVectorList FlowVectors;  // the plan view's, indexed by the 2-D cell index
    bool Vector_Expanded = true;
    bool Column_Expanded = true;
    bool Row_Expanded = true;
    bool Layer_Expanded = true;
    bool Misc_Expanded = false;

    // The sections', indexed by layer * width + place along the section.
    FlowVectorList RowSectionVectors;
    FlowVectorList ColumnSectionVectors;

    ZModflowData* model() const { return m_model; }
    // The model's identity and georeference, and its grid; null without a model.
    const ZFDModel* modelObject() const;
    const ModelGrid* grid() const;

private:
    struct PlaneInputs;
    // The kept grid arrays of the layers brought up to date with the project (one query).
    void refreshGridArrays(int firstLayer, int lastLayer);
    // Every array of in is assigned when true, so one PlaneInputs can serve layer after layer.
    bool readLayerInputs(const QDateTime& time, int layer, PlaneInputs& in);
    bool layerMagnitudeRange(const QDateTime& time, int layer, PlaneInputs& in, double& min, double& max);
    // Whether UpdateMagnitudeRange would compute the range at the date.
    bool magnitudeRangeWanted(const QDateTime& time) const;
    // The magnitude range over every layer (as UpdateMagnitudeRange) and, when buildLayer is one
    // of them, that layer's plan vectors (as BuildLayerVectors) from the same reading of its
    // inputs.
    bool magnitudePass(const QDateTime& time, int buildLayer, bool modelCoordinates);
    bool readSectionInputs(const QDateTime& time, bool columnSection, int index, PlaneInputs& in);
    struct SquaredRange;
    // Calls visit(column, row, 2-D index, vx, vy, vz) for each vector of the layer's plan view
    // and takes their squared magnitudes into range, in the order of the cells.
    template <class Visit>
    void visitLayerVectors(const PlaneInputs& in, int layer, SquaredRange& range, Visit&& visit) const;
    template <int quantity, class Term, class Visit>
    void visitLayerCells(const PlaneInputs& in, int layer, SquaredRange& range, Visit& visit) const;
    template <class Visit>
    void visitSectionVectors(const PlaneInputs& in, bool columnSection, int index, Visit&& visit) const;
    void loadSectionVectors(bool columnSection, int index, double exaggeration);
    void buildSection(const QDateTime& time, bool columnSection, int index, double exaggeration);
    void finishBuild(int stride);
    QString rowName() const;

    ZModflowData* m_model = nullptr;
    std::unique_ptr<KeptLayerArrays> m_gridArrays;  // IBOUND, tops, bottoms and porosities per layer
    int m_columnSectionIndex = -1;  // the column the section vectors were made for
    int m_rowSectionIndex = -1;
};
