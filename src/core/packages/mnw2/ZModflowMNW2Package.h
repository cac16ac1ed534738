#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageWellFileImport.h"
#include "core/model/PackageSinkSources.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageSections.h"
#include "core/model/CellEditPlace.h"
#include "core/model/CellPropertyRow.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/packages/mnw2/MNW2Well.h"
#include "core/packages/mnwi/MNWIObservation.h"
#include "core/packages/base/ZModflowFlowPackage.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ModflowInputReader;
class ZModflowMNWIPackage;

// MODFLOW's multi-node well package 2 (MNW2): one list of wells for the whole run, each with its
// nodes, its pumping records by stress period and its pump curve, and the switches and files of
// the MNWI companion package, which this package makes and owns. The whole list is one stored
// record "<key>_Settings" (layer, period and species -1) in stream form.
class ZModflowMNW2Package : public ZModflowFlowPackage,
                            public PackageInputImport,
                            public PackageSinkSources,
                            public PackageRefinement,
                            public PackageSections,
                            public ZModflowPackageOutputs,
                            public PackageWellFileImport,
                            public PackageCurrentCell
{
    Q_OBJECT

public:
    static constexpr int kBudgetUnit = 508;  // IWL2CB
    static constexpr int kLongestWellID = 20;
    // What item 1's IWL2CB asks for, by its sign: the wells' flows in the budget file (> 0), in
    // it and, each well and node, in the listing (< 0), or not saved (0).
    enum BudgetChoice { BudgetListedToo = -1, BudgetNotSaved = 0, BudgetSaved = 1 };
    // MNWPRNT of a model made in the program: 2 while output control prints the input values.
    static constexpr int kPrintFollowsOutputControl = -1;
    // The stored settings stream and its fields that name the MNWI outputs, which the open check
    // holds to the rule of a file name.
    static constexpr const char* kSettingsRow = "MDT_MNW2_Settings";
    static constexpr const char* kWellOutputKey = "WEL1";
    static constexpr const char* kNodeOutputKey = "BYNODE";
    static constexpr const char* kTotalFlowsKey = "QSUM";
    static constexpr const char* kObservationFileKey = "observation well file";
    // Takes the MNWI output files' names as entered (the well output, by node, the total flows);
    // why not otherwise, naming the file, and none taken.
    QString enterOutputFiles(const QString& wellOutput, const QString& byNode, const QString& totalFlows);
    // Why an observation well's output file may not take the name as entered; empty when it may.
    static QString observationFileProblem(const QString& name);

    // What the interface's wells dialog is asked: the package (its wells and options) and the
    // name of the well to select; on acceptance the wells to keep.
    struct EditRequest {
        CellEditPlace place = CellEditPlace::CurrentCell;
        int layer = 0;
        int row = 0;
        int column = 0;
        QString selected;
        QList<MNW2Well> wells;
    };

    explicit ZModflowMNW2Package(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowMNW2Package() override;
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    QString getClassName() const override { return QStringLiteral("ZModflowMNW2Package"); }
    const ZModflowPackageOutputs* outputs() const override { return this; }
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    const char* variableField(const QString& variableKey) const override;

    // ---- Storage ----
    // The stored record: the data version, the three MNWI file names and switches, the wells,
    // then MNWPRNT, the budget choice and the MNWI observation wells (a record of older projects
    // ends with the wells: those read as a model made in the program).
    QByteArray settingsRecord() const;
    // Reads a record into the members; a record cut short leaves no wells (the fixed fields
    // keep what was read). False when the record does not decode whole.
    bool readSettingsRecord(const QByteArray& bytes);
    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    bool SaveData(int period, int layer, int species) override;
    bool LoadPeriodData(int period) override { return LoadData(period, -1, -1, false, false); }
    void ClearCurrentData() override;
    // Also forgets the wells held in memory.
    void clearData() override;
    // The stored wells, for the model's current stress period.
    bool loadCurrentPeriod() { return LoadData(grid().currentStressPeriod, -1, -1, true, false); }
    // The stored wells unless some are loaded (a model's build unloads each package once its
    // file is written).
    void loadStoredWellsIfUnloaded();

    // ---- Wells ----
    // Makes `name` unique among the wells: "<base>_<n>" with the base cut so that the name keeps
    // within 20 characters; a name no well bears stays as it is.
    void MakeUniqueWellName(QString& name) const;
    // The same rule for any set of names: `taken` tells whether a name is in use.
    static QString uniqueName(const QString& name, const std::function<bool(const QString&)>& taken);
    // Copies of the active wells with nodes that occupy the cell (the period is not used).
    QList<MNW2Well> GetWellsAtCell(int period, int layer, int row, int column) const;
    // The grid the wells' screens are placed in; null for a package made without a model.
    const ModelGrid* wellGrid() const { return &grid(); }
    // Wells that take part in the run: active, with at least one node.
    static bool isListed(const MNW2Well& well) { return well.Active != 0 && !well.Nodes.isEmpty(); }
    // ---- Cells (ZModflowMNW2PackageEditing.cpp) ----
    // One display cell per node cell of each listed well (per layer a screen reaches): its
    // rate of the period in force, the top and bottom of the well within the cell and, as its
    // key, the well's.
    void RefreshDisplayCells(int period) override;
    // The rates of the layer's display cells, summed per cell.
    QList<double> LayerHighlightValues(int layer) const override;
    // Copy: the wells at the current cell. Paste: copies of them, each with a new key and a name
    // no well bears ("Well_<n>"), into the current cell's column; false, and nothing pasted,
    // when a copied well is not vertical.
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    // The wells dialog's request on the well first named at the inspected cell, or in a section
    // window on the first well at the picked cell (none for a Reset); accepted, its wells
    // replace the package's.
    std::optional<EditRequest> cellEditRequest(CellEditPlace place, int layer, int row, int column);
    void applyCellEdit(const EditRequest& request);
    // The section windows: the summed rates of the section's cells (index layer * NCOL +
    // column, layer * NROW + row), the copy of the wells at a picked cell into the section's own
    // cache and their paste into the picked cell's column.
    void ShowRowSection(int row, const SectionHighlight& highlight) override;
    void ShowColumnSection(int column, const SectionHighlight& highlight) override;
    void GetRowSectionCellValue(int index3D) override;
    void GetColumnSectionCellValue(int index3D) override;
    bool SetRowSectionCellValue(int layer, int row, int column) override;
    bool SetColumnSectionCellValue(int layer, int row, int column) override;
    // Applies the operation to the rates within [minimum, maximum] of the wells with a display
    // cell in the layer (any with allLayers) inside the area, in the period (every one with
    // allPeriods). An area that names no polygon and no saved view changes nothing.
    void ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value, double minimum,
                    double maximum, int layer, int period, int species, bool allLayers, bool allPeriods) override;
    // A heading, six rows per well at the cell (in list order) or "None"; the wells' names are
    // kept in namesAtInspectedCell.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;

    // ---- Grid refinement (counts: new cells per old column, row or layer) ----
    // Nodes and pump cells move to the middle new column (row); "By Node" nodes are copied into
    // every new layer of theirs and the pump cell goes to the middle one. Screens keep their
    // elevations. Each returns the new total; a total equal to the grid's changes nothing.
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    // Once for the package: the stored wells of the period refined and stored.
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;

    // ---- The transport model's sources ----
    // Both read the stored wells when none are loaded (a model's build unloads every package
    // once its file is written, before the transport files ask).
    // Cells of the listed wells: the nodes of "By Node" wells, each layer a screen reaches.
    int GetSinkSourceCount() override;
    // The pump cell of each listed injection well of the period, as a source of type 27.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    using PackageSinkSources::GetSinkSourceCells;

    // ---- Files (ZModflowMNW2PackageFiles.cpp) ----
    QString GetNameFileEntry() override;
    // Stores wells edited in memory first, then writes "modflow.mnw2" from the stored wells and
    // has the MNWI companion write its file.
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // The file's text (every line ends CR LF), for the listed wells.
    QString inputFileText() const;
    // The listed wells in the file's order with the WELLIDs the file gives them (upper case, 20
    // characters, made unique among themselves: the engine tells wells apart by this form).
    struct WrittenWell {
        const MNW2Well* well;
        QString id;
    };
    QList<WrittenWell> writtenWells() const;
    // Item 1's IWL2CB and MNWPRNT.
    int writtenBudgetUnit() const { return budgetChoice * kBudgetUnit; }
    int writtenPrintFlag() const;
    // MNW1 and MNW2 cannot run together: the engine stops. Reported as an error.
    bool CheckModelData(QTextStream* report) override;
    // Reads an MNW2 file (items 1 to 4b) and then the name file's MNWI file (its switches and
    // observation wells). A line that does not hold what its item needs, in either file, refuses
    // the whole file: nothing is kept.
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // Tools > Package > "Append Wells...": each well of the file inside the grid becomes a screened well (THIEM, the line's radius)
    // with a pumping record per stress period the file gives, appended under a name of its own.
    // A file without "#WELLFILE" or without its "#PERIOD" ("#PUMPING") line is refused, and
    // concentrations of a species beyond the model's slots are left out with a warning.
    bool ImportWellFile(const QString& fileName) override;

    // ---- MNWI outputs ----
    QString mnwiOutputFileName(int option) const override;
    // The companion, made with the package and deleted with it (never null).
    ZModflowMNWIPackage* mnwi() const { return m_mnwi.get(); }

    QString DataVersion = QStringLiteral("1.00");
    QString WEL1FileName = QStringLiteral("modflow_mnwi_wel1.txt");
    QString BYNDFileName = QStringLiteral("modflow_mnwi_bynode.txt");
    QString QSUMFileName = QStringLiteral("modflow_mnwi_qsum.txt");
    bool WEL1flag = true;
    bool BYNDflag = true;
    bool QSUMflag = true;
    // Item 1 as an imported file gives it (MNWPRNT below 0 reads as 0, as the engine takes it).
    int MNWPRNT = kPrintFollowsOutputControl;
    int budgetChoice = BudgetSaved;
    QList<MNWIObservation> observations;

    QStringList namesAtInspectedCell;
    QList<MNW2Well> wells;
    QList<MNW2Well> currentCellWells;
    QList<MNW2Well> rowSectionWells;
    QList<MNW2Well> columnSectionWells;

private:
    // Layers of the model whose cell at the node's row and column the screen reaches.
    QList<int> screenedLayers(const MNW2Node& node) const;
    // The display cells' rates summed into `size` places; `place` gives a cell's place, or -1
    // for a cell that is not counted.
    QList<double> summedRates(int size, const std::function<int(const ModflowCell&)>& place) const;
    QList<MNW2Well> wellsAtIndex(int index3D) const;
    // Copies of the copied wells into the column at (row, column); see SetCurrentCellValue.
    bool pasteWells(QList<MNW2Well>& copied, int row, int column);

    std::unique_ptr<ZModflowMNWIPackage> m_mnwi;
};
