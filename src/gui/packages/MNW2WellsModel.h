#pragma once

#include "packages/MNW2TableModel.h"
#include "packages/MNW2Well.h"

#include <QDialog>
#include <QList>

class QWidget;
class ZModflowData;

// The MNW2 package dialog's table of wells, one row per well of a copy of the package's list.
// Name, switch and partial-penetration flag are edited in place; a double-click on the pumping,
// nodes, pump-location or pump-capacity cell opens that well's dialog. CommitRows rebuilds the
// list from the rows, which the dialog then takes with getData.
class MNW2WellsModel : public MNW2TableModel
{
    Q_OBJECT

public:
    enum Column { ActiveColumn, WellIDColumn, PPFLAGColumn, PumpingColumn, NodesColumn, PumplocColumn,
        PumpcapColumn, GUIDColumn };

    MNW2WellsModel(QWidget* dialog, ZModflowData* model, const QList<MNW2Well>& wells);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    bool CommitRows() override;
    void AppendRow() override;

    void EditWell(int row, int column);
    QList<MNW2Well> getData() const { return m_wells; }

private:
    QVariantList rowValues(const MNW2Well& well) const;
    double currentRate(const MNW2Well& well) const;
    QVariant cell(int row, Column column) const { return getValue(index(row, column)); }
    void setCell(int row, Column column, const QVariant& value) { m_Cells[cellPosition(row, column)] = value; }
    int wellOfRow(int row) const;
    // Runs the well's dialog modally; an accepted one gives back the edited well.
    template <class Dialog>
    bool editIn(MNW2Well& well)
    {
        Dialog dialog(m_dialog, m_model, well);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        well = dialog.getWell();
        return true;
    }

    ZModflowData* m_model = nullptr;
    QList<MNW2Well> m_wells;
    QWidget* m_dialog = nullptr;
};
