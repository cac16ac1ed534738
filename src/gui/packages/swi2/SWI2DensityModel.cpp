/*
 * Lays the densities out as rows of a name and a value and gives them back as a list. The list
 * passed to the constructor fills the cells; edits then live in the cells alone. CollectDensities
 * reads the cells back into m_densities, so it has to run before getData for edits to show there.
 */
#include "gui/packages/swi2/SWI2DensityModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"

#include <QLocale>

#include <limits>

namespace {

constexpr double kNoDensity = -999999999.0;
constexpr double kLargestDensity = std::numeric_limits<double>::max();
// Column kinds of the base: read-only on grey, edited as text; sorted as integers, as doubles.
constexpr int kDensityNameColumnType = 5;
constexpr int kDensityTextColumnType = 2;
constexpr int kDensityIntegerSort = 0;
constexpr int kDensityDoubleSort = 1;

}  // namespace

SWI2DensityModel::SWI2DensityModel(const QList<double>& densities, int istrat, int nsrf)
    : XBaseTableModel(nullptr), m_istrat(istrat), m_nsrf(nsrf), m_densities(densities)
{
    SetupModelData();
}

bool SWI2DensityModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    const bool zones = m_istrat == 1;
    m_HeaderLabels = QStringList{zones ? tr("Zone") : tr("Surface"), tr("Density")};
    m_ColumnWidths = {80, 120};
    m_ColumnTypes = {kDensityNameColumnType, kDensityTextColumnType};
    m_SortTypes = {kDensityIntegerSort, kDensityDoubleSort};
    // With NSRF 2, ISTRAT 1 gives three rows named 1, 2 and 3; another ISTRAT gives four: Top,
    // Zeta Surface 1, Zeta Surface 2 and Bottom.
    const int rows = rowCountFor(m_istrat, m_nsrf);
    beginResetModel();
    m_Cells.clear();
    for (int row = 0; row < rows; ++row) {
        QVariant name;
        if (zones)
            name = row + 1;
        else if (row == 0)
            name = tr("Top");
        else if (row == rows - 1)
            name = tr("Bottom");
        else
            name = tr("Zeta Surface %1").arg(row);
        // Each row takes three entries, a leading 0 and then the two columns. A list shorter than
        // the table leaves 0.0 in the remaining rows.
        m_Cells << 0 << name << m_densities.value(row, 0.0);
    }
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(waiting);
    return true;
}

QVariant SWI2DensityModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.column() == DensityColumn && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const QVariant value = getValue(index);
        // A cell holding kNoDensity appears empty instead of showing the number.
        if (value.toDouble() == kNoDensity)
            return QString();
        return role == Qt::DisplayRole ? value : QVariant(value.toString());
    }
    return XBaseTableModel::data(index, role);
}

bool SWI2DensityModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    const QString text = value.toString().simplified();
    // Empty text is accepted here and becomes 0 in CollectDensities.
    if (index.column() != DensityColumn || text.isEmpty() || isValidDouble(text, -kLargestDensity, kLargestDensity))
        return true;
    showMessageBox(tr("Value for dimensionless density must be a number.\n"));
    return false;
}

void SWI2DensityModel::CollectDensities()
{
    m_densities.clear();
    for (int row = 0; row < rowCount(); ++row)
        m_densities << QLocale::c().toDouble(getValue(index(row, DensityColumn)).toString().simplified());
}

void SWI2DensityModel::setDensity(int row, double value)
{
    // A row past the end is ignored just like a negative one.
    if (row < 0 || row >= rowCount())
        return;
    setData(index(row, DensityColumn), value, Qt::EditRole);
}
