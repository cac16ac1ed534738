#pragma once

#include "model/ZModflowPackageOutputs.h"
#include "packages/ZModflowFlowPackage.h"
#include "packages/ZModflowGageSites.h"
#include "packages/ZSFR2PeriodData.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>

// The streamflow-routing package (SFR2) of a model. Reaches do not vary in time: one list serves
// the whole run, stored with the settings (row key + "_SettingsXML"). Each stress period keeps its
// segments and, per reach id, the reach's stream-transport boundary type and source
// concentrations (row key + "_cellsXML" of the period). A period without its own row takes the
// data of the latest earlier period that has one.
class ZModflowSFR2Package : public ZModflowFlowPackage, public ZModflowPackageOutputs, public ZModflowGageSites
{
    Q_OBJECT

public:
    using TabSeries = QList<QPair<double, double>>;  // (time, inflow)
    static constexpr int kUnit = 122;
    static constexpr int kBudgetUnit = 308;
    static constexpr int kListingUnit = 316;
    static constexpr int kFirstTabUnit = 3001;

    static void registerFactory();

    ZModflowSFR2Package(ZModflowData* model, ZItemLink* item);
    ~ZModflowSFR2Package() override;

    QString getClassName() const override { return QStringLiteral("ZModflowSFR2Package"); }

    // ---- Storage ----
    void WriteSettingsXML();
    // Reads the settings row once; a missing row leaves everything as it is.
    void ReadSettingsXML();
    virtual bool SavePeriodData(int period, ZSFR2PeriodData record, bool mark);
    ZSFR2PeriodData ReadPeriodData(int period, bool& found) const;
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withPolylines) override;
    bool LoadPeriodData(int period) override;
    bool CopyLayerData(int, int, int, int) override { return false; }
    void ClearCurrentData() override;
    // The options back at their defaults with the reaches and tab series gone, then the rows.
    void clearData() override;
    void RefreshDisplayCells(int period) override;
    double GetCurrentCellValue() override;
    void GetRowSectionCellValue(int index3D) override;
    void GetColumnSectionCellValue(int index3D) override;
    void SaveRowSection(int period, int species, int row, bool allLayers) override;
    void SaveColumnSection(int period, int species, int column, bool allLayers) override;
    // Drops the period's boundary types and concentrations of reach ids no reach has.
    void RemoveOrphanPeriodEntries();

    // ---- What other builders ask of the package ----
    QString GetNameFileEntry() override;
    // The reaches the input file lists (one per segment and reach number).
    int GetSinkSourceCount() override;
    int getNumberOfGages() const override;
    // The largest number of segments of a period with data; completes and stores each such
    // period with a default segment for every reach segment number it lacks.
    virtual int GetSegmentCount();
    virtual int GetMaxTransportBoundaryCount();
    QList<double> GetReachInitialConcentrations(int species) const;
    QList<double> GetReachDispersionCoefficients(int species) const;
    void SetReachInitialConcentrations(int species, const QList<double>& values);
    void SetReachDispersionCoefficients(int species, const QList<double>& values);
    QList<ss> GetSinkSourceCells(ZModflowPackage* requester, int period) override;
    QStringList SearchPestParameters(bool onlyDefined) override;
    static QString getBoundaryTypeName(int type);
    static bool segmentNumberLess(const ZModflowSFR2Segment& a, const ZModflowSFR2Segment& b);
    // Segment numbers ascending, reach numbers ascending within a segment; of reaches sharing
    // both numbers the last in the list.
    QList<const ZModflowSFR2Cell*> reachesInFileOrder() const;
    // Number of reaches sharing their segment and reach numbers with an earlier one.
    int duplicateReachCount() const;

    // Name file, gage package and observations.
    QMap<QString, int> tabularSeriesSizes() const override;
    QList<const ZModflowSFR2Cell*> streamReaches() const override;
    QList<Reach> gageReaches() const override;
    bool setReachGage(int segment, int reach, bool on) override;

    // ---- Stream polylines (ZModflowSFR2PackagePolylines.cpp) and the dialogs' hooks ----
    // Each polyline in its own call: a polyline is one segment, its reaches numbered from 1.
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;
    // Replaces the reaches of the pieces' segments by one reach per piece with a SLOPE; the
    // polyline's AutoLayerMethod (0 current layer, 1 highest active layer, 2 the layer holding
    // the streambed bottom, 3 the highest active layer holding it) places each reach.
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex) override;
    // What the reach editor is given and gives back: copies of one cell's reaches (at least one),
    // reset mode (the scope choice instead of the instance navigation); after OK the reaches
    // with a segment number, the period's segments and the scope (0 current layer, 1 entire
    // model). OK stores the options and the segments into the package itself.
    struct ReachEditRequest {
        QList<ZModflowSFR2Cell> reaches;
        bool reset = false;
        QList<ZModflowSFR2Segment> segments;
        int applyScope = 0;
    };
    // The vertex editor on one vertex of a stream polyline, given the vertex's values (at least
    // 9, as shown); OK writes the polyline, the vertex, the options and the segments in place and
    // tells whether anything changed.
    struct VertexEditRequest {
        ZBaseline2D* polyline = nullptr;
        int vertexIndex = -1;
        QList<double> values;
        bool modified = false;
    };
    using ReachEditor = std::function<bool(ZModflowSFR2Package&, ReachEditRequest&)>;
    using VertexEditor = std::function<bool(ZModflowSFR2Package&, VertexEditRequest&)>;
    // Installed by the interface; empty in the model library alone.
    static ReachEditor& reachEditor();
    static VertexEditor& vertexEditor();

    // ---- Grid refinement ----
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;

    // ---- Engine files ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    // The tab series under folder + "tabfiles"; false (with a log line) when one cannot be written.
    bool WriteTabFiles(const QString& folder, QTextStream* log = nullptr);
    int GetNumberOfTabFiles() const;
    int GetMaxTabFileValues() const;
    bool CheckModelData(QTextStream* report) override;

    // ---- Import ----
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;
    // A refused file leaves the options as they were before the import.
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;
    // The tab file the imported name file binds to the unit; empty when there is none.
    TabSeries ReadTabFile(int unit) const;

    QList<ZModflowSFR2Cell> m_RowSectionReaches;
    QList<ZModflowSFR2Cell> m_ColumnSectionReaches;
    QString m_DataVersion = QStringLiteral("2.10");
    int isfropt = 1;
    bool transientRoute = false;
    int numtim = 10;
    double weight = 0.5;
    double flwtol = 0.001;
    int Nstrail = 10;
    int Isuzn = 100;
    int Nsfrsets = 1;
    int m_Numtab = 0;
    int m_Maxval = 0;
    QMap<QString, TabSeries> Tabfiles;  // by segment number as text
    QList<ZModflowSFR2Cell> Reaches;
    ZSFR2PeriodData m_PeriodData;
    double m_Const = 1.0;
    bool m_Destroying = false;
    QList<ZModflowSFR2Cell> m_CurrentCellReaches;
    QList<QString> m_ReachIds;

private:
    struct Options {
        int isfropt = 1;
        bool transientRoute = false;
        int numtim = 10;
        double weight = 0.5;
        double flwtol = 0.001;
        int Nstrail = 10;
        int Isuzn = 100;
        int Nsfrsets = 1;
        int numtab = 0;
        int maxval = 0;
    };
    Options options() const;
    void setOptions(const Options& o);

    bool importFile(QTextStream& log, const QString& fileName);
    QList<ZModflowSFR2Cell> reachesAt(int column, int row, int layer) const;
    void updateCellIndices(ZModflowSFR2Cell& reach) const;
    void setReachValues(int species, const QList<double>& values, QList<double> ZModflowSFR2Cell::*list);
    QList<double> reachValues(int species, QList<double> ZModflowSFR2Cell::*list) const;
    bool periodHasData(int period) const;
    template <class Place>
    int refine(const QList<int>& counts, int current, Place place);
    void renumberReaches();
    // The input file and its template share every line but the STRHC1 column, the option line of
    // transient routing and the 6a comment.
    bool writeFile(QTextStream& out, const QStringList* pestNames);
    QString reachLine(const ZModflowSFR2Cell& reach, bool first, const QStringList* pestNames) const;
    void writePeriod(QTextStream& out, int period, bool templateFile);
    int iboundAt(const ZModflowSFR2Cell& reach, QMap<int, QList<double>>& cache) const;
};
