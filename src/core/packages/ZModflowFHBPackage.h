#pragma once

#include "packages/ZFHBPeriodData.h"
#include "packages/ZModflowFHBCell.h"
#include "packages/ZModflowFlowPackage.h"
#include "packages/ZVarWeight.h"

#include "model/CellPropertyRow.h"

#include <QList>
#include <QString>
#include <QVector>

class ModflowInputReader;

// The flow-and-head boundary package (FHB1): one list of specified-flow and specified-head cells
// for the whole simulation, each with a value per time of the package's own time list BDTIM,
// between which the engine interpolates. The cells are stored as the list packages store a
// period's cells, at period -1; the settings (time list, multipliers, auxiliary weights) in the
// settings record; per stress period the cells' concentrations for the transport model, keyed
// by each cell's FHBCellID.
class ZModflowFHBPackage : public ZModflowFlowPackage
{
    Q_OBJECT

public:
    static constexpr int kBudgetUnit = 308;

    static void registerFactory();

    ZModflowFHBPackage(ZModflowData* model, ZItemLink* item);
    ~ZModflowFHBPackage() override;

    QString getClassName() const override { return QStringLiteral("ZModflowFHBPackage"); }

    // ---- Storage ----
    // The stored cells (the period is not used: the list holds for the whole run), their
    // indices for the present grid; found tells whether a list is stored.
    QList<ZModflowFHBCell> GetCells(int period, bool& found);
    // Stores the list (chunks of kCellsPerChunk cells, one transaction); false when a row
    // failed, the earlier list then kept.
    virtual bool SaveCells(int period, const QList<ZModflowFHBCell>& cells);
    // The concentrations of the period in force at `period`; the default record, found false,
    // without a row.
    ZFHBPeriodData ReadPeriodData(int period, bool& found);
    // Stores the package's period data (or the given record) as the period's row, marking the
    // period as holding data.
    bool SavePeriodData(int period);
    bool SavePeriodData(int period, const ZFHBPeriodData& data);
    // The settings record, read once until ClearCurrentData; false when none is stored.
    bool ReadSettingsXML();
    bool WriteSettingsXML();
    // Cells of the boundary type on active grid cells (IBOUND > 0); with stopAtFirst at most 1.
    virtual int CountCellsOfType(int boundaryType, bool stopAtFirst);
    // Drops the concentrations of keys no cell of the list carries.
    void PruneCellConcentrations();

    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    bool SaveData(int period, int layer, int species) override;
    bool LoadPeriodData(int period) override;
    void ClearCurrentData() override;
    bool CopyLayerData(int, int, int, int) override { return false; }

    // The cells at the model's current cell into the buffer, and the buffer back onto it (each
    // copy with a key of its own and its concentrations in the period data).
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;

    // Specified heads drawn below zero, specified flows above.
    void RefreshDisplayCells(int period) override;

    // Every stored cell, whatever its type or grid cell.
    int GetSinkSourceCount() override;
    // One source of type 23 per stored cell with the period's concentrations; none without a
    // period row, or when the package is inactive or not part of the transport model.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;

    // A heading, five rows per cell at the grid cell, or "None".
    QList<CellPropertyRow> CellInfoRows(int index3D) override;

    // ---- Input file, check and import (ZModflowFHBPackageFiles.cpp) ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool CheckModelData(QTextStream* report) override;
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // Settings.
    QString settingsVersion = QStringLiteral("1.00");
    bool needtosave = true;
    qint32 IFHBSS = 0;
    qint32 NBDTIM = 0;
    qint32 IFHBCB = 0;
    qint32 NFLW = 0;
    qint32 NHED = 0;
    qint32 NFHBX1 = 0;
    qint32 NFHBX2 = 0;
    double MultiplierBDTIM = 1.0;
    double MultiplierFlow = 1.0;
    double MultiplierFlowaux = 1.0;
    double MultiplierHead = 1.0;
    double MultiplierHeadaux = 1.0;
    QList<double> BDTIM;
    QList<ZVarWeight> FlowVarWeight;
    QList<ZVarWeight> HeadVarWeight;

    QList<ZModflowFHBCell> m_cells;
    QList<ZModflowFHBCell> m_currentCells;
    ZFHBPeriodData periodData;

private:
    struct ImportedFile;

    // IBOUND at each cell's grid cell: 1 where no array is stored or the cell lies beyond it.
    QVector<double> iboundOf(const QList<ZModflowFHBCell>& cells) const;
    bool insideGrid(const ZModflowFHBCell& cell) const;
    QString periodDataName() const;

    void writeFile(QTextStream& out, QTextStream* log);
    void importFile(ModflowInputReader& reader, int unit, ImportedFile& imported, QTextStream& log);
    // The file of another unit of the imported name file; null when none is listed.
    QString fileOfUnit(int unit) const;

    bool m_settingsLoaded = false;
};
