#pragma once

#include "core/packages/list/ZModflowListPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Cell.h"
#include "core/packages/mnw1/ZModflowMNW1Well.h"

#include <QMap>
#include <QStringList>

class ModflowInputReader;

// MODFLOW's multi-node drawdown-limited well package (MNW1): the wells, the nodes of the loaded
// stress period (each carrying its well's key) and the package-wide well-loss and output
// settings; the input file "modflow.mnw1", its import and the transport model's sources of type
// 27. The settings and wells are stored as the document "<key>_SettingsXML", each period's
// nodes as XML elements of its "_cellsXML" row.
class ZModflowMNW1Package : public ZModflowListPackage<ZModflowMNW1Cell>
{
    Q_OBJECT

public:
    explicit ZModflowMNW1Package(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowMNW1Package() override;
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    static constexpr int kBudgetUnit = 508;  // IWL2CB, the unit of the cell-by-cell budget file
    static constexpr int kByNodeUnit = 518;
    static constexpr int kQSumUnit = 519;
    enum LossType { Skin = 0, Linear = 1, Nonlinear = 2 };

    // ---- Settings, stored with the wells ----
    int lossType = Skin;
    int kspref = 1;         // reference stress period (1-based)
    double exponent = 2.0;  // P of the nonlinear well loss, one value for every well
    QString BYNODE = QStringLiteral("MNW1_BYNODE.txt");
    QString QSUM = QStringLiteral("MNW1_QSUM.txt");
    bool IsBynodeChecked = false;
    bool IsQsumChecked = false;
    QString DataVersion = QStringLiteral("1.00");

    QList<ZModflowMNW1Well> wells;           // never empty after LoadData
    QMap<QString, QString> wellKeysByName;  // filled while importing

    // The stored settings, whose output files' names and site labels the open check holds to the
    // rule of a file name as the engine reads them (StoredFileNames).
    static constexpr const char* kSettingsRow = "MDT_MNW1_SettingsXML";
    // Takes the names of the BYNODE and QSUM files as entered, both or neither; why not otherwise,
    // naming the file.
    QString enterOutputFiles(const QString& byNode, const QString& qsum);
    // Why a well may not take the site label as entered; empty when it may.
    static QString siteLabelProblem(const QString& label);

    // Reads the stored settings into the members and returns the stored wells (none, and the
    // settings untouched, without a stored document).
    QList<ZModflowMNW1Well> ReadSettingsAndWells(bool& found);
    bool SaveSettingsAndWells();
    // The first well with that key; null when none.
    ZModflowMNW1Well* GetWellByGUID(const QString& key);
    // The name of an unlabelled multi-node well: "W_", the 1-based layers, "_", the rows, "_", the
    // columns, each leaving out a value equal to the node's before; empty for fewer than 2 nodes.
    static QString MakeWellName(const QVector<ZModflowMNW1Cell>& nodes);
    // Drops the nodes of these wells from every stored period (periods without a row stay so)
    // and from the loaded one.
    void RemoveCellsOfWells(const QStringList& keys);

    // ---- The package interface ----
    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    bool SaveData(int period, int layer, int species) override;
    void ClearCurrentData() override;
    // Also forgets the wells: the package then holds the one default well of a new package.
    void clearData() override;
    void RefreshDisplayCells(int period) override;  // one display cell per grid cell, the rates summed
    QList<PropertyRow> CellInfoRows(int index3D) override;
    // Nodes with a rate other than 0 of the effective period as sources of type 27; none while
    // includeConcInTransportModel is off or the package is inactive.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    using PackageSinkSources::GetSinkSourceCells;
    // The "cells" shapefile's column after "ID", "Layer", "Row" and "Column": "WellName".
    QList<ShapefileField> shapefileFields() const override;
    // A new node belongs to the first well.
    ZModflowMNW1Cell newRecord(int layer, int row, int column) const override;
    // The current cell's edit starts by making a well "Well" when there is none.
    void prepareCurrentCellEdit() override;

    // ---- The input file (ZModflowMNW1PackageFiles.cpp) ----
    // Reloads the stored settings and wells first; a period's ITMP counts the node lines that
    // follow it, and nodes whose well does not exist are logged and left out.
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString headerLine(int maxCount) override;
    QString itmpLine(int itmp, int period) const override;
    // Node lines of one period's nodes in their order, a multi-node well's nodes together where
    // its first stands; notWritten gets the nodes whose well does not exist.
    QStringList periodNodeLines(QVector<ZModflowMNW1Cell> nodes, QVector<ZModflowMNW1Cell>* notWritten = nullptr);

    // ---- The import (ZModflowMNW1PackageFiles.cpp) ----
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override
    {
        return ImportModflow2000File(log, fileName);
    }
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

protected:
    bool loadPeriodForOutput(int period) override;
    // The lines of the period's wells, each made from the whole period's nodes.
    int writeUsedPeriod(QTextStream& out, QTextStream* log, int period, const QStringList* pestNames) override;
    // Build-log lines of the nodes of the held period that are not written (period 1-based).
    QString skippedOutputText(int period) const;
    bool CheckPeriodCells(const RecordList& cells, QTextStream& log) override;

private:
    QString nodeLine(const ZModflowMNW1Cell& node, const ZModflowMNW1Well& well, int position, double wellRate) const;
    bool readImportedFile(ModflowInputReader& reader, QTextStream& log);
    // Records 1 and 2: MXMNW (and its line), the reference stress period and the well-loss type.
    void readHeaderRecords(ModflowInputReader& reader, QTextStream& log, int& maxWells, int& maxWellsLine);
    void readLossType(ModflowInputReader& reader, QTextStream& log);
    QString wellKeyOf(const QString& name, bool multiNode);
    void closeImportedGroup(QVector<ZModflowMNW1Cell>& group, QVector<ZModflowMNW1Cell>& periodNodes);

    QStringList m_OutputLines;
    QVector<ZModflowMNW1Cell> m_NotWritten;
};
