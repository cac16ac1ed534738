#pragma once

#include "core/packages/mnw2/MNW2Pumping.h"
#include "gui/packages/mnw2/MNW2TableModel.h"

#include <QList>
#include <QMetaType>

class QWidget;
class ModelGrid;
class ZModflowPackage;

Q_DECLARE_METATYPE(MNW2Pumping)

// The pumping schedule of one MNW2 well: one row per record, its period shown 1-based. The
// concentrations cell carries the row's record, so its concentrations (and the fields no column
// shows) stay with the row whatever period it is given.
class MNW2PumpingModel : public MNW2TableModel
{
    Q_OBJECT

public:
    enum Column { PeriodColumn, QDesColumn, ConcColumn, CapMultColumn, HlimColumn, QCutColumn, QfrcmnColumn,
        QfrcmxColumn, ColumnCount };

    // `grid` bounds the periods (none: no bound); `package` is handed on to the concentration editor,
    // which keeps its place in `settingsFile`.
    MNW2PumpingModel(QWidget* dialog, const ModelGrid* grid, const ZModflowPackage* package, bool pumpcap,
                     const QList<MNW2Pumping>& records, QString settingsFile);

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    bool CommitRows() override;
    void AppendRow() override;

    void ApplyColumnStates(bool qlimit);
    // Column 2 opens the concentration editor of the row's record.
    void EditConcentration(int row, int column);
    QList<MNW2Pumping> getData() const { return m_records; }
    QList<double> concentrations(int row) const { return record(row).Conc; }
    // The first period (1-based) Add gives the shown periods.
    static int nextPeriod(QList<int> periods);

private:
    QVariantList rowValues(const MNW2Pumping& record) const;
    MNW2Pumping record(int row) const;
    double cellNumber(int row, int column) const { return getValue(index(row, column)).toDouble(); }

    QWidget* m_dialog = nullptr;
    // Where the concentration editor keeps its place.
    QString m_settingsFile;
    const ModelGrid* m_grid = nullptr;
    const ZModflowPackage* m_package = nullptr;
    bool m_pumpcap = false;
    QList<MNW2Pumping> m_records;
};
