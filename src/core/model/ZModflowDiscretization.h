#pragma once

#include "core/model/PackageLayerData.h"
#include "core/model/PackageRefinement.h"
#include "core/model/GridCount.h"
#include "core/model/Layer.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowPackage.h"
#include "core/geometry/ZPoint2D.h"
#include "core/model/PackageInputImport.h"

#include <QDateTime>
#include <QList>
#include <QVector>

#include <functional>

class ProgressSteps;
class QXmlStreamReader;
class QXmlStreamWriter;

class DiscretizationLimits;
class ModflowInputReader;
class QTextStream;
class ZCell3D;
class ZModflowData;
template <class Object>
class SettingTable;

// The MODFLOW discretization (DIS) of a model: columns, rows, layers, widths, layer records,
// stress periods and the wetting settings, stored in the model's ModelData rows, with the grid
// geometry and time queries that every view, package and result asks of them.
//
// Three coordinate spaces: grid coordinates (unrotated, origin at the upper-left grid corner,
// y negative down the columns), model coordinates (the grid placed on the map by the model's
// georeference) and world coordinates (model coordinates turned by the view rotation).
// Outside the grid the queries answer -999999999 (cell area), 1e30 (cell top or bottom) and -1
// (indexes, layers, periods, times).
class ZModflowDiscretization : public ZModflowPackage,
                               public PackageInputImport,
                               public PackageRefinement,
                               public PackageLayerData
{
    Q_OBJECT

public:
    static constexpr double kNoValue = -999999999.0;
    static constexpr double kNoElevation = 1e30;

    explicit ZModflowDiscretization(const PackageParts& parts);
    ~ZModflowDiscretization() override;
    // Called by NCOL, NROW and NLAY when one of them changes: the model of this grid is told.
    void gridCountChanged();

    bool readXML() override;
    bool writeXML() override;

    // Package operations answered by the DIS itself.
    void ClearCurrentData() override;
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    bool RemovePeriodData(int period) override;
    // The grid is read with its model only (ImportFromModflowFile): the package import reads no
    // DIS file into a model that has one, and says so.
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // The DIS input file ("modflow.dis", free-format arrays) and its name-file line.
    QString GetNameFileEntry() override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // Checks elevation arrays and layer and confining-bed thicknesses, cells as [layer, row, column].
    bool CheckModelData(QTextStream* report) override;
    // Reads the DIS file of the model's imported name file into the grid and the project, with
    // IBOUND and ICBOUND of ones for every layer unless the model's import leaves them to its
    // basic package (leaveDefaultsToBasicPackage).
    virtual bool ImportFromModflowFile(QTextStream* log);
    // For the next import of the DIS file only: no IBOUND or ICBOUND of ones is stored. The model's
    // import does so when its basic package stores them next, in the same transaction, and then
    // stores what that package's import left absent (storeAbsentDefaults).
    void leaveDefaultsToBasicPackage();
    // IBOUND and ICBOUND of ones for every layer without a stored row of its own; false when a
    // row cannot be stored.
    bool storeAbsentDefaults();
    // The first cell of the imported grid whose bottom lies above its top, as the engine's flow
    // package stops on it: a refusal at the line of the bottom's array, naming the cell and both
    // elevations; empty when there is none. Only the layers `tested` names are looked at, and
    // their cells that are active in the stored IBOUND unless `inactiveToo`.
    QString negativeThicknessRefusal(const std::function<bool(int layer)>& tested, bool inactiveToo) const;
    // The first cell of the imported grid whose confining bed beneath it has its bottom above its
    // top where the engine's flow package (`flowType`, LPF or UPW) computes the bed's leakance:
    // the cell and the one below it active, and `conducts` for the layer and the cell (the
    // vertical conductivities above and below and the bed's, all above 0). A refusal at the line of
    // the bed's bottom; empty when there is none.
    QString negativeConfiningBedRefusal(const QString& flowType,
                                        const std::function<bool(int layer, int cell)>& conducts) const;

    // A uniform grid with its layers, periods and starting arrays, from the new-model settings.
    bool BuildNewModelGrid();
    // Splits columns, rows and layers by the given counts (1 = unchanged) and saves the result.
    virtual void RefineGrid(QList<int> columnCounts, QList<int> rowCounts, QList<int> layerCounts,
        ProgressSteps* progress);
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    // Brings the model's four corners in line with the grid's extent after widths changed.
    void UpdateModelCorners();

    // Storage rows.
    virtual bool write_modelsizeXML();
    virtual bool read_modelsizeXML();
    virtual bool write_time_discretizationXML();
    virtual bool read_time_discretizationXML();
    virtual bool write_wettingsettingsXML();
    virtual bool read_wettingsettingsXML();
    virtual bool SaveLayersToDatabaseXML();
    virtual bool LoadLayersFromDatabaseXML();
    // While held, a store of the layers' document is only noted, and the release stores it once
    // if one was asked for (false when that store fails): the import's discretization and its
    // flow package each set the layers, and only the last document is kept.
    void holdLayersDocument();
    bool releaseLayersDocument();

    // Indexes.
    int GetCellIndex2D(int column, int row) const { return column + row * NCOL; }
    void GetColumnRowOfIndex(int index, int& column, int& row) const;
    int GetCellIndex3D(int column, int row, int layer) const;
    bool isInGrid(int column, int row) const;

    // Caches.
    void UpdateEdgeCoordinates();
    void UpdateGridPoints();
    // Edges, corners, nodes and cell centres recomputed from the widths and the georeference.
    // Whatever makes or changes a grid ends with it, so that cell look-ups work at once.
    void UpdateGridGeometry();
    void ResetCachedValues();
    void UpdateCurrentWidths();
    void UpdateCurrentRefinements();
    bool IsUniformGrid() const;

    // Georeference, corners and grid lines (model coordinates).
    QList<ZPoint2D> GetModelCorners(bool force);
    QList<ZPoint2D> ComputeGeographicCorners();
    QList<QList<ZPoint2D>> GetRowLines();
    QList<QList<ZPoint2D>> GetColumnLines();
    double GetTotalColumnWidth(bool recompute);
    double GetTotalRowWidth(bool recompute);

    // Locating points.
    bool GetColumnRow(double x, double y, int& column, int& row);
    ZPoint2D GetCellFraction(double x, double y);
    bool ModelToGridPoint(double x, double y, ZPoint2D& point);
    bool GetColumnRowAtOffset(double x, double y, int& column, int& row) const;
    bool GetLocalPoint(int column, int row, double fx, double fy, ZPoint2D& point) const;
    ZPoint2D GetPointInCell(int column, int row, double fx, double fy);

    // Cell geometry.
    QList<ZPoint2D> GetCellCorners(int column, int row);
    QList<ZPoint2D> GetCellCornersWorld(int column, int row);
    // The four corners of a whole column (nodes (column, 0), (column + 1, 0), (column + 1, NROW),
    // (column, NROW)) and of a whole row, in model coordinates; empty outside the grid.
    QList<ZPoint2D> GetColumnCorners(int column);
    QList<ZPoint2D> GetRowCorners(int row);
    QList<ZPoint2D> GetColumnStripCornersWorld(int column);
    QList<ZPoint2D> GetRowStripCornersWorld(int row);
    bool GetCellCenter(int column, int row, double& x, double& y) const;
    bool GetCellCenter(int index2D, double& x, double& y) const;
    bool GetCellCenterWorld(int column, int row, double& x, double& y) const;
    bool GetCellCenterOffset(int column, int row, double& x, double& y) const;
    // The cell centre and the cell of a point in the unrotated grid frame (x along the rows from
    // the first column edge, y down the columns from the first row edge); false (-1 for a cell)
    // outside the grid.
    bool GetCellCenterInGrid(int column, int row, double& x, double& y) const
    {
        return GetCellCenterOffset(column, row, x, y);
    }
    bool FindCellInGrid(double x, double y, int& column, int& row) const
    {
        if (GetColumnRowAtOffset(x, y, column, row))
            return true;
        column = row = -1;
        return false;
    }
    bool GetCellGeometry(int column, int row, int layer, double& top, double& bottom,
        double& x0, double& x1, double& y0, double& y1) const;
    double GetCellArea(int column, int row) const;
    double GetCellArea(int index2D) const;
    double GetReferenceLength(bool withThickness);

    // Elevations.
    double GetCellTop(int column, int row, int layer) const;
    double GetCellTop(const ZCell3D& cell) const;
    double GetCellBottom(int column, int row, int layer) const;
    double GetCellBottom(const ZCell3D& cell) const;
    int GetLayerAtElevation(int column, int row, double z) const;
    int GetTopActiveLayer(int column, int row, bool nonZero) const;
    QList<double> GetLayerThickness(int layer) const;
    double GetMaximumTop() const;
    double GetMinimumBottom() const;

    // Cell counts by IBOUND (all layers cached, one layer not).
    int GetNumberOfActiveCells();
    int GetNumberOfInactiveCells();
    int GetNumberOfFixedHeadCells();
    int GetNumberOfActiveCells(int layer) const;
    int GetNumberOfInactiveCells(int layer) const;
    int GetNumberOfFixedHeadCells(int layer) const;

    // Time.
    void UpdateTimeSteps();
    QDateTime GetStartDateTime() const;
    QDateTime GetEndDateTime() const;
    double GetSimulationLength() const;
    double GetSimulationTime(const QDateTime& t) const;
    QDateTime GetDateTime(double modelTime) const;
    double GetElapsedTime(int period, int step, double fraction) const;
    QList<double> GetTimeStepEndTimes() const;
    double GetTimeStepLength(int period, int step) const;
    double GetTimeStepLengthInSeconds(int period, int step) const;
    void FindTimeStep(const QDateTime& t, int& period, int& step) const;
    int GetNumberOfTimeSteps(int period) const;
    int GetTotalNumberOfTimeSteps() const;
    QDateTime GetTimeStepStartDateTime(int period, int step) const;
    QDateTime GetTimeStepEndDateTime(int period, int step) const;
    QDateTime GetPeriodEndDateTime(int period) const;
    bool hasTransientPeriod() const;
    // The first steady-state stress period after the first (from 0), which the interbed
    // packages stop on; -1 for none.
    int steadyPeriodAfterTheFirst() const;

    QList<StressPeriod> periods;
    QList<Layer> layers;
    QVector<ZPoint2D> gridNodes;
    QVector<ZPoint2D> cellCenters;
    QVector<ZPoint2D> worldGridNodes;
    QVector<ZPoint2D> worldCellCenters;
    GridCount NCOL{this};
    GridCount NROW{this};
    GridCount NLAY{this};
    qint32 NPER = 0;
    QList<double> DELR;
    QList<double> DELC;
    QList<double> columnEdges;
    QList<double> rowEdges;
    QList<ZPoint2D> modelCorners;
    double totalColumnWidth = 0.0;
    double totalRowWidth = 0.0;
    double maximumTop = -1e40;
    double minimumBottom = -1e40;
    qint32 newTimeStepsPerPeriod = 1;
    double newPeriodLengthMultiplier = 1.0;
    double newTimeStepMultiplier = 1.0;
    double newSimulationLength = 1.0;
    double newTotalWidthOfRows = 0.0;
    double newTotalWidthOfColumns = 0.0;
    double newTotalThickness = 0.0;
    double newTopElevation = 0.0;
    qint32 IWETIT = 1;
    qint32 IWDFLG = 1;
    double WETFCT = 0.1;
    qint32 IHDWET = 0;
    double currentColumnWidth = 0.0;
    double currentRowWidth = 0.0;
    qint32 currentColumnRefinement = 1;
    qint32 currentRowRefinement = 1;
    qint32 activeCellCount = -1;
    qint32 inactiveCellCount = -1;
    qint32 fixedHeadCellCount = -1;

    // The model's project is geographic (ZModflowData::isGeographicProject); false without a
    // model.
    bool isGeographic() const;

private:
    bool defaultsLeftToBasicPackage = false;  // for the next import of the DIS file only
    void readFile(ModflowInputReader& reader, int unit, bool withDefaults);
    // Where the imported file's elevation arrays begin, for the thickness refusal: the line of the
    // array of each layer's top (the bed beneath the layer above, or its bottom) and bottom.
    struct ElevationLines
    {
        QString file;
        QList<qint64> tops;
        QList<qint64> bottoms;
    };
    ElevationLines importedElevationLines;
    void readPeriods(ModflowInputReader& reader, const DiscretizationLimits& limits);

    struct IboundCounts
    {
        int active = 0;
        int inactive = 0;
        int fixedHead = 0;
    };
    IboundCounts countIbound(int layer) const;
    // What the grid's nodes and centres were last made from: the row and column lines, the grid's
    // size and the map's turn that gives their world coordinates. The same source makes the same
    // points, so they are not made again for it.
    struct GridPointSource
    {
        QList<QList<ZPoint2D>> rowLines;
        QList<QList<ZPoint2D>> columnLines;
        qint32 columns = -1;
        qint32 rows = -1;
        bool turned = false;
        ZPoint2D turnCentre;
        double turnSin = 0.0;
        double turnCos = 1.0;
    };
    GridPointSource currentGridPointSource();
    static bool sameSource(const GridPointSource& a, const GridPointSource& b);
    QVector<ZPoint2D> worldPointsOf(const QVector<ZPoint2D>& points) const;
    GridPointSource m_gridPointSource;
    int cachedIboundCount(qint32& cache, int IboundCounts::*field) const;
    double cellElevation(int column, int row, int layer, const char* key) const;
    void countAllLayers();
    bool nodesMatchGrid(const QVector<ZPoint2D>& nodes) const;
    void ensureEdges();
    double extremeElevation(const char* arrayName, bool highest) const;
    void setModelExtent(const QList<ZPoint2D>& corners);
    QList<ZPoint2D> cornersOfNodes(const QVector<ZPoint2D>& nodes, int c0, int r0, int c1, int r1) const;
    // The corners of the block of columns x rows cells from (column, row), of the nodes (made
    // first when they do not match the grid); none for a block not wholly in the grid.
    QList<ZPoint2D> blockCorners(const QVector<ZPoint2D>& nodes, int column, int row, int columns, int rows);
    void centreOfNodes(const QVector<ZPoint2D>& nodes, int column, int row, double& x, double& y) const;
    // Stores "ObjectData" with the given content under rowName.
    bool storeDocument(const QString& rowName, const std::function<void(QXmlStreamWriter&)>& content) const;
    // Walks the stored document: "ObjectData" is entered, every other start element goes to
    // element, which reads it whole (true) or leaves it to be skipped (false). False when the row
    // is missing or the XML is damaged (reported with the reader's name).
    bool loadDocument(const QString& rowName, const char* readerName,
        const std::function<bool(QXmlStreamReader&)>& element, bool* rowMissing = nullptr);
    // A document of one "Details" element (with "_version") holding the given settings.
    bool storeDetails(const QString& rowName, const SettingTable<ZModflowDiscretization>& settings) const;
    bool loadDetails(const QString& rowName, const char* readerName,
        const SettingTable<ZModflowDiscretization>& settings);
    QList<double> readWidths(const char* rowName, int count, const char* what);

    // Empties widths, edges, periods and layers before a new grid is built or read.
    void clearGridAndTime();

    bool columnEdgesAscending = true;
    bool rowEdgesAscending = true;
    bool m_layersDocumentHeld = false;
    bool m_layersDocumentAsked = false;
};
