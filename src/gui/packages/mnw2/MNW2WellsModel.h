#pragma once

#include "gui/packages/mnw2/MNW2TableModel.h"
#include "core/packages/mnw2/MNW2Well.h"

#include <QDialog>
#include <QList>
#include <QString>

class QWidget;
class ModelGrid;
class ZModflowPackage;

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

    // The well dialogs open over `dialog`, bounded by `grid` (none: no bounds), their places kept
    // in settingsFile; `package` is handed on to the pumping dialog's concentration editor.
    MNW2WellsModel(QWidget* dialog, const ModelGrid* grid, const ZModflowPackage* package,
                   const QList<MNW2Well>& wells, const QString& settingsFile);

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
    template <class Dialog, class... Parts>
    bool editIn(MNW2Well& well, const Parts&... parts)
    {
        Dialog dialog(m_dialog, parts..., well, m_settingsFile);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        well = dialog.getWell();
        return true;
    }

    const ModelGrid* m_grid = nullptr;
    const ZModflowPackage* m_package = nullptr;
    QList<MNW2Well> m_wells;
    QWidget* m_dialog = nullptr;
    QString m_settingsFile;
};
