#pragma once

#include "packages/ZModflowFlowPackage.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;
class ZBaseline2D;
class ZPolygon2D;

// The recharge package of a model: per stress period three arrays over the plan view (NCOL x
// NROW, index row * NCOL + column): the flux RECH, the receiving layer IRCH (1-based) and a PEST
// parameter number per cell (0: none), plus the package-wide option NRCHOP, kept 0-based (the
// input file carries NRCHOP + 1). Each array of a period is a ModelData row (layer -1, the
// period, species -1); a period without its own rows uses the latest earlier period that has.
class ZModflowRCHPackage : public ZModflowFlowPackage
{
    Q_OBJECT

public:
    // Indices of the three variables (the data tools' variable index, FloodFillParameter).
    enum Variable { Flux = 0, Layer = 1, ParameterNumber = 2 };
    static constexpr int kVariableCount = 3;
    static constexpr int kNameFileUnit = 119;
    static constexpr int kBudgetUnit = 308;

    // What the recharge editor is asked: [RECH, IRCH, parameter number, NRCHOP] in and out. The
    // shape roles bind the polygon or the polyline vertex whose single values the editor's apply
    // buttons push onto the cells.
    struct EditRequest {
        enum Role { CurrentCell, Polygon, Vertex, Reset };
        Role role = CurrentCell;
        QList<double> values;
        ZPolygon2D* polygon = nullptr;
        ZBaseline2D* polyline = nullptr;
        int vertex = 0;
    };
    // Shows the editor; true with the request's values changed when it was accepted.
    using Editor = std::function<bool(ZModflowRCHPackage&, EditRequest&)>;
    static void setEditor(const Editor& editor);
    static void registerFactory();

    ZModflowRCHPackage(ZModflowData* model, ZItemLink* item);
    ~ZModflowRCHPackage() override;

    QString getClassName() const override { return QStringLiteral("ZModflowRCHPackage"); }

    // ---- Variables and stored rows ----
    static QString variableKey(int variable);
    static QString settingsRowName();
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    QMap<QString, bool> GetDataArrayNames() const override;
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;

    void ClearCurrentData() override;
    // Also makes the next LoadData read the settings row again.
    void UnloadData() override;
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    bool LoadPeriodData(int period) override;
    void InitializeData() override;
    bool CopyLayerData(int, int, int, int) override { return false; }
    // Reads "DataVersion" and "NRCHOP" from the settings row; false when there is none.
    bool ReadSettings();
    bool WriteSettings();

    // ---- Input file, template, name file, import (ZModflowRCHPackageFiles.cpp) ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- The current cell, data tools, refinement, PEST ----
    // currentCellValues = RECH, IRCH and parameter number of the model's current cell (empty
    // outside the arrays); the flux is returned.
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    void EditCurrentCell();
    void Reset() override;
    double GetCellValue(int index3D) override;
    double GetCellValue(int index3D, int variable) const;
    void ShowEqualValueCells();
    // The Properties dock's rows of one cell as (label, value) texts: the section header
    // "Recharge at [row, column]" (1-based, empty value) and the three values. Empty when the
    // cell lies outside the loaded arrays. The flux uses the display precision.
    QList<QPair<QString, QString>> CellInfoRows(int index3D) const;
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int destinationMode, int variable, const QString& area, int destinationPeriod) override;
    void ModifyData(const QString& arrayKey, int variable, int code, const QString& area, double value,
                    double minimum, double maximum, int layer, int period, int species, bool allLayers,
                    bool allPeriods) override;
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    // "RCH_<n>@<mean flux>" per parameter number in use over the periods with data; with filter
    // only the active PEST parameters of the model.
    QStringList SearchPestParameters(bool filter);

    // ---- Shapes and array files (ZModflowRCHPackageShapes.cpp) ----
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex) override;
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex) override;
    FilterFormatList getExportFormats() override;
    QMap<int, QList<int>> GetImportFields();
    bool ImportData(const QString& fileName, int format, int variable, int manipulation, int startRow,
                    int startColumn, int endRow, int endColumn, int neighbours, double radius, bool logValues,
                    double replacement, const QString& area,
                    const ZModflowShapeCells::Progress& progress = {}) override;
    bool exportToFile(const QString& fileName, int format, int variable, const QList<double>& parameters) override;

public slots:
    void EditPolygonData() override;
    void EditPolylineVertexData() override;

public:
    QList<double> RECH;
    QList<double> IRCH;
    QList<double> parameterNumber;
    // RECH, IRCH and parameter number of the model's current cell (the framework's currentValues
    // is the data array the data tools work on).
    QList<double> currentCellValues;
    QString DataVersion = QStringLiteral("1.00");
    int NRCHOP = 0;
    int IRCHCB = 0;
    int INRECH = 0;
    int INIRCH = 0;
    int NPRCH = 0;
    int m_newColumnCount = 0;
    int m_newRowCount = 0;

private:
    QList<double>* variableArray(int variable);
    const QList<double>* variableArray(int variable) const;
    static double defaultOf(int variable);
    int cellCount() const;
    int currentCellIndex() const;
    // The cells the package visual draws: every cell with a recharge flux, on the model's
    // current layer (the sign of the flux picks the colour).
    void refreshDisplayCells();
    bool currentCellInArrays() const;
    void fillDefaults();
    bool settingsLoaded = false;
    // Runs the editor (false without one or when cancelled).
    bool edit(EditRequest& request);
    // The values shown for a shape: three values, the marker kept, not-a-number as the default.
    static QList<double> shownShapeValues(QList<double>& values);
    void storeCurrentPeriodAfterApply();
    bool importFile(QTextStream& log, const QString& fileName, bool withParameters);
    // The rows of an array copied from the latest earlier period that has them (logged); true
    // when there is none to copy.
    bool reuseEarlier(QTextStream& log, int period, int variable, const QString& label);
    // Period 0, and every period whose status says it holds its own data.
    bool periodHasData(int period) const;
    void writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate);
};
