#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/PackagePest.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageLineSections.h"
#include "core/model/ArrayDataExchange.h"
#include "core/model/CellEditPlace.h"
#include "core/model/CellPropertyRow.h"
#include "core/packages/base/ZModflowFlowPackage.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class ModflowInputReader;
class ZBaseline2D;
class ZPolygon2D;

// MODFLOW's interbed storage package (IBS): per model layer the arrays HC (preconsolidation
// head), Sfe and Sfv (elastic and inelastic storage factors), Com (starting compaction) and PN
// (the PEST parameter number of Sfv), each a ModelData row named by its field's type key for the
// layer (period and species -1), and three switches of the results the engine saves, in the row
// key + "_SettingsXML". One layer is loaded at a time. Which layers hold interbeds is the
// layer records' flag (Layer::LAY_IBS1); the arrays of the others are kept all the same.
class ZModflowIBSPackage : public ZModflowFlowPackage,
                           public PackageInputImport,
                           public PackagePest,
                           public PackageRefinement,
                           public PackageLineSections,
                           public ArrayDataExchange,
                           public PackageLayerCopy,
                           public PackageCurrentCell
{
    Q_OBJECT

public:
    enum Field { HC = 0, Sfe, Sfv, Com, PN };
    static constexpr int kFieldCount = 5;
    static constexpr int kBudgetUnit = 508;
    static constexpr int kResultUnit = 511;

    // Everything the program says of one field, in one row.
    struct FieldInfo {
        Field field;
        int dataType;            // XEnum::ModelDataType; its key names the stored rows
        const char* key;         // the field's key among the kind's words ("HC")
        const char* fileItem;    // the input file's comment, %1 the layer from 1
        const char* importName;  // what a refusal names, %1 the layer from 1
    };
    static const std::array<FieldInfo, kFieldCount>& fields();
    static QString fieldName(int field);  // "MDT_IBS_HC"; empty outside 0 ... 4

    // What the interface's cell dialog is asked: the five values in field order and the three
    // switches, in and out; a reset also answers whether it applies to the whole model. The
    // shape roles bind the polygon or the polyline vertex whose single values the dialog's apply
    // buttons push onto the cells at once; a section's cell is named by layer, row and column.
    struct EditRequest {
        enum Role { CurrentCell, Section, Polygon, Vertex, Reset };
        Role role = CurrentCell;
        QList<double> values;
        bool saveSubsidence = true;
        bool saveCompaction = true;
        bool savePreconsolidationHead = true;
        bool wholeModel = false;
        ZPolygon2D* polygon = nullptr;
        ZBaseline2D* polyline = nullptr;
        int vertex = 0;
        bool rowSection = true;
        int layer = 0;
        int row = 0;
        int column = 0;
        // The values as offered: an accepted edit that changed none leaves the package unmarked.
        QList<double> offered;
    };

    ZModflowIBSPackage(const PackageParts& parts, ZItemLink* item);
    ~ZModflowIBSPackage() override;

    QString getClassName() const override { return QStringLiteral("ZModflowIBSPackage"); }

    // ---- Settings and the loaded layer ----
    // The switches from the settings row; false when there is none (the values stay).
    bool ReadSettings();
    bool WriteSettings();
    bool HasPeriodData(int period) override;
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    bool SaveData(int period, int layer, int species) override;
    void ClearCurrentData() override;
    void UnloadData() override;
    void InitializeData() override;
    // The field's array of the loaded layer (nullptr outside 0 ... 4).
    QList<double>* fieldArray(int field);
    const QList<double>* fieldArray(int field) const;
    // The variables carry no labels: the interface names them by their fields.
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    const char* variableField(const QString& variableKey) const override;

    // ---- The current cell and the editor ----
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    // ---- Edits: the interface asks for the request and hands the accepted one back ----
    // The current cell's values, a section's cell's or (Reset) the current cell's for every
    // cell of the loaded layer, or of every layer's stored arrays.
    std::optional<EditRequest> cellEditRequest(CellEditPlace place, int layer, int row, int column);
    void applyCellEdit(const EditRequest& request);
    // The picked polygon's (polyline vertex's) values, unset ones shown as 0.
    std::optional<EditRequest> shapeEditRequest(bool polygon);
    void applyShapeEdit(const EditRequest& request);
    // The field's value at the 3-D cell's column and row of the loaded layer; 0 outside.
    double GetCellValue(int index3D, int field) override;
    double GetCellValue(int index3D) override { return GetCellValue(index3D, floodFillParameter()); }
    // A header "IBS at [layer, row, column]" and one row per field.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;
    QList<double> LayerHighlightValues(int layer) const override;

    // ---- Sections: the five fields' slices of every layer (ZModflowIBSPackageSections.cpp) ----
    // "Copy Slice Data": the slice of `from` into `to` of every layer, stored and loaded.
    bool CopySectionData(bool columns, int period, int species, int from, int to) override;
    // The stored rows (shapes and arrays) of one layer copied onto another; always true.
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;

    // ---- Shapes: their values replace the cells' values, whatever the operation ----
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int field) override;
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int field) override;

    // ---- Input file, template, check and import (ZModflowIBSPackageFiles.cpp) ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    QStringList SearchPestParameters(bool onlyDefined) override;
    // The estimates taken into the Sfv arrays of the flagged layers.
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    QString GetNameFileEntry() override;
    bool CheckModelData(QTextStream* report) override;
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- Data tools, matrix view, refinement (ZModflowIBSPackageExchange.cpp) ----
    FilterFormatList getImportFormats() override;
    QMap<int, QList<int>> GetImportFields() override;
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;
    PackageDataExchange* dataExchange() override { return this; }

private:
    QList<double>* importTarget(const DataImportRequest& request, QString& storedName) override;
    void finishArrayImport(const DataImportRequest& request, bool imported) override;

public:
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int scope, int field, const QString& area, int destinationPeriod) override;
    void ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value, double minimum,
                    double maximum, int layer, int period, int species, bool allLayers, bool allPeriods) override;
    bool exportToFile(const QString& fileName, int format, int field, const QList<double>& parameters) override;
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;

public:
    QString dataVersion = QStringLiteral("1.00");
    bool saveSubsidence = true;
    bool saveCompaction = true;
    bool savePreconsolidationHead = true;
    int cellBudgetUnit = 0;     // IIBSCB as imported
    int outputControlFlag = 0;  // IIBSOC: 1 once written or imported

    // The loaded layer, NCOL x NROW values each (index row * NCOL + column).
    QList<double> preconsolidationHead;
    QList<double> elasticStorageFactor;
    QList<double> inelasticStorageFactor;
    QList<double> startingCompaction;
    QList<double> parameterNumber;
    // The current cell's five values, in and out of the cell editor and the copy of a cell.
    QList<double> currentCellValues;
    // The five fields' row slices (layer * NCOL + column) and column slices (layer * NROW + row);
    // the base's rowSectionValues and columnSectionValues hold the highlight field's.
    std::array<QList<double>, kFieldCount> rowSections;
    std::array<QList<double>, kFieldCount> columnSections;
    // One section cell's five values: the copy buffer of "Copy Cell Data".
    QList<double> rowSectionCellValues;
    QList<double> columnSectionCellValues;
    int refinedColumnCount = 0;
    int refinedRowCount = 0;

private:
    static QString rowsTable() { return QStringLiteral("ModelData"); }
    int cellCount() const;
    int highlightField() const;
    bool currentCellInArrays() const;
    void showCurrentCell();
    // Whether the request holds a value for each field.
    static bool complete(const EditRequest& request) { return request.values.size() >= kFieldCount; }
    EditRequest requestOf(EditRequest::Role role, const QList<double>& values) const;
    void takeSwitches(const EditRequest& request, bool& changed);
    // The sections hold no period or species.
    void loadSection(bool row, int period, int species, int index) override;
    void saveSection(bool row, int period, int species, int index, bool allLayers) override;
    void copySectionCell(bool row, int index3D) override;
    bool pasteSectionCell(bool row, int layer, int rowIndex, int column) override;
    void showSection(bool row, int index, const SectionHighlight& highlight) override;
    std::optional<EditRequest> sectionRequest(bool row, int layer, int rowIndex, int column);
    void applySectionEdit(const EditRequest& request);
    void finishShapeApply();
    void storeReset(bool wholeModel);

    // Files (ZModflowIBSPackageFiles.cpp)
    QList<int> flaggedLayers() const;
    // Items 1 and 2, the arrays of the flagged layers (false when the person stopped the build)
    // and items 7 and 8.
    void writeHeader(QTextStream& out);
    bool writeLayers(QTextStream& out, QTextStream* log, bool asTemplate);
    void writeOutputControl(QTextStream& out) const;
    bool importFile(ModflowInputReader& reader, int unit, QTextStream& log);

    bool m_settingsLoaded = false;
};
