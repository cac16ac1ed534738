/*
 * Shows the given points one to a row, checks the typed text with the entry rules of the package's
 * field table and rebuilds the list on OK. The columns, the checks and the reading and writing of
 * values all go through that field table, so its order decides which column holds what.
 * cellProblem is the shared check, called when a cell is left and again by accept, and cellValue
 * turns an accepted text into a number. m_points keeps the given pairs until every cell has
 * passed, so Cancel or a refused cell leaves getPoints unchanged.
 */
#include "gui/packages/sfr2/SFR2EightPointDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/TableCellRefusal.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2CrossSectionForms.h"
#include "gui/packages/sfr2/SFR2VariableTables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kEightPointTableStateVersion = 1;
// Qt leaves roles from UserRole up to the application, so this copy stays apart from the displayed
// text and does not follow the person's edits.
const int kShownTextRole = Qt::UserRole + 1;  // the text the cell was filled with

using PointField = RecordField<ZModflowSFR2Package::CrossSectionPoint>;

const RecordFieldTable<ZModflowSFR2Package::CrossSectionPoint>& pointFields()
{
    return ZModflowSFR2Package::crossSectionFields();
}

QString pointText(double value)
{
    // Twelve significant digits are for display and can drop some of the value: 1234567.891234
    // shows as 1234567.89123. cellValue makes up for this by returning the given number when the
    // text is unchanged.
    return QStringLiteral("%1").arg(value, 0, 'g', 12);
}

}  // namespace

SFR2EightPointDialog::SFR2EightPointDialog(QWidget* parent, const Points& points, ProjectSession* session,
                                   const QString& settingsFile)
    : XTableStateDialog(parent, kEightPointTableStateVersion, settingsFile), m_points(points), m_session(session)
{
    // The settings group and the state table are both set before restoreState runs, and the table
    // has to exist before m_stateTable can point to it.
    m_SettingsGroup = QStringLiteral("Dialogs/EightPointDialog");
    buildForm();
    m_stateTable = table;
    restoreState();
    fillTable();
    // Connected only after fillTable, so that building and filling the table cannot reach
    // TableCellChanged.
    connect(table, &QTableWidget::currentCellChanged, this, &SFR2EightPointDialog::TableCellChanged);
    connect(pbOK, &QPushButton::clicked, this, &SFR2EightPointDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &SFR2EightPointDialog::reject);
}

void SFR2EightPointDialog::buildForm()
{
    setObjectName(QStringLiteral("EightPointDialog"));
    setWindowTitle(tr("Eight-point Cross Section"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(393, 324);

    label = new QLabel(tr("Segment Number:"), this);
    label->setObjectName(QStringLiteral("label"));

    table = new XTableWidget(this);
    table->setObjectName(QStringLiteral("table"));
    table->setFont(QFont(QStringLiteral("Segoe UI")));
    table->setColumnCount(pointFields().valueCount());
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(true);
    table->verticalHeader()->setFixedWidth(30);
    table->verticalHeader()->setStyleSheet(QStringLiteral("QHeaderView { qproperty-defaultAlignment: AlignHCenter; }"));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(26);
    const RecordFieldForms& forms = SFR2CrossSectionForms::forms();
    // The header goes to the column its form names, whatever the order of the forms in the list.
    for (const RecordFieldForm* form : forms.cellForms()) {
        auto* header = new QTableWidgetItem(forms.fieldLabel(*form, ModelUnitText()));
        header->setToolTip(forms.text(form->cellPlace().tip()));
        header->setWhatsThis(forms.text(form->cellPlace().whatsThis()));
        table->setHorizontalHeaderItem(form->cellPosition(), header);
    }

    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    // QDialog presses a default button on Enter. With both flags off on both buttons, Enter
    // pressed while working in the table neither accepts nor cancels the dialog.
    for (QPushButton* button : {pbOK, pbCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(table);
    layout->addLayout(buttons);
    setTabOrder(table, pbOK);
    setTabOrder(pbOK, pbCancel);
}

void SFR2EightPointDialog::fillTable()
{
    table->setRowCount(m_points.size());
    for (int row = 0; row < m_points.size(); ++row) {
        for (int column = 0; column < pointFields().valueCount(); ++column) {
            setCellEditableText(table, row, column, pointText(pointFields().value(m_points.at(row), column)));
            // The text is read back from the item, so the later comparison is with exactly what
            // the cell holds after filling.
            table->item(row, column)->setData(kShownTextRole, table->item(row, column)->text());
        }
        for (int column = 0; column < pointFields().valueCount(); ++column)
            TableCellRefusal::rememberText(table, row, column);
        table->setRowHeight(row, 26);
    }
}

QString SFR2EightPointDialog::cellProblem(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    const PointField* field = pointFields().valueField(column);
    // A column without a field has nothing to check and passes. A missing item is checked as an
    // empty text, so the field's rule decides about it.
    if (!field || field->entryRule().accepts(item ? item->text() : QString()))
        return QString();
    return field->entryRule().refusal(pointFields().text(field->entryMessage()));
}

// A cell still showing the text it was given keeps the given value at full precision.
double SFR2EightPointDialog::cellValue(int row, int column, double given) const
{
    const QTableWidgetItem* item = table->item(row, column);
    // The comparison is of texts, not numbers: a cell filled with "1" and retyped as "1.0" is
    // parsed anew, while one typed over and then put back to "1" returns the given value.
    if (item && item->text() == item->data(kShownTextRole).toString())
        return given;
    return toDoubleOrZero(item ? item->text() : QString());
}

void SFR2EightPointDialog::TableCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    markSFR2ProjectModified(m_session);
    // Qt reports row -1 when there was no current cell before, so the row is tested first; there
    // is then no left cell to check and leaveCell gets an empty message.
    const bool leftAValueCell = previousRow >= 0 && pointFields().valueField(previousColumn);
    TableCellRefusal::leaveCell(table, currentRow, currentColumn, previousRow, previousColumn,
                                leftAValueCell ? cellProblem(previousRow, previousColumn) : QString(), this, m_restoring);
}

// The cell still being edited has not been checked on leaving: every cell is checked here, and
// the first refused one keeps the dialog open.
void SFR2EightPointDialog::accept()
{
    // Checking is finished for the whole table before m_points is touched. Cells are taken row by
    // row, and a refusal returns at once, so one message appears at a time.
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < pointFields().valueCount(); ++column) {
            const QString message = cellProblem(row, column);
            if (!message.isEmpty()) {
                TableCellRefusal::refuse(table, row, column, message, this, m_restoring);
                return;
            }
        }
    // The copy is needed because m_points is emptied and refilled below, while cellValue still
    // needs each original number for the cells left unchanged.
    const Points given = m_points;
    m_points.clear();
    for (int row = 0; row < table->rowCount(); ++row) {
        ZModflowSFR2Package::CrossSectionPoint point;
        // The given value is looked up by the same row and column as the cell, which relies on the
        // rows still being in the order fillTable wrote them.
        for (int column = 0; column < pointFields().valueCount(); ++column)
            pointFields().setValue(point, column, cellValue(row, column, pointFields().value(given.value(row), column)));
        m_points.append(point);
    }
    markSFR2ProjectModified(m_session);
    XDialog::accept();
}
