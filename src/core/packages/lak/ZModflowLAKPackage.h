#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/PackageSinkSources.h"
#include "core/model/PackagePest.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageLineSections.h"
#include "core/model/ArrayDataExchange.h"
#include "core/model/CellEditPlace.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/packages/base/PackageOutputUnits.h"
#include "core/packages/base/ZModflowFlowPackage.h"
#include "core/packages/gage/ZModflowGageSites.h"
#include "core/packages/lak/LAKCoupling.h"
#include "core/packages/lak/ZModflowLAKLake.h"
#include "core/packages/lak/ZLAKSubLake.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

// The lake package (LAK3) of a model: the solution settings, the lakes (a static part kept with
// the settings, per stress period their rates, stage limits and concentrations), per stress
// period the multiple-lake systems, and per layer and stress period three cell arrays: the lake
// number of each cell (LKARR), the lakebed leakance (BDLKNC) and the PEST parameter number.
// Stored rows (key "MDT_LAK"): key + "_SettingsXML" (settings and static parts), per period
// key + "_LakeSettingsXML" (the period's lake values and systems) and the arrays under the key
// texts of MDT_LAK_LKARR, MDT_LAK_BDLKNC and MDT_LAK_PN.
class ZModflowLAKPackage : public ZModflowFlowPackage,
                           public PackageInputImport,
                           public PackageSinkSources,
                           public PackagePest,
                           public PackageRefinement,
                           public PackageLineSections,
                           public ArrayDataExchange,
                           public ZModflowGageSites,
                           public ZModflowPackageOutputs,
                           public PackageLayerCopy,
                           public PackageCurrentCell
{
    Q_OBJECT

public:
    const ZModflowPackageOutputs* outputs() const override { return this; }
    ZModflowGageSites* gageSites() override { return this; }
    using Lakes = QMap<int, ZModflowLAKLake>;              // by lake index (lake number - 1)
    using SublakeSystems = QMap<int, QList<ZLAKSubLake>>;  // by system index; entry 0 the center lake
    static constexpr int kBudgetUnit = 508;
    static constexpr int kFirstTableUnit = 2001;
    // The lake gage file of the program's first own gage, and where an imported gage unit above
    // 100 moves to (PackageOutputUnits), the program's further own gages after them.
    static constexpr int kGageUnit = 524;
    static constexpr int kFirstMovedGageUnit = PackageOutputUnits::kFirstLakeGageUnit;
    static constexpr int kTableRows = 151;  // the engine's rows of a bathymetry table

    ZModflowLAKPackage(const PackageParts& parts, ZItemLink* item);
    ~ZModflowLAKPackage() override;

    QString getClassName() const override { return QStringLiteral("ZModflowLAKPackage"); }
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    const char* variableField(const QString& variableKey) const override;

    // ---- Settings and lakes (ZModflowLAKPackage.cpp) ----
    // Reads the settings row once (a missing row leaves the members and is tried again later).
    void LoadPackageSettings();
    void LoadSettingsFromDatabaseXML() { LoadPackageSettings(); }
    bool SavePackageSettings();
    // The period's lake values and systems into m_Lakes and m_SublakeSystems; nothing changes
    // without a stored record.
    void LoadLakesFromDatabaseXML(int period);
    // The period's record; newRates says whether the period reads new rates (item 9, ITMP1 >= 0),
    // apart from the arrays (ITMP, the period status). Without it the record keeps what it said.
    bool SaveLakesToDatabaseXML(int period);
    bool SaveLakesToDatabaseXML(int period, bool newRates);
    // Whether the period reads new rates: its record's flag, or for a record written before
    // the flag was kept apart (and a period without a record) whether it reads new arrays.
    bool periodRatesNew(int period) const;
    // The same reading into copies: lakes absent from `lakes` read nothing. False without a record.
    bool readPeriodRecord(int period, Lakes& lakes, SublakeSystems& systems) const;
    QByteArray periodDocument(const Lakes& lakes, const SublakeSystems& systems, bool newRates) const;
    bool settingsLoaded() const { return m_SettingsLoaded; }
    void forgetLoadedSettings() { m_SettingsLoaded = false; }

    // ---- Arrays of a layer and period ----
    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    bool SaveData(int period, int layer, int species) override;
    bool LoadPeriodData(int period) override;
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    void ClearCurrentData() override;
    void UnloadData() override;
    virtual void UpdateDisplayCells(int period, int layer);
    // The picked cell's rows of the property table, from the loaded layer's arrays: its lake
    // number, leakance and parameter number, or "None" outside every lake.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;
    // A stored array of the layer and period, NCOL x NROW values; empty when missing or of another size.
    QList<double> storedArray(int dataType, int layer, int period) const;
    bool storeArray(int dataType, int layer, int period, const QList<double>& values) const;
    static QString arrayName(int dataType);

    // ---- Editing at cells and sections (ZModflowLAKPackageEdits.cpp) ----
    // What the interface's lake dialog edits: a cell's three values (lake number, leakance,
    // parameter number) in and out; the dialog writes the settings, lakes and systems into the
    // package itself.
    struct EditRequest {
        CellEditPlace place = CellEditPlace::CurrentCell;
        int layer = 0;
        int row = 0;
        int column = 0;
        QList<double> values;
        QList<double> offered;
    };
    // The current cell's values (also those a Reset gives every cell of the loaded layer) or a
    // section's cell's, of its own layer.
    std::optional<EditRequest> cellEditRequest(CellEditPlace place, int layer, int row, int column);
    void applyCellEdit(const EditRequest& request);
    // The loaded layer's three values at a 2-D index; (0, 0, 0) outside the arrays.
    QList<double> loadedCellValues(int index2D) const;
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    // Variable 0 lake number, 1 leakance, 2 parameter number; the cell's own layer (the loaded
    // arrays for the loaded layer, the stored ones of the loaded period for another).
    double GetCellValue(int index3D, int variable) override;
    double GetCellValue(int index3D) override { return GetCellValue(index3D, 0); }
    QList<double> LayerHighlightValues(int layer) const override;
    void ShowEqualValueCells();
    void ResetSectionCache() override;
    bool CopySectionData(bool columns, int period, int species, int from, int to) override;

    QList<double> m_CurrentValues;
    QList<double> m_RowSectionValues;
    QList<double> m_ColumnSectionValues;
    QList<double> m_RowLKARR, m_RowBDLKNC, m_RowPN;           // NLAY x NCOL, layer * NCOL + column
    QList<double> m_ColumnLKARR, m_ColumnBDLKNC, m_ColumnPN;  // NLAY x NROW, layer * NROW + row

    // ---- Data exchange (ZModflowLAKPackageExchange.cpp) ----
    // Variable 0 lake numbers, 1 leakances, 2 parameter numbers: the loaded array goes through
    // the framework's work array (currentValues) to the framework's export, imports and
    // modification, stored under its own array name; another variable exchanges nothing.
    bool exportToFile(const QString& fileName, int format, int variable, const QList<double>& parameters) override;
    PackageDataExchange* dataExchange() override { return this; }

private:
    QList<double>* importTarget(const DataImportRequest& request, QString& storedName) override;
    void finishArrayImport(const DataImportRequest& request, bool imported) override;

public:
    // A layer other than the loaded one is changed in its stored array.
    void ModifyData(const QString& variableKey, int variable, int code, const QString& area, double value,
                    double minimum, double maximum, int layer, int period, int species, bool allLayers,
                    bool allPeriods) override;
    // The lake cells of the loaded layer as the "cells" shapefile with "LakeNo", "Leakance" and "pn".
    void ExportToShapefile(const QString& fileName) override;
    bool exportCellsToShapefile(const QString& fileName);

    // ---- Gages ----
    QList<bool> lakeGageFlags() const override;
    // A gaged lake without records of its own writes without OUTTYPE to a unit of its own: the
    // first such lake to kGageUnit, the next ones to the units after those moved (4001 on).
    QList<QList<LakeGageOutput>> lakeGageOutputs() const override;
    bool addLakeGage(int lakeNumber, const LakeGageOutput& output) override;
    int getNumberOfGages() const override;
    // The lake gage files by their written units in the order of the gages: the first is the
    // model's lake gage file (modflow.poolprobeoutput), a further one that name and its unit.
    QList<NameFileOutput> outputFiles() const override;
    QStringList lakeGageNames() const override;
    // The stages a lake (from 1) can have: from the lowest to the highest of its SSMN and SSMX
    // as given and the bounds the engine takes in a transient period; false for a lake the
    // model does not hold or whose bounds the grid does not give.
    bool reachableStages(int lakeNumber, QPair<double, double>& stages) const override;
    QList<double> lakeGageWeights() const override;

    // ---- How the lakes join the aquifer (ZModflowLAKPackageFiles.cpp) ----
    // A lake with cells but no active cell below them (LAKCoupling), in the first period of
    // arrays of its own where it has none.
    struct LakeWithNothingBelow {
        int lakeNumber = 0;
        int period = 0;
    };
    QList<LakeWithNothingBelow> lakesWithNothingBelow();
    // The words that name those lakes and what follows for them; empty when there are none.
    QString nothingBelowWarning();

    // ---- Input file, check, template, import (ZModflowLAKPackageFiles.cpp) ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool CheckModelData(QTextStream* report) override;
    QStringList SearchPestParameters(bool onlyDefined) override;
    // The estimates taken into the lakebed leakances of every period with arrays of its own.
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    int GetSinkSourceCount() override;
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    // Lake files have no MODFLOW-96 form.
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- Grid refinement (ZModflowLAKPackage.cpp) ----
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    bool LoadLayerArrays(int period, int layer);

    QString m_SettingsVersion = QStringLiteral("1.00");
    QString m_LakeDataVersion = QStringLiteral("1.00");
    double m_Theta = 1.0;
    int m_NumberOfLakes = 0;
    int m_Nssitr = 100;
    double m_Sscncr = 0.00001;
    double m_Surfdep = 0.0;
    int m_RefinedColumnCount = 0;
    int m_RefinedRowCount = 0;
    Lakes m_Lakes;
    SublakeSystems m_SublakeSystems;
    QList<double> m_LKARR;
    QList<double> m_BDLKNC;
    QList<double> m_PN;

    // The name an imported bathymetry table of that unit is kept under: its own where the program
    // may write it (StoredFileNames), else one of the program's, told in the log.
    static QString keptTableFileName(const QString& imported, int unit, QTextStream& log);

private:
    bool m_SettingsLoaded = false;
    // The period each section copy was read for; another period reads it again.
    int m_SectionRowPeriod = -2;
    int m_SectionColumnPeriod = -2;
    // One section form: along a row (cells of the row, index layer * NCOL + column) or a column.
    struct Section;
    Section section(bool alongRow);
    // The sections of the lake arrays hold no species.
    void loadSection(bool alongRow, int period, int species, int line) override;
    void saveSection(bool alongRow, int period, int species, int line, bool allLayers) override;
    void copySectionCell(bool alongRow, int index3D) override;
    bool pasteSectionCell(bool alongRow, int layer, int row, int column) override;
    void showSection(bool alongRow, int index, const SectionHighlight& highlight) override;
    void applySectionEdit(const EditRequest& request);
    void showCurrentCell();
    void afterLayerEdit();
    // The loaded array of a variable; null for another.
    QList<double>* loadedArray(int variable);
    // The display cells, the drawing and the current cell's data after an exchange.
    void afterExchange(int layer);
    int cellCount() const;
    bool periodInUse(int period) const;
    bool firstPeriodSteady() const;
    bool periodSteady(int period) const;
    // The lake numbers and IBOUND of every layer of the arrays a period runs with (its own, else
    // those of the last period before it that has some).
    LAKCoupling couplingOf(int period) const;
    // A layer array of the model's own (IBOUND, the cells' elevations); empty when missing or of
    // another size.
    QList<double> storedLayerArray(int dataType, int layer) const;
    // A lake's SSMN and SSMX as written for a steady period: as given, or when both were left at
    // 0 the bounds the engine takes in a transient period, which a lake can reach.
    QPair<double, double> writtenStageLimits(const ZModflowLAKLake& lake, int lakeIndex, int period) const;
    // The file after its header: items 1b to 9a, with template markers in item 6 when asTemplate.
    bool writeLakeItems(QTextStream& out, QTextStream* log, bool asTemplate);
    bool writeTableFiles(QTextStream* log, const QString& folder) const;
    void writeSublakeSystems(QTextStream& out, const SublakeSystems& systems);
    void writeLakeRates(QTextStream& out, int period, const Lakes& lakes);
    // The table units as written (one per table file, from kFirstTableUnit) with their files;
    // empty unless every lake has a table file.
    QMap<int, QPair<int, QString>> writtenTables(const Lakes& lakes) const;
    // Reads the file into the package; false when an array or period record failed to store.
    bool importLakeFile(QTextStream& in, int unit, QTextStream& log);
    // The table files of the lakes' units from the imported name file, each checked as the
    // engine reads it (151 rows of stage, volume and area per lake of the unit). A unit no file
    // backs is refused at its lake's line of item 3 (unitLines: "<file>, line <n>" of each lake),
    // as the engine cannot read the table.
    void importBathymetryTables(const QStringList& unitLines, QTextStream& log);
    static void checkBathymetryTable(const QString& text, const QString& fileName, int lakes);
    SublakeSystems importSublakeSystems(QTextStream& in, int nlakes, const QString& period) const;
};
