#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageRefinement.h"
#include "core/model/ArrayDataExchange.h"
#include "core/model/ZModflowPackageOutputs.h"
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

// MODFLOW's subsidence and aquifer-system compaction package (SUB): systems of no-delay and of
// delay interbeds, each with its own plan-view arrays (HC, Sfe, Sfv, Com per no-delay system;
// RNB, Dstart, DHC, DCOM, DZ, NZ per delay system), the material zones of the delay beds, the
// solver values and the output control. The settings (output control included) are one XML
// document in the row key + "_SettingsXML"; each array of a system is the row "<kind key>.<system
// from 0>" (MDT_SUB_HC.0), layer, period and species -1. The input file is "modflow.sub"; the
// results go to units 513 to 515, which the name file declares from the three save switches.
class ZModflowSUBPackage : public ZModflowFlowPackage,
                           public PackageInputImport,
                           public PackageRefinement,
                           public ArrayDataExchange,
                           public ZModflowPackageOutputs,
                           public PackageCurrentCell
{
    Q_OBJECT

public:
    const ZModflowPackageOutputs* outputs() const override { return this; }
    // The array kinds in the order every place shows them (RNB first of the delay kinds).
    enum ArrayKind { HC = 0, Sfe, Sfv, Com, RNB, Dstart, DHC, DCOM, DZ, NZ };
    static constexpr int kArrayKindCount = 10;
    static constexpr int kNoDelayKindCount = 4;
    static constexpr int kDelayKindCount = 6;
    static constexpr int kBudgetUnit = 508;
    static constexpr int kSubsidenceUnit = 513;
    static constexpr int kCompactionUnit = 514;
    static constexpr int kZDisplacementUnit = 515;

    // Everything the program says of one array kind, in one row.
    struct ArrayKindInfo {
        ArrayKind kind;
        int dataType;               // XEnum::ModelDataType; its key names the stored rows
        bool delay;                 // a kind of the delay systems
        const char* name;           // "HC"; also the kind's key among the interface's words
        const char* fileItem;       // the input file's comment, %1 the system from 1
        const char* importItem;     // the import log's label, %1 the system from 1
    };
    static const std::array<ArrayKindInfo, kArrayKindCount>& arrayKinds();
    static const ArrayKindInfo& arrayKind(ArrayKind kind) { return arrayKinds()[kind]; }
    // The kinds of one group of systems, in shown order.
    static QList<ArrayKind> kindsOf(bool delay);
    // "MDT_SUB_HC.0"; the array name of the data tools, the matrix view and the highlight.
    static QString arrayName(ArrayKind kind, int system);
    // The kind and system an array name stands for; false for any other name.
    static bool parseArrayName(const QString& name, ArrayKind& kind, int& system);

    // An edit of the current cell or a Reset: the interface's dialog, accepted, has written the
    // settings into the package and hands back the current cell's values (4 per no-delay
    // system, then 6 per delay system).
    struct EditRequest {
        bool reset = false;
        QList<double> cellValues;
    };

    ZModflowSUBPackage(const PackageParts& parts, ZItemLink* item);
    ~ZModflowSUBPackage() override;

    QString getClassName() const override { return QStringLiteral("ZModflowSUBPackage"); }

    // ---- Settings and arrays in the project ----
    void LoadSettingsXML();
    bool SaveSettingsXML();
    bool settingsLoaded() const { return m_settingsLoaded; }
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    bool SaveData(int period, int layer, int species) override;
    void ClearCurrentData() override;
    void ChangeLayer(int, int, int, int) override {}
    // The stored arrays; they carry no labels: the interface names each by its kind's name and
    // its system, numbered from 1.
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;
    const char* variableField(const QString& variableKey) const override;
    int variableNumber(const QString& variableKey) const override;

    // The arrays of one kind by system; systems beyond NNDB or NDB may be held too.
    QMap<int, QList<double>>& arrays(ArrayKind kind) { return m_arrays[kind]; }
    const QMap<int, QList<double>>& arrays(ArrayKind kind) const { return m_arrays[kind]; }
    // How many current-cell values the present NNDB and NDB ask for.
    int cellValueCount() const;

    // ---- Current cell and the editor ----
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    // The request of the current cell's edit or a Reset (none for a section's cell); the
    // stored values are loaded first, as the dialog shows them.
    std::optional<EditRequest> cellEditRequest(CellEditPlace place, int layer = 0, int row = 0, int column = 0);
    // The accepted values go into the current cell's arrays (a Reset's into whole arrays) and
    // the settings are stored.
    void applyCellEdit(const EditRequest& request);

    // ---- Input file and import ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- Data tools: a field is a position in getVariables (ZModflowSUBPackageExchange.cpp) ----
    FilterFormatList getImportFormats() override;
    QMap<int, QList<int>> GetImportFields() override;
    PackageDataExchange* dataExchange() override { return this; }

private:
    QList<double>* importTarget(const DataImportRequest& request, QString& storedName) override;
    void finishArrayImport(const DataImportRequest& request, bool imported) override;

public:
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters) override;
    void ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value, double minimum,
                    double maximum, int layer, int period, int species, bool allLayers, bool allPeriods) override;
    // The copy's result; only a whole array copied into is kept.
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int destinationMode, int field, const QString& area, int destinationPeriod) override;
    // The field's value at the 3-D cell's column and row; -999999999 without one.
    double GetCellValue(int index3D, int variable) override;
    using ZModflowFlowPackage::GetCellValue;

    // ---- Matrix view, property table, highlight ----
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;
    // A header "SUB at [row, column]" and one row per array kind, the systems' values joined.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;
    // The highlight parameter's array (FloodFillParameterArrayName) when it covers the grid.
    QList<double> LayerHighlightValues(int layer) const override;

    // ---- Grid refinement: every held array of every system, once ----
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;

    // ---- Name-file outputs ----
    // An imported output control says itself what it saves.
    bool saveSubsidence() const override { return ImportedOutputControl ? importedSaves({0}) : SaveSubsidence; }
    bool saveCompaction() const override { return ImportedOutputControl ? importedSaves({1, 2}) : SaveCompaction; }
    bool saveVerticalDisplacement() const override
    {
        return ImportedOutputControl ? importedSaves({3}) : SaveZDisplacement;
    }
    QMap<int, int> importedSubsidenceUnits() const override;

    // ---- Settings ----
    QString DataVersion = QStringLiteral("1.00");
    bool IsNoDelayOn = true;
    bool IsDelayOn = true;
    int NNDB = 0;
    int NDB = 0;
    int NMZ = 0;
    int NN = 0;
    // What the engine needs of delay interbeds: material zones and nodes in each string.
    static constexpr int kLeastMaterialZones = 1;
    static constexpr int kLeastNodes = 2;
    int ITMIN = 50;
    double AC1 = 0.0;
    double AC2 = 1.0;
    QList<int> LN;
    QList<int> LDN;
    // Material zone from 0 -> (vertical K, elastic specific storage, inelastic specific storage).
    QMap<int, QList<double>> DP;
    QString FloodFillParameterArrayName;
    // Output control, stored with the settings.
    int ISP1 = 1;
    int ISP2 = 1;  // the model's number of stress periods when the package is made
    int ITS1 = 1;
    int ITS2 = 99999;
    bool SaveSubsidence = true;
    bool SaveCompaction = true;
    bool SaveZDisplacement = true;
    bool PrintDelayBudget = true;
    // The output control of an imported file, written back as read: ISUBOC lines of ISP1 ISP2
    // ITS1 ITS2 Ifl1 .. Ifl13 (kOutputLineLength numbers each) and, when there are any, the
    // format line Ifm1 Iun1 .. Ifm6 Iun6. Without it (a package of the program's own, a project
    // older than it) the program's own choice above is written.
    static constexpr int kOutputLineLength = 17;
    static constexpr int kOutputKindCount = 6;
    bool ImportedOutputControl = false;
    QList<int> ImportedFormatsAndUnits;
    QList<int> ImportedOutputLines;
    // The dialog's output settings replace an imported output control.
    void forgetImportedOutputControl();

    // The current cell's values in the editor's order; never stored.
    QList<double> CurrentCellValues;

signals:
    // The editor was accepted: the interbed systems, and with them the arrays getVariables
    // lists, may have changed.
    void VariablesChanged();

private:
    template <class Self, class Visit>
    static void visitSettings(Self& self, Visit&& visit);
    int cellsPerLayer() const;
    // The array of a kind and system with exactly n values: kept when it has them, else zeros.
    QList<double>& sizedArray(ArrayKind kind, int system, int n);
    // Writes the current cell's values (editor order) into the arrays of the switched-on groups,
    // whole arrays of one value each when `whole`.
    void applyCellValues(const QList<double>& values, bool whole);
    void showCurrentCell();

    void writeFile(QTextStream& out, int ncol, int nrow);
    void writeArray(QTextStream& out, ArrayKind kind, int system, int ncol, int nrow);
    void importFile(ModflowInputReader& reader, QTextStream& log, int unit);
    void importArray(ModflowInputReader& reader, QTextStream& log, int unit, ArrayKind kind, int system);
    // Refuses what the engine stops on in item 1 and names what the file is written without.
    void checkItemOne(ModflowInputReader& reader, QTextStream& log, int idsave, int idrest) const;
    // Refuses the first cell of a delay system of RNB 1 or more whose value of the array `kind` is
    // `refused`, naming the engine's `rule`: it stops on a DZ of 0 or less there, and reads the
    // properties of a zone of the DP table by NZ, 1 to NMZ.
    void requireAtDelayBeds(ModflowInputReader& reader, int system, ArrayKind kind,
                            const std::function<bool(double)>& refused, const QString& rule) const;
    // The arrays the engine allocates once RNB is read, refused where they need more memory than
    // it is given: four values of each cell for every no-delay system and every delay system, the
    // NN nodes of every cell of a delay system with RNB of 1 or more, the NMZ material zones.
    void requireDelayBedRoom(ModflowInputReader& reader) const;
    // Item 13; a negative Kv or Sskv, which the engine reads and computes with, is named in a
    // warning line.
    void importMaterialZones(ModflowInputReader& reader, QTextStream& log);
    QList<int> importLayers(ModflowInputReader& reader, int count, const QString& what);
    void importOutputControl(ModflowInputReader& reader, QTextStream& log, int lines);
    void writeOutputControl(QTextStream& out) const;
    // Whether a line of the imported output control saves one of the outputs (0 subsidence ..
    // 5 delay critical heads) on a unit.
    bool importedSaves(const QList<int>& outputs) const;

    // The array a field names, loaded whole into currentValues; false when it does not cover the grid.
    bool fieldOf(int field, ArrayKind& kind, int& system);
    bool loadField(ArrayKind kind, int system);
    void storeField(ArrayKind kind, int system);
    void finishFieldOperation();

    std::array<QMap<int, QList<double>>, kArrayKindCount> m_arrays;
    // The grid's size while a refinement runs.
    int m_refinedColumns = 0;
    int m_refinedRows = 0;
    bool m_settingsLoaded = false;
};
