/*
 * Edits three numbers per material zone in a table, one row per zone, on a private copy of the
 * map. One static column table supplies headings, tips, prompts and limits, so the form, the cell
 * check and the uniform-value prompt agree. A header click fills a whole column. OK rebuilds the
 * map from the cells once checkAllCells passes, then raises the change mark.
 */
#include "gui/packages/sub/MZPropertiesDialog.h"

#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"

#include <QInputDialog>
#include <QTableWidgetItem>

#include <limits>

namespace {

struct ZoneColumn {
    const char* heading;
    const char* tip;
    const char* prompt;
    const char* message;
    bool positive;  // else zero is allowed
};

// Entry i describes table column i + 1, because column 0 holds the zone number; its order is also
// the order of the values in each zone's list.
const ZoneColumn kZoneColumns[] = {
    {QT_TRANSLATE_NOOP("MZPropertiesDialog", "VK [L/T]"),
     QT_TRANSLATE_NOOP("MZPropertiesDialog", "vertical hydraulic conductivity "), "VK",
     QT_TRANSLATE_NOOP("MZPropertiesDialog", "VK must be > 0.\n\n"), true},
    {QT_TRANSLATE_NOOP("MZPropertiesDialog", "Elastic Ss [1/L]"),
     QT_TRANSLATE_NOOP("MZPropertiesDialog", "elastic skeletal specific storage"), "Elastic Ss",
     QT_TRANSLATE_NOOP("MZPropertiesDialog", "Elastic Ss must be >= 0.\n\n"), false},
    {QT_TRANSLATE_NOOP("MZPropertiesDialog", "Inelastic Ss [1/L]"),
     QT_TRANSLATE_NOOP("MZPropertiesDialog", "inelastic skeletal specific storage"), "Inelastic Ss",
     QT_TRANSLATE_NOOP("MZPropertiesDialog", "Inelastic Ss must be >= 0.\n\n"), false},
};

QString zoneValueText(double value, int digits)
{
    return QString::number(value, 'G', digits);
}

}  // namespace

MZPropertiesDialog::MZPropertiesDialog(QWidget* parent, const ModelChangeMark& changed,
                                       const QMap<int, QList<double>>& zones, const QString& settingsFile)
    : CheckedTableDialog(parent, settingsFile), m_changed(changed), m_zones(zones)
{
    m_SettingsGroup = QStringLiteral("Dialogs/MZPropertiesDialog");
    setWindowTitle(tr("Material Zone Properties"));
    resize(444, 347);
    QStringList headings{tr("Material Zone #")};
    for (const ZoneColumn& column : kZoneColumns)
        headings << tr(column.heading);
    buildForm(headings, nullptr);
    for (int i = 0; i < 3; ++i) {
        QTableWidgetItem* header = table->horizontalHeaderItem(i + 1);
        header->setToolTip(tr(kZoneColumns[i].tip));
        header->setWhatsThis(header->toolTip());
    }
    table->setToolTip(tr("Click a column header to set a uniform value\nto all material zones."));
    table->setWhatsThis(table->toolTip());
    table->setRowCount(m_zones.size());
    for (int row = 0; row < m_zones.size(); ++row) {
        // Zones are looked up by key equal to the row. A missing key or a short list reads as 0,
        // so {0.5} shows 0.5, 0 and 0.
        const QList<double> values = m_zones.value(row);
        setRow(row, {zoneValueText(values.value(0), 15), zoneValueText(values.value(1), 15),
                     zoneValueText(values.value(2), 15)});
    }
    if (!m_zones.isEmpty())
        table->setCurrentCell(0, 0);
    restoreState();
}

QString MZPropertiesDialog::cellProblem(int column, const QString& text) const
{
    if (column < 1 || column > 3)
        return {};
    const ZoneColumn& rule = kZoneColumns[column - 1];
    // The range starts at zero for all three columns, so a column marked positive needs the extra
    // test: "0" passes for Elastic Ss but not for VK.
    const bool number = isValidDouble(text, 0.0, std::numeric_limits<double>::max());
    if (!number || (rule.positive && text.toDouble() <= 0.0))
        return tr(rule.message);
    return {};
}

void MZPropertiesDialog::HorizontalHeaderClicked(int column)
{
    if (column < 1 || column > 3 || table->rowCount() == 0)
        return;
    bool ok = false;
    // The prompt starts from the first row's value, and cancelling it leaves the column as it was.
    const double value = QInputDialog::getDouble(this, QString::fromLatin1(kZoneColumns[column - 1].prompt),
                                                 tr("Enter Value:"), cellText(0, column).toDouble(), 0.0,
                                                 std::numeric_limits<double>::max(), 12, &ok);
    if (!ok)
        return;
    for (int row = 0; row < table->rowCount(); ++row)
        table->setItem(row, column, new QTableWidgetItem(zoneValueText(value, 12)));
}

void MZPropertiesDialog::accept()
{
    if (!checkAllCells())
        return;
    // Clearing first renumbers the keys from 0 in row order, whatever keys the map held before.
    m_zones.clear();
    for (int row = 0; row < table->rowCount(); ++row)
        m_zones.insert(row, {cellText(row, 1).toDouble(), cellText(row, 2).toDouble(), cellText(row, 3).toDouble()});
    m_changed.raise();
    CheckedTableDialog::accept();
}
