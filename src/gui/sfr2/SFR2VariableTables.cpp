#include "sfr2/SFR2VariableTables.h"

#include "app/GAppData.h"
#include "app/ZAppContext.h"
#include "dialogs/ConcentrationDialog.h"
#include "common/TableCellHelpers.h"
#include "common/ValueFunctions.h"
#include "common/XPushButton.h"

#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>

#include <limits>

namespace {

const int kVariableRowHeight = 27;
const double kLargestReachValue = std::numeric_limits<double>::max();

int parameterLimit()
{
    return appContext() ? appContext()->parameterSlotCount : 10000;
}

bool isPositiveSFR2Value(const QString& text)
{
    return isValidDouble(text, 0.0, kLargestReachValue) && QLocale::c().toDouble(text) > 0.0;
}

void setCellEnabledOnly(QTableWidget* table, int row, int column)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setFlags(Qt::ItemIsEnabled);
}

}  // namespace

void markSFR2ProjectModified()
{
    if (appContext())
        appContext()->modified = true;
}

void saveSplitterSizes(const QString& settingsGroup, const QSplitter* splitter)
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup);
    const QList<int> sizes = splitter->sizes();
    settings.setValue(QStringLiteral("spv0"), sizes.value(0));
    settings.setValue(QStringLiteral("spv1"), sizes.value(1));
}

void restoreSplitterSizes(const QString& settingsGroup, QSplitter* splitter)
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup);
    splitter->setSizes({settings.value(QStringLiteral("spv0"), 8000).toInt(),
                        settings.value(QStringLiteral("spv1"), 3500).toInt()});
}

void editSpeciesValues(QWidget* parent, ZModflowData* model, QList<double>& values, const QString& title)
{
    ConcentrationDialog dialog(parent, model, values, title);
    if (dialog.exec() == QDialog::Accepted)
        values = dialog.getConcentrations();
}

void formatVariableTable(QTableWidget* table)
{
    table->setLineWidth(1);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(kVariableRowHeight);
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHeight(row, kVariableRowHeight);
        setCellEnabledOnly(table, row, 0);
        setCellEnabledOnly(table, row, 2);
    }
}

void setVariableRows(QTableWidget* table, const QList<SFR2VariableRow>& rows)
{
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({QObject::tr("Variable"), QObject::tr("Value"), QObject::tr("Description")});
    table->verticalHeader()->setVisible(false);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows.at(row).variable));
        auto* description = new QTableWidgetItem(rows.at(row).description);
        description->setToolTip(rows.at(row).description);
        description->setWhatsThis(rows.at(row).description);
        table->setItem(row, 2, description);
    }
    formatVariableTable(table);
}

QList<SFR2VariableRow> sfr2StreamRows()
{
    return {
        {QStringLiteral("SLOPE [-]"), QObject::tr("Stream slope"), {}},
        {QStringLiteral("STRTOP [L]"), QObject::tr("Top elevation of the streambed"), {}},
        {QStringLiteral("STRTHICK [L]"), QObject::tr("Thickness of the streambed"), {}},
        {QStringLiteral("STRHC1 [L/T]"), QObject::tr("Hydraulic conductivity of the streambed"), {}},
        {QStringLiteral("THTS [-]"),
         QObject::tr("Saturated volumetric water content of the unsaturated zone beneath the stream reach"), {}},
        {QStringLiteral("THTI [-]"),
         QObject::tr("Initial volumetric water content of the unsaturated zone beneath the stream reach"), {}},
        {QStringLiteral("EPS [-]"),
         QObject::tr("Brooks-Corey Exponent. The Brooks-Corey exponent is used in the relation between water "
                     "content and hydraulic conductivity within the unsaturated zone."),
         {}},
        {QStringLiteral("UHC [L/T]"),
         QObject::tr("Vertical saturated hydraulic conductivity of the unsaturated zone beneath the stream reach"), {}},
        {QStringLiteral("PN [-]"),
         QObject::tr("Parameter Number that is used to group cells, where the value of STRHC1 is to be estimated "
                     "by PEST"),
         {}},
        {QStringLiteral("GAGE [-]"),
         QObject::tr("Check this box to designate the stream reach as a gaging reach, and instruct the Gage Package "
                     "to output the simulation results (streamflow, depth, etc) at the gaging reach."),
         {}},
        {QStringLiteral("OBSPT [-]"),
         QObject::tr("If GAGE is checked and an observation point with streamflow observations is selected, they "
                     "will be used by PEST in the parameter estimation process."),
         QObject::tr("If GAGE is checked and an observation point is selected, the calculated streamflows at the "
                     "gaging reach will be used by PEST to compare with the observed streamflow at the observation "
                     "point.")},
        {QStringLiteral("WEIGHT [-]"),
         QObject::tr("If multiple stream reaches are linked to the same observation point, the weighted average of "
                     "the calculated streamflow values at those reaches are used to compare with the observed flow. "),
         {}},
        {QStringLiteral("DISPCOEF [L^2/T]"),
         QObject::tr("Click the Edit button to specify stream dispersion coefficient associated with the current "
                     "reach. The stream dispersion coefficient can vary for each species. The specified values are "
                     "used by the Streamflow Transport (SFT) package of MT3D-USGS."),
         {}},
        {QStringLiteral("INITCONC [M/L^3]"),
         QObject::tr("Click the Edit button to specify initial stream constituent concentration associated with the "
                     "current reach. The specified values are used by the Streamflow Transport (SFT) package of "
                     "MT3D-USGS."),
         {}},
    };
}

void setCellEditButton(QTableWidget* table, int row, const QString& toolTip)
{
    auto* button = new XPushButton(table, row, 1, QObject::tr("Edit..."));
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    setCellWidgetAndResizeRow(table, row, 1, button);
}

QStringList sfr2BoundaryTypeNames()
{
    return {QObject::tr("None"), QObject::tr("Headwater boundary"), QObject::tr("Precipitation boundary"),
            QObject::tr("Runoff boundary"), QObject::tr("Constant-concentration boundary")};
}

QString sfr2CheckMessage(SFR2Check check, const QString& rawText)
{
    const QString text = rawText.simplified();
    switch (check) {
    case SFR2Check::ISEG:
        return isValidInt(text, 0, 100000) ? QString()
                                           : QObject::tr("ISEG must be a number that lies between 0 and 100000.\n\n");
    case SFR2Check::IREACH:
        return isValidInt(text, 0, 100000)
                   ? QString()
                   : QObject::tr("IREACH must be a number that lies between 0 and 100000.\n\n");
    case SFR2Check::RCHLEN:
        return isValidDouble(text, 0.0, kLargestReachValue) ? QString() : QObject::tr("Reach Length must be >= 0.\n\n");
    case SFR2Check::SLOPE:
        return isValidDouble(text, -kLargestReachValue, kLargestReachValue)
                   ? QString()
                   : QObject::tr("Stream Slope must be a numeric value.\n\n");
    case SFR2Check::STRTOP:
        return isValidDouble(text, -kLargestReachValue, kLargestReachValue)
                   ? QString()
                   : QObject::tr("Top elevation of the streambed must be a numeric value.\n\n");
    case SFR2Check::EPS:
        return isPositiveSFR2Value(text) ? QString() : QObject::tr("Brooks-Corey exponent must be > 0.\n\n");
    case SFR2Check::UHC:
        return isPositiveSFR2Value(text)
                   ? QString()
                   : QObject::tr("Vertical saturated hydraulic conductivity must be > 0.\n\n");
    case SFR2Check::PN:
        return isValidInt(text, 0, parameterLimit() - 1)
                   ? QString()
                   : QObject::tr("PN must be a number that lies between 0 and %1.\n\n").arg(parameterLimit() - 1);
    case SFR2Check::WEIGHT:
        return isValidDouble(text, 0.0, kLargestReachValue) ? QString() : QObject::tr("WEIGHT must be >= 0.\n\n");
    }
    return QString();
}

QString sfr2ValueText(double value)
{
    return QString::number(value, 'G', 12);
}

QString sfr2RestoredText(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

void setShownValueCell(QTableWidget* table, int row, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setData(Qt::UserRole, text);
    table->setItem(row, 1, item);
}

namespace {

// The cell's text when the person changed it; none when it still shows what it was given.
bool changedText(const QTableWidget* table, int row, QString& text)
{
    const QTableWidgetItem* item = table->item(row, 1);
    if (!item || item->text() == item->data(Qt::UserRole).toString())
        return false;
    text = item->text();
    return true;
}

}  // namespace

double shownValue(const QTableWidget* table, int row, double stored)
{
    QString text;
    return changedText(table, row, text) ? toDoubleOrZero(text) : stored;
}

int shownInteger(const QTableWidget* table, int row, int stored)
{
    QString text;
    return changedText(table, row, text) ? text.simplified().toInt() : stored;
}

void setIsfroptCellStates(QTableWidget* table, int slopeRow, int isfropt, QWidget* unsaturatedGroup)
{
    if (isfropt < 0 || isfropt > 3)
        return;
    // SLOPE to STRHC1 from ISFROPT 1, THTS to EPS from 2, UHC at 3.
    const int firstIsfroptOfRow[] = {1, 1, 1, 1, 2, 2, 2, 3};
    for (int i = 0; i < 8; ++i) {
        QTableWidgetItem* item = table->item(slopeRow + i, 1);
        if (!item)
            continue;
        const bool on = isfropt >= firstIsfroptOfRow[i];
        item->setFlags(on ? Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable : Qt::NoItemFlags);
    }
    if (unsaturatedGroup)
        unsaturatedGroup->setEnabled(isfropt >= 2);
}
