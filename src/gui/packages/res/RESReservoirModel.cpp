/*
 * Keeps a list of reservoirs and a table of cells side by side. SetupModelData fills the cells
 * from the list, edits change the cells alone, and UpdateSourceData builds the list anew from
 * them. getData therefore gives the edits only after UpdateSourceData has run.
 */
#include "gui/packages/res/RESReservoirModel.h"

#include "core/values/GuidKey.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"

#include <algorithm>
#include <limits>

namespace {

const int kReservoirTextColumn = 2;
const int kReservoirIntegerSort = 0;
const int kReservoirPlainSort = 3;

}  // namespace

// No parent is passed on, so whoever creates the model has to delete it.
RESReservoirModel::RESReservoirModel(const QList<Reservoir>& reservoirs) : RESTableModel(nullptr), m_reservoirs(reservoirs)
{
    SetupModelData();
}

bool RESReservoirModel::SetupModelData()
{
    bool cursorSet = setWaitCursor();
    m_HeaderLabels = QStringList{tr("Number"), tr("Name"), tr("ID")};
    InitColumnTypes();
    SetColumnTypes();
    m_ColumnWidths = {80, 120, 120};
    m_SortTypes = {kReservoirIntegerSort, kReservoirPlainSort, kReservoirPlainSort};
    beginResetModel();
    m_Cells.clear();
    // Four cells are stored for a row of three columns, since a 0 precedes the number: two
    // reservoirs give eight cells.
    for (const Reservoir& reservoir : qAsConst(m_reservoirs))
        m_Cells << 0 << reservoir.ReservoirNumber << reservoir.ReservoirName << reservoir.m_id;
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(cursorSet);
    return true;
}

void RESReservoirModel::SetColumnTypes()
{
    m_ColumnTypes[NumberColumn] = kReservoirTextColumn;
    m_ColumnTypes[NameColumn] = kReservoirTextColumn;
}

QVariantList RESReservoirModel::blankRowValues() const
{
    // The key is made together with the row, so a stage series can be filed under it before a
    // number or name is typed.
    return {QString(), QString(), createGuidKey()};
}

bool RESReservoirModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    if (index.column() != NumberColumn)
        return true;
    const QString text = value.toString();
    // Empty text has to pass because blank rows contain it. "0" is refused, as the range starts at
    // 1.
    if (text.isEmpty() || isValidInt(text, 1, std::numeric_limits<int>::max()))
        return true;
    showMessageBox(tr("Positive integer is required.\n"));
    return false;
}

bool RESReservoirModel::UpdateSourceData()
{
    m_reservoirs.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const QString number = getValue(index(row, NumberColumn)).toString();
        const QString name = getValue(index(row, NameColumn)).toString();
        const QString id = getValue(index(row, IdColumn)).toString();
        // Text of spaces alone counts as empty. The closing blank row is dropped here, since it
        // has a key but neither number nor name. The table keeps such rows, so a table row is no
        // index into m_reservoirs.
        if (number.simplified().isEmpty() || name.simplified().isEmpty() || id.simplified().isEmpty())
            continue;
        Reservoir reservoir;
        reservoir.ReservoirNumber = number;
        reservoir.ReservoirName = name;
        reservoir.m_id = id;
        m_reservoirs.append(reservoir);
    }
    // A number that is no integer (possible after an import) sorts as 0, before the others.
    std::stable_sort(m_reservoirs.begin(), m_reservoirs.end(), [](const Reservoir& a, const Reservoir& b) {
        // Compared as integers, "9" comes before "10", which a text comparison would reverse. The
        // stable sort leaves equal numbers in table order.
        return a.ReservoirNumber.simplified().toInt() < b.ReservoirNumber.simplified().toInt();
    });
    return true;
}
