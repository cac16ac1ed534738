/*
 * Holds the pre-run table as one flat list of cells copied from the packages. SetupModelData fills
 * it, setData edits it once IsValidValue agrees, and applyToPackages copies the cells back, so an
 * edit reaches its package only then. Calling SetupModelData before applyToPackages drops the
 * edits. During a build the two slots update just the status cell of the package concerned. Rows
 * are tied to packages by the ID column, not by position.
 */
#include "gui/runs/ModflowRunModel.h"

#include "core/app/XEnum.h"
#include "core/files/ProjectPaths.h"
#include "core/project/StoredFileNames.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"

#include <QIcon>

namespace {

// Cells hold the integer 1 or, after an edit, the string "1"; both convert to 1. The text "True"
// counts as well, while Qt::Checked, which is 2, does not.
bool isCheckedCell(const QVariant& value)
{
    return value.toInt() == 1 || value.toString() == QLatin1String("True");
}

}  // namespace

ModflowRunModel::ModflowRunModel(ZModflowData* model) : XBaseTableModel(nullptr), m_model(model)
{
    SetupModelData();
}

// Leaves out SetupModelData, so a class using this constructor has to fill the table itself.
ModflowRunModel::ModflowRunModel(ZModflowData* model, DeferredSetup) : XBaseTableModel(nullptr), m_model(model) {}

QString ModflowRunModel::statusText(int status)
{
    switch (status) {
    case ZModflowPackage::FileMissing:
        return QStringLiteral("Nonexistent");
    case ZModflowPackage::FileBuilt:
        return QStringLiteral("Ready");
    case ZModflowPackage::BuildFailed:
        return QStringLiteral("Build Failed");
    case ZModflowPackage::BuildCancelled:
        return QStringLiteral("Build Canceled");
    case ZModflowPackage::FileNotWritable:
        return QStringLiteral("Read Only");
    case ZModflowPackage::DataChanged:
        return QStringLiteral("Data Modified since Last Build");
    // GsflowRunModel recognises this pair by the wording of its text, not by the number.
    case ZModflowPackage::FileOutOfDate:
    case 8:
        return QStringLiteral("File Modified since Last Build");
    default:
        return QStringLiteral("Unknown");
    }
}

bool ModflowRunModel::isPlainFileName(const QString& name)
{
    // Checks the name as it would be stored: " a   b.dis " is tested as "a b.dis".
    return ProjectPaths::isPlainName(name.simplified());
}

bool ModflowRunModel::SetupModelData()
{
    WaitScope wait;
    // Views drop their indexes on a reset, so the list may be emptied and refilled between the two
    // calls. A null model gives the columns with no rows.
    beginResetModel();
    resetColumns();
    if (m_model)
        appendFlowPackageRows();
    m_bReady = true;
    endResetModel();
    return true;
}

void ModflowRunModel::resetColumns()
{
    m_Cells.clear();
    // The three lists run in parallel, one entry per column, in the order in which appendRow adds
    // the cells.
    m_HeaderLabels = QStringList{QStringLiteral("On"),     QStringLiteral("Build"),  QStringLiteral("Package"),
                                 QStringLiteral("Filename"), QStringLiteral("Status"), QStringLiteral("ID")};
    m_ColumnWidths = QList<int>{30, 40, 250, 250, 30, 10};
    m_ColumnTypes = QList<int>{0, 0, 5, 2, 5, 5};
}

void ModflowRunModel::appendFlowPackageRows()
{
    m_model->CreateRequiredPackages();
    if (ZModflowPackage* gage = m_model->packageSet().typedPackage(PackageKind::GAGE)) {
        const ZModflowPackage* sfr = m_model->packageSet().typedPackage(PackageKind::SFR2);
        const ZModflowPackage* lak = m_model->packageSet().typedPackage(PackageKind::LAK);
        // The gage package follows SFR2 and LAK: with SFR2 absent and LAK active it is on, with
        // neither active it is off. An On tick set by hand therefore lasts only until the next
        // refresh.
        gage->Active = (sfr && sfr->Active) || (lak && lak->Active);
    }
    for (ZModflowPackage* package : m_model->runPackages())
        appendRow(package);
}

void ModflowRunModel::appendRow(ZModflowPackage* package)
{
    const int status = package->UpdateBuildStatus();
    package->setRebuildWanted(package->Active && status != ZModflowPackage::FileBuilt);
    // Each row takes seven entries, a leading 0 and then the six columns, so the second row starts
    // at entry 7 and has its status at 7 + 5 = 12. The Build tick is 1 for an active package with
    // DataChanged, and 0 for one with FileBuilt or for an inactive one whatever its status.
    m_Cells << 0 << (package->Active ? 1 : 0) << (package->rebuildWanted() ? 1 : 0) << package->m_qsDisplayName
            << package->m_qsOutputFileName << status << package->m_id;
}

ZModflowPackage* ModflowRunModel::packageOfRow(int row) const
{
    // Null stands for a row outside the table or a table without a model, and callers test for it.
    if (!m_model || row < 0 || row >= rowCount())
        return nullptr;
    return m_model->packageSet().GetPackageByKey(m_Cells.value(cellPosition(row, ColumnId)).toString().simplified());
}

int ModflowRunModel::rowOfPackage(const ZModflowPackage* package) const
{
    // Testing the package in the loop condition makes a null one end at -1, as an unlisted one
    // does.
    for (int row = 0; package && row < rowCount(); ++row)
        if (m_Cells.value(cellPosition(row, ColumnId)).toString() == package->m_id)
            return row;
    return -1;
}

QVariant ModflowRunModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (index.column() == ColumnOn || index.column() == ColumnBuild)
            return isCheckedCell(getValue(index)) ? QStringLiteral(" ") : QString();
        // The cell keeps the number and only the display turns it into words, so applyToPackages
        // can hand the number back.
        if (index.column() == ColumnStatus)
            return statusText(getValue(index).toInt());
    }
    return XBaseTableModel::data(index, role);
}

bool ModflowRunModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int position = cellPosition(index.row(), index.column());
    if (position >= m_Cells.size())
        return false;
    if (role == Qt::EditRole) {
        if (index.column() != ColumnFilename)
            return true;
        // A refused name leaves the cell as it was and still returns true, IsValidValue having
        // already told the person.
        if (m_Cells[position] != value && IsValidValue(index, value)) {
            m_Cells[position] = value.toString().simplified();
            markRowModified(index.row());
            emit dataChanged(index, index);
            emit headerDataChanged(Qt::Vertical, index.row(), index.row());
        }
        return true;
    }
    if (role == Qt::CheckStateRole) {
        if (!IsValidValue(index, value))
            return false;
        // A ticked box arrives as Qt::Checked, which is 2; stored as such, isCheckedCell would
        // read it as off.
        m_Cells[position] = value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
        markRowModified(index.row());
        emit dataChanged(index, index);
        emit headerDataChanged(Qt::Vertical, index.row(), index.row());
        return true;
    }
    return XBaseTableModel::setData(index, value, role);
}

// Gives its reason when it refuses, so a call may open a message. A row without a package takes
// any value.
bool ModflowRunModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    ZModflowPackage* package = packageOfRow(index.row());
    if (!package)
        return true;
    switch (index.column()) {
    case ColumnOn:
        if (package->isAlwaysActive() && value.toInt() != Qt::Checked) {
            UserInteraction::information(QStringLiteral("The %1 package may not be turned off.").arg(package->m_qsDisplayName));
            return false;
        }
        return true;
    case ColumnBuild:
        // Refuses a change either way, since appendRow has already ticked the box of an active
        // package whose file is missing. Active is the package's own value, which can differ from
        // the On cell until applyToPackages.
        if (package->Active && package->UpdateBuildStatus() == ZModflowPackage::FileMissing) {
            UserInteraction::information(
                QStringLiteral("The input file of %1 package does not exist and must be built.").arg(package->m_qsDisplayName));
            return false;
        }
        return true;
    case ColumnFilename:
        // The name is joined to the model folder when the file is written: a folder part, a
        // quote or ".." would put it elsewhere or break the name file's line.
        if (!ProjectPaths::fitsNameLength(value.toString().simplified())) {
            UserInteraction::information(QStringLiteral("The input file name \"%1\" is longer than the %2 bytes a file name may have.")
                                             .arg(value.toString()).arg(ProjectPaths::kMostNameBytes));
            return false;
        }
        if (!isPlainFileName(value.toString())) {
            UserInteraction::information(
                QStringLiteral("\"%1\" is not a plain file name.\nThe input file name may not contain a folder, a quote or any of \\ / : * ? < > |.")
                    .arg(value.toString()));
            return false;
        }
        // The rule the project is held to when it is opened again.
        if (const QString problem = StoredFileNames::ownFileNameProblem(value.toString().simplified()); !problem.isEmpty()) {
            UserInteraction::information(
                QStringLiteral("The input file name \"%1\" is not taken: %2.").arg(value.toString().simplified(), problem));
            return false;
        }
        return true;
    default:
        return true;
    }
}

QVariant ModflowRunModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        // These two narrow columns show an icon in place of their label.
        if (role == Qt::DisplayRole && (section == ColumnOn || section == ColumnBuild))
            return QVariant();
        if (role == Qt::DecorationRole && section == ColumnOn)
            return QIcon(QStringLiteral(":/images/gv/power32.png"));
        if (role == Qt::DecorationRole && section == ColumnBuild)
            return QIcon(QStringLiteral(":/images/gv/hammer64.png"));
        if (role == Qt::ToolTipRole) {
            switch (section) {
            case ColumnOn: return QStringLiteral("Activate or deactivate a package.");
            case ColumnBuild:
                return QStringLiteral("The input file for a package will be (re-)built,\nif the corresponding Build box is checked.");
            case ColumnPackage: return QStringLiteral("This column displays the package names.");
            case ColumnFilename: return QStringLiteral("This column displays the input file names.");
            case ColumnStatus: return QStringLiteral("This column displays the status of the input files.");
            default: return QVariant();
            }
        }
    }
    return XBaseTableModel::headerData(section, orientation, role);
}

bool ModflowRunModel::applyToPackages()
{
    for (int row = 0; row < rowCount(); ++row) {
        ZModflowPackage* package = packageOfRow(row);
        if (!package)
            continue;
        const QString fileName = m_Cells.value(cellPosition(row, ColumnFilename)).toString().simplified();
        // Names are checked again because appendRow takes them from the packages without a check.
        // On a bad name the rows above it have already been written back, while this one and those
        // below have not.
        if (!isPlainFileName(fileName) || !StoredFileNames::ownFileNameProblem(fileName).isEmpty())
            return false;
        // The cell does not decide alone: a package that is always active stays on even with a 0
        // here.
        const bool active = isCheckedCell(m_Cells.value(cellPosition(row, ColumnOn)));
        package->Active = active || package->isAlwaysActive();
        package->setRebuildWanted(isCheckedCell(m_Cells.value(cellPosition(row, ColumnBuild))));
        package->m_qsOutputFileName = fileName;
        package->setStatus(m_Cells.value(cellPosition(row, ColumnStatus)).toInt());
    }
    return true;
}

void ModflowRunModel::refreshStatus(ZModflowPackage* package, bool wholeRow)
{
    const int row = rowOfPackage(package);
    // Without this, a package that has no row would have its status written at a position computed
    // from row -1.
    if (row < 0)
        return;
    m_Cells[cellPosition(row, ColumnStatus)] = package->status();
    const QModelIndex first = index(row, wholeRow ? 0 : ColumnStatus);
    // Only the status cell has changed; the wider range makes views redraw the whole row once a
    // file is written.
    emit dataChanged(first, index(row, wholeRow ? columnCount() - 1 : ColumnStatus));
}

void ModflowRunModel::WriteInputFileStartSlot(ZModflowPackage* package)
{
    refreshStatus(package, false);
}

void ModflowRunModel::WriteInputFileEndSlot(ZModflowPackage* package)
{
    refreshStatus(package, true);
}
