/*
 * Edits one multiple-lake system held as a list whose first entry is the center lake, so table row
 * r shows entry r + 1. The constructor builds the form, fills it and then connects the signals.
 * While the dialog is open, edits live in the widgets and the list stays as passed in. On OK the
 * cells are checked, the list is rebuilt from the widgets and the project is marked as changed.
 */
#include "gui/packages/lak/LAKSublakesDialog.h"

#include "core/project/ProjectSession.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/TableCellRefusal.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

const char* const kLakeCellTip = "LakeID of the sublake.";
const char* const kSillCellTip =
    "Sill elevation that determines whether the center lake \nis connected with a given sublake.";


}  // namespace

LAKSublakesDialog::LAKSublakesDialog(QWidget* parent, const QList<ZLAKSubLake>& system, ProjectSession* session,
                               const QString& settingsFile)
    : XTableStateDialog(parent, kTableStateVersion, settingsFile), m_system(system), m_session(session)
{
    m_SettingsGroup = QStringLiteral("Dialogs/SublakesDialog");
    m_bSilentClose = true;
    buildForm();
    m_stateTable = table;
    restoreState();
    LoadSublakes();
    table->verticalHeader()->setVisible(false);
    // Connected after the rows are loaded, so that nothing the loading does to the current cell
    // can run the slot and mark the project.
    connect(table, &QTableWidget::currentCellChanged, this, &LAKSublakesDialog::TableCellChanged);
    // The signal comes on Enter or loss of focus, not with each digit: typing 12 does not pass
    // through 1 and cut the table to one row on the way.
    connect(sbNsublakes, &QSpinBox::editingFinished, this, &LAKSublakesDialog::UpdateTable);
    connect(pbOK, &QPushButton::clicked, this, &LAKSublakesDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &LAKSublakesDialog::reject);
}

void LAKSublakesDialog::buildForm()
{
    setObjectName(QStringLiteral("SublakesDialog"));
    setWindowTitle(tr("Multiple-Lake System"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(393, 324);

    label = new QLabel(tr("Center Lake #: "), this);
    sbCenterLake = new QSpinBox(this);
    sbCenterLake->setObjectName(QStringLiteral("sbCenterLake"));
    sbCenterLake->setRange(0, 999999999);
    label_2 = new QLabel(tr("Number of Sublakes:"), this);
    sbNsublakes = new QSpinBox(this);
    sbNsublakes->setObjectName(QStringLiteral("sbNsublakes"));
    sbNsublakes->setRange(0, 999);
    for (QSpinBox* box : {sbCenterLake, sbNsublakes}) {
        box->setMinimumWidth(100);
        box->setMaximumWidth(120);
    }
    const QString centerTip = QStringLiteral("LakeID of the center lake of this multiple-lake system");
    sbCenterLake->setToolTip(centerTip);
    sbCenterLake->setWhatsThis(centerTip);
    const QString countTip = QStringLiteral("Number of sublakes of this multiple-lake system");
    sbNsublakes->setToolTip(countTip);
    sbNsublakes->setWhatsThis(countTip);

    table = new XTableWidget(this);
    table->setObjectName(QStringLiteral("table"));
    table->setFont(QFont(QStringLiteral("Segoe UI")));
    table->setColumnCount(2);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    auto* lake = new QTableWidgetItem(QStringLiteral("Lake #"));
    lake->setToolTip(QStringLiteral("The lake number of the sublakes in the multiple-lake system."));
    lake->setWhatsThis(QStringLiteral("The lake number of the sublakes in the multiple-lake system."));
    table->setHorizontalHeaderItem(0, lake);
    auto* sill = new QTableWidgetItem(QStringLiteral("Sillvt [L]"));
    sill->setToolTip(QStringLiteral("Sill elevation that determines whether the center lake\nis connected with a "
                                    "gvein sublake."));
    sill->setWhatsThis(QStringLiteral("Sill elevation that determines whether the center lake is connected with a "
                                      "gvein sublake."));
    table->setHorizontalHeaderItem(1, sill);

    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));

    auto* fields = new QGridLayout;
    fields->addWidget(label, 0, 0);
    fields->addWidget(sbCenterLake, 0, 1);
    fields->addWidget(label_2, 1, 0);
    fields->addWidget(sbNsublakes, 1, 1);
    fields->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(table);
    layout->addLayout(buttons);
    setTabOrder(sbCenterLake, sbNsublakes);
    setTabOrder(sbNsublakes, table);
    setTabOrder(table, pbOK);
    setTabOrder(pbOK, pbCancel);
}

void LAKSublakesDialog::setRow(int row, const QString& lake, const QString& sill)
{
    setCellEditableText(table, row, 0, lake, QString::fromLatin1(kLakeCellTip));
    setCellEditableText(table, row, 1, sill, QString::fromLatin1(kSillCellTip));
    // Must follow the setting of the cell texts, as these are the texts a later refusal puts back.
    TableCellRefusal::rememberText(table, row, 0);
    TableCellRefusal::rememberText(table, row, 1);
    table->setRowHeight(row, 26);
}

void LAKSublakesDialog::LoadSublakes()
{
    // Without a first entry there is no center lake to read: both spin boxes stay at 0 and the
    // table has no rows.
    if (m_system.isEmpty())
        return;
    sbCenterLake->setValue(m_system.first().m_LakeID);
    // The center lake is not counted: a list of 4 entries gives 3 rows, entry 1 going to row 0.
    // Setting the box by code does not emit editingFinished, so the row count is set here as well.
    sbNsublakes->setValue(m_system.size() - 1);
    table->setRowCount(m_system.size() - 1);
    for (int i = 1; i < m_system.size(); ++i)
        setRow(i - 1, QStringLiteral("%1").arg(m_system.at(i).m_LakeID),
               QStringLiteral("%1").arg(m_system.at(i).m_Sillvt, 0, 'g', 12));
}

void LAKSublakesDialog::UpdateTable()
{
    // Dropping rows can move the current cell; the slot is off meanwhile, so no check runs for a
    // cell the user did not leave.
    disconnect(table, &QTableWidget::currentCellChanged, this, &LAKSublakesDialog::TableCellChanged);
    const int before = table->rowCount();
    // Going from 3 to 5 rows fills rows 3 and 4 and keeps the others; going down drops the last
    // rows with their texts. A new row's lake number 0 does not pass the check, so it has to be
    // replaced before OK succeeds.
    table->setRowCount(sbNsublakes->value());
    for (int row = before; row < table->rowCount(); ++row)
        setRow(row, QStringLiteral("0"), QStringLiteral("0"));
    connect(table, &QTableWidget::currentCellChanged, this, &LAKSublakesDialog::TableCellChanged);
}

// A sublake is a lake: its number is a whole number from 1.
QString LAKSublakesDialog::cellProblem(int row, int column) const
{
    // The previous row is -1 when no cell was current before; that and a cell without an item
    // count as no problem.
    const QTableWidgetItem* item = row >= 0 ? table->item(row, column) : nullptr;
    if (!item)
        return QString();
    const QString text = item->text().simplified();
    if (column == 0) {
        bool whole = false;
        // A text such as "2.5" or an empty one clears the flag, while 0 and negative numbers parse
        // and then fail the test for 1.
        const int number = text.toInt(&whole);
        return whole && number >= 1 ? QString() : tr("ISUB must be >= 0.\n\n");
    }
    if (column == 1 && !isValidDouble(text, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()))
        return tr("SILLVT must be a numeric value.");
    return QString();
}

void LAKSublakesDialog::TableCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    if (m_session)
        m_session->markChanged();
    // The check concerns the cell just left, not the one entered.
    TableCellRefusal::leaveCell(table, currentRow, currentColumn, previousRow, previousColumn,
                                cellProblem(previousRow, previousColumn), this, m_restoring);
}

void LAKSublakesDialog::SaveSublakes()
{
    // The center lake goes in first, with a sill of 0 since the form has no field for one. The
    // texts must have been checked before, because a sill that is no number would turn into 0
    // here.
    m_system.clear();
    m_system.append(ZLAKSubLake(sbCenterLake->value(), 0.0));
    for (int row = 0; row < table->rowCount(); ++row)
        m_system.append(ZLAKSubLake(getCellText(table, row, 0).simplified().toInt(),
                                 toDoubleOrZero(getCellText(table, row, 1).simplified())));
}

// The cell being edited has not been checked on leaving: every cell is checked here.
void LAKSublakesDialog::accept()
{
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
            // The search ends at the first refused cell, before the list has been touched, and the
            // dialog stays open.
            const QString message = cellProblem(row, column);
            if (!message.isEmpty()) {
                TableCellRefusal::refuse(table, row, column, message, this, m_restoring);
                return;
            }
        }
    // Comes before the base class closes the dialog, so the caller finds the edited list once exec
    // returns.
    SaveSublakes();
    if (m_session)
        m_session->markChanged();
    XTableStateDialog::accept();
}
