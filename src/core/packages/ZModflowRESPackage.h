#pragma once

#include "packages/Reservoir.h"
#include "packages/ReservoirStageFile.h"
#include "packages/ZModflowFlowPackage.h"
#include "packages/ZModflowRESCell.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The reservoir package (RES1) of a model: one set of reservoir cells for the whole run, placed
// by grid column and row, the reservoirs and a stage series per reservoir. The cells are stored
// like the other cell lists (period -1): the header row key + "_cellsXML" holds the settings
// (NRESOP), the stage series, the counts and the reservoirs; the cells follow in chunk rows.
// Format 1.0 kept the cells as XML elements of the header, 2.0 in one row key + "_cellsBIN".
class ZModflowRESPackage : public ZModflowFlowPackage
{
    Q_OBJECT

public:
    // A reservoir's stage entries (elapsed time, stage), keyed by the reservoir's m_id.
    using StageSeriesMap = ReservoirStageFile::StageSeriesMap;
    // Indices of the cell variables (the data tools' variable index, FloodFillParameter).
    enum Variable { ReservoirNumber = 0, Elevation, VerticalK, BedThickness, ConnectionLayer, ParameterNumber };
    static constexpr int kVariableCount = 6;
    static constexpr int kValuesPerCell = 7;

    static void registerFactory();

    ZModflowRESPackage(ZModflowData* model, ZItemLink* item);
    ~ZModflowRESPackage() override;

    QString getClassName() const override { return QStringLiteral("ZModflowRESPackage"); }
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;

    // ---- Storage ----
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    bool LoadPeriodData(int period) override;
    void InitializeData() override;
    void ClearCurrentData() override;
    bool CopyLayerData(int, int, int, int) override { return false; }
    // The reservoir file is read by its own import, which is not in yet: nothing is read.
    bool ImportModflow1996File(QTextStream&, const QString&) override { return false; }
    bool ImportModflow2000File(QTextStream&, const QString&) override { return false; }
    // CellDataVersion from the header row (1.0 when it lacks it) and its number of cells; 0 and
    // found false without the row.
    int ReadCellsHeader(int period, bool& found) override;
    bool writeCellsHeader(int period, int count) override;
    // Stores the settings, reservoirs, stage series and the given cells in the current format
    // (in one transaction: a failed save keeps the earlier rows). The period is not used.
    virtual bool SaveCellsToDatabase(int period, const QList<ZModflowRESCell>& cells);
    // Replaces the cells, reservoirs, NRESOP and the stage series (when stored) by the stored
    // ones; false without a header row or when a stored row does not decode (the other rows
    // are still read).
    bool LoadCellsFromDatabase();

    // The drawn cells: every cell with a reservoir number, in the layer the connection option
    // gives it, with the reservoir number as its value.
    void RefreshDisplayCells(int period) override;
    // Column and row indices of every cell for the model's present grid.
    void updateCellIndices();

    QList<ZModflowRESCell> m_cells;
    int NRES = 0;
    // 0 top layer, 1 highest active cell, 2 the cell's IRESL (the file's 1, 3 and 2).
    int NRESOP = 0;
    int IRESPT = 1;
    int NPTS = 15;
    QList<ZModflowRESCell> m_currentCells;
    QList<Reservoir> m_reservoirs;
    StageSeriesMap TimeSeries;

private:
    // The settings row: the "Package" element's attributes and its "Reservoir" children.
    QByteArray settingsDocument(int cellCount) const;
    bool readSettingsDocument(const QByteArray& document);
    bool readStoredCells();
    bool decodeCellsInto(const QString& rowName);
};
