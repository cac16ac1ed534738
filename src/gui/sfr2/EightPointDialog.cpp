#include "sfr2/EightPointDialog.h"

#include "app/ZAppContext.h"
#include "common/MessageFunctions.h"
#include "common/TableCellHelpers.h"
#include "common/TableCellRefusal.h"
#include "common/ValueFunctions.h"
#include "common/XTableWidget.h"
#include "sfr2/SFR2VariableTables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

const int kEightPointTableStateVersion = 1;
const int kShownTextRole = Qt::UserRole + 1;  // the text the cell was filled with

const char* const kXcptTip =
    "XCPT is the distance relative to the left bank of the stream \nchannel (when looking downstream) for the "
    "eight points used \nto describe the geometry of the segment of the stream channel. ";
const char* const kXcptHelp =
    "XCPT is the distance relative to the left bank of the stream channel (when looking downstream) for the eight "
    "points used to describe the geometry of the segment of the stream channel. ";
const char* const kZcptTip =
    "ZCPT is the height relative to the top of the lowest elevation \nof the streambed. One value is needed for "
    "each of the eight \npoints. The lowest elevation (ZCPT = 0.0) can be any one from \nPoint 2 through 7.";
const char* const kZcptHelp =
    "ZCPT is the height relative to the top of the lowest elevation of the streambed. One value is needed for "
    "each of the eight points. The lowest elevation (ZCPT = 0.0) can be any one from Point 2 through 7.";

QString pointText(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 12);
}

}  // namespace

EightPointDialog::EightPointDialog(QWidget* parent, const Points& points)
    : XTableStateDialog(parent, kEightPointTableStateVersion), m_points(points)
{
    m_SettingsGroup = QStringLiteral("Dialogs/EightPointDialog");
    buildForm();
    m_stateTable = table;
    restoreState();
    fillTable();
    connect(table, &QTableWidget::currentCellChanged, this, &EightPointDialog::TableCellChanged);
    connect(pbOK, &QPushButton::clicked, this, &EightPointDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &EightPointDialog::reject);
}

void EightPointDialog::buildForm()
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
    table->setColumnCount(2);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(true);
    table->verticalHeader()->setFixedWidth(30);
    table->verticalHeader()->setStyleSheet(QStringLiteral("QHeaderView { qproperty-defaultAlignment: AlignHCenter; }"));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(26);
    auto* xcpt = new QTableWidgetItem(QStringLiteral("XCPT"));
    xcpt->setToolTip(QString::fromLatin1(kXcptTip));
    xcpt->setWhatsThis(QString::fromLatin1(kXcptHelp));
    table->setHorizontalHeaderItem(0, xcpt);
    auto* zcpt = new QTableWidgetItem(QStringLiteral("ZCPT"));
    zcpt->setToolTip(QString::fromLatin1(kZcptTip));
    zcpt->setWhatsThis(QString::fromLatin1(kZcptHelp));
    table->setHorizontalHeaderItem(1, zcpt);

    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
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

void EightPointDialog::fillTable()
{
    table->setRowCount(m_points.size());
    for (int row = 0; row < m_points.size(); ++row) {
        setCellEditableText(table, row, 0, pointText(m_points.at(row).first));
        setCellEditableText(table, row, 1, pointText(m_points.at(row).second));
        table->item(row, 0)->setData(kShownTextRole, table->item(row, 0)->text());
        table->item(row, 1)->setData(kShownTextRole, table->item(row, 1)->text());
        TableCellRefusal::rememberText(table, row, 0);
        TableCellRefusal::rememberText(table, row, 1);
        table->setRowHeight(row, 26);
    }
}

QString EightPointDialog::cellProblem(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    const QString text = item ? item->text() : QString();
    if (isValidDouble(text, 0.0, std::numeric_limits<double>::max()))
        return QString();
    return column == 0 ? tr("XCPT must be >= 0.\n\n") : tr("ZCPT must be >= 0.\n\n");
}

// A cell still showing the text it was given keeps the given value at full precision.
double EightPointDialog::cellValue(int row, int column, double given) const
{
    const QTableWidgetItem* item = table->item(row, column);
    if (item && item->text() == item->data(kShownTextRole).toString())
        return given;
    return toDoubleOrZero(item ? item->text() : QString());
}

void EightPointDialog::TableCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    markSFR2ProjectModified();
    const bool leftAValueCell = previousRow >= 0 && (previousColumn == 0 || previousColumn == 1);
    TableCellRefusal::leaveCell(table, currentRow, currentColumn, previousRow, previousColumn,
                                leftAValueCell ? cellProblem(previousRow, previousColumn) : QString(), this, m_restoring);
}

// The cell still being edited has not been checked on leaving: every cell is checked here, and
// the first refused one keeps the dialog open.
void EightPointDialog::accept()
{
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
            const QString message = cellProblem(row, column);
            if (!message.isEmpty()) {
                TableCellRefusal::refuse(table, row, column, message, this, m_restoring);
                return;
            }
        }
    const Points given = m_points;
    m_points.clear();
    for (int row = 0; row < table->rowCount(); ++row)
        m_points.append({cellValue(row, 0, given.value(row).first), cellValue(row, 1, given.value(row).second)});
    markSFR2ProjectModified();
    XDialog::accept();
}
