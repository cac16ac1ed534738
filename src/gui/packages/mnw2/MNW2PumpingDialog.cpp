/*
 * Edits the pumping schedule of a working copy of a well, one table row per stress period, and
 * exchanges it with a text file. UpdateTableModel builds the table from m_well.Pumping, and the
 * Qlimit check box decides which of its columns are open. OKClicked and composeFile first commit
 * the cells into the model's records and then read those. loadFile checks the whole schedule
 * before it replaces the one in m_well.
 */
#include "gui/packages/mnw2/MNW2PumpingDialog.h"

#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/XBaseTableProxyModel.h"
#include "gui/widgets/XTableView.h"
#include "core/model/ModelGrid.h"
#include "gui/packages/mnw2/MNW2PumpingModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTextStream>

#include <limits>

namespace {

const QString kPumpingMarker = QStringLiteral("#MN2PUMPING");
// Must agree with the values composeFile joins into a line and with values[0] to values[6] in
// loadFile.
constexpr int kPumpingFileValues = 7;

ComboBoxDelegate* qcutDelegate(QObject* parent)
{
    auto* delegate = new ComboBoxDelegate(parent);
    // The numbers are the codes kept in QCut and written to the file; the tool tips below follow
    // the same order.
    delegate->m_Items = {{MNW2PumpingDialog::tr("None"), 0}, {MNW2PumpingDialog::tr("Rate"), 1},
        {MNW2PumpingDialog::tr("Fraction"), -1}};
    delegate->m_ToolTips = QStringList{MNW2PumpingDialog::tr("no minimum pumping limit"),
        MNW2PumpingDialog::tr("pumping limits are specified as a rate (L^3/T)"),
        MNW2PumpingDialog::tr("pumping limits are specified as a fraction of QDes")};
    delegate->UpdateDataList();
    return delegate;
}

}  // namespace

MNW2PumpingDialog::MNW2PumpingDialog(QWidget* parent, const ModelGrid* grid, const ZModflowPackage* package,
                                     MNW2Well well, const QString& settingsFile)
    : MNW2TableDialog(parent, grid, std::move(well), QStringLiteral("Dialogs/MNW2PumpingDialog"),
          tr("MNW2 Pumping Data Files (*.txt)"), settingsFile),
      m_package(package)
{
    bool waiting = setWaitCursor();
    buildWindow();
    // Set before UpdateTableModel, which reads the check state to open or close the limit columns.
    cbQlimit->setChecked(m_well.Qlimit != 0);
    const int periods = grid ? grid->GetNumberOfStressPeriods() : 1;
    // Periods are picked 1-based, as the table shows them. Without a grid, or with a grid that has
    // no periods, the range is 1 to 1.
    tableView->setItemDelegateForColumn(MNW2PumpingModel::PeriodColumn, new SpinBoxDelegate(1, qMax(1, periods), 1, this));
    tableView->setItemDelegateForColumn(MNW2PumpingModel::QCutColumn, qcutDelegate(this));
    UpdateTableModel();
    finishSetUp();
    // QlimitChanged uses m_model, so the connection waits until UpdateTableModel has created one.
    connect(cbQlimit, &QCheckBox::stateChanged, this, &MNW2PumpingDialog::QlimitChanged);
    connect(tableView, &XTableView::doubleClicked, this, &MNW2PumpingDialog::TableDoubleClickedSlot);
    restoreWaitCursor(waiting);
}

void MNW2PumpingDialog::buildWindow()
{
    setWindowTitle(tr("MNW2 Pumping"));
    resize(911, 592);
    buildTableControls();
    auto* layout = new QGridLayout(this);
    cbQlimit = new QCheckBox(tr("Pumping Constraints (Qlimit)"), this);
    cbQlimit->setToolTip(tr("If this box is checkek, the values of Hlim, QCUT, Qfrcmn, \nand Qfrcmx are used to limit "
                            "the pumping rate."));
    cbQlimit->setWhatsThis(tr("If this box is checkek, the values of Hlim, QCUT, Qfrcmn, and Qfrcmx are used to limit "
                              "the pumping rate."));
    tableView->horizontalHeader()->setHighlightSections(true);
    layout->addWidget(labelWellID, 0, 0);
    layout->addWidget(cbQlimit, 1, 0);
    layout->addWidget(tableView, 2, 0);
    layout->addLayout(buttonRow(), 3, 0);
}

// A new model knows nothing of the check box, so the column states have to be applied again after
// each rebuild.
void MNW2PumpingDialog::UpdateTableModel()
{
    m_model =
        new MNW2PumpingModel(this, m_grid, m_package, m_well.Pumpcap != 0, m_well.Pumping, settingsFilePath());
    showTableModel(m_model);
    QlimitChanged(cbQlimit->checkState());
}

void MNW2PumpingDialog::QlimitChanged(int state)
{
    m_model->ApplyColumnStates(state != Qt::Unchecked);
    tableView->viewport()->update();
}

// The index belongs to the proxy the view shows. In a sorted table its first row may be row 3 of
// the model, so it is mapped before use. EditConcentration ignores double-clicks on other columns.
void MNW2PumpingDialog::TableDoubleClickedSlot(const QModelIndex& index)
{
    const QModelIndex source = m_proxy->mapToSource(index);
    m_model->EditConcentration(source.row(), source.column());
    tableView->viewport()->update();
}

void MNW2PumpingDialog::OKClicked()
{
    m_model->CommitRows();
    m_well.Pumping = m_model->getData();
    m_well.Qlimit = cbQlimit->isChecked() ? 1 : 0;
    closeAccepted();
}

void MNW2PumpingDialog::clearClicked()
{
    m_well.Pumping.clear();
    UpdateTableModel();
}

// The commit updates the model's records but not m_well. Periods are written 0-based, so the row
// shown as period 1 starts with 0. Concentrations are not part of the file.
QByteArray MNW2PumpingDialog::composeFile()
{
    m_model->CommitRows();
    QString text;
    QTextStream out(&text);
    out << kPumpingMarker << "\r\n1.0\r\n" << (cbQlimit->isChecked() ? 1 : 0) << "\r\n"
        << "#Period, QDes, CapMult, Hlim, QCut, Qfrcmn, Qfrcmx\r\n";
    for (const MNW2Pumping& record : m_model->getData()) {
        const QStringList values = {QString::number(record.Period), fileNumber(record.QDes), fileNumber(record.CapMult),
            fileNumber(record.Hlim), QString::number(record.QCut), fileNumber(record.Qfrcmn), fileNumber(record.Qfrcmx)};
        out << values.join(QStringLiteral(", ")) << "\r\n";
    }
    out.flush();
    return text.toLatin1();
}

QString MNW2PumpingDialog::refusalOf(const FileText& parts, const QList<MNW2Pumping>& records) const
{
    // Without a grid there is no period count to compare with, so the limit is practically absent.
    const int periods = m_grid ? m_grid->GetNumberOfStressPeriods() : std::numeric_limits<int>::max();
    QSet<int> used;
    for (int i = 0; i < records.size(); ++i) {
        const int period = records[i].Period;
        // Periods in the file count from 0: in a model of 12, the value 12 is refused and reported
        // as period 13.
        if (period < 0 || period >= periods)
            return tr("Line %1: period %2 lies outside the %3 stress periods of the model.")
                .arg(parts.recordLines[i])
                .arg(period + 1)
                .arg(periods);
        if (used.contains(period))
            return tr("Line %1: period %2 is used. Unique period is required.").arg(parts.recordLines[i]).arg(period + 1);
        used.insert(period);
    }
    return QString();
}

bool MNW2PumpingDialog::loadFile(const QString& fileName)
{
    FileText parts;
    if (!readFile(fileName, {kPumpingMarker, 2, kPumpingFileValues, tr("The file does not contain valid data!")}, parts))
        return false;
    QList<MNW2Pumping> records;
    for (const QStringList& values : parts.records) {
        // The file has no concentrations, so Conc keeps the default of a new record and those of
        // the replaced schedule are not carried over.
        MNW2Pumping record;
        record.Period = values[0].toInt();
        record.QDes = values[1].toDouble();
        record.CapMult = values[2].toDouble();
        record.Hlim = values[3].toDouble();
        record.QCut = values[4].toInt();
        record.Qfrcmn = values[5].toDouble();
        record.Qfrcmx = values[6].toDouble();
        records.append(record);
    }
    // Runs before m_well changes, so a refused file leaves the schedule and the switch as they
    // were.
    const QString refusal = refusalOf(parts, records);
    if (!refusal.isEmpty()) {
        showMessageBox(refusal, this);
        return false;
    }
    m_well.Pumping = records;
    // value(1) gives an empty string when the header is too short, which counts as switched off.
    m_well.Qlimit = parts.header.value(1).toInt() != 0 ? 1 : 0;
    // The check box comes first because UpdateTableModel takes the column states from it.
    cbQlimit->setChecked(m_well.Qlimit != 0);
    UpdateTableModel();
    return true;
}
