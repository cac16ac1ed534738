/*
 * Lets a person name a place as a grid cell or as coordinates in one of three systems, and gives
 * the coordinates back as a map point. The map view's remembered locations carry the entries from
 * one opening to the next, and also record which system and datum the numbers in the fields are
 * in. The two change handlers convert from that record to the new choice and then overwrite it, so
 * record and fields have to be kept in step. On acceptance the cell goes to the model and the open
 * tab to the settings file.
 */
#include "gui/dialogs/LocationDialog.h"

#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ZModflowData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <utility>

using LocationConversions::Location;
using LocationConversions::System;

namespace {

// Degrees need more decimals than metres: 0.000001 degree of latitude is about 0.1 m on the
// ground, while two decimals of a metre are 1 cm.
const int kGeographicDecimals = 6;
const int kMetreDecimals = 2;

int decimalsOf(int system)
{
    return system == LocationConversions::Geographic ? kGeographicDecimals : kMetreDecimals;
}

QComboBox* comboWithItems(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

}  // namespace

LocationDialog::LocationDialog(QWidget* parent, ZModflowData* model, MapView* view, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_Model(model), m_view(view)
{
    bool cursorSet = setWaitCursor();
    // The group has to be set and the form built before restoreState, which reads the tab under
    // this group and selects it in the tab widget.
    m_SettingsGroup = QStringLiteral("Dialogs/LocationDialog");
    setupForm();
    restoreState();
    labelX->setText(tr("Longitude (X): "));
    labelY->setText(tr("Latitude (Y): "));
    const int columns = m_Model ? m_Model->GetNumberOfColumns() : 1;
    const int rows = m_Model ? m_Model->GetNumberOfRows() : 1;
    // The ranges come before initCell because a spin box cuts a value to its range: under Qt's
    // default maximum of 99, column 150 would turn into 99. A grid without columns or rows still
    // gets the range 1 to 1.
    sbColumn->setRange(1, std::max(1, columns));
    sbRow->setRange(1, std::max(1, rows));
    initLocation();
    initCell();
    // The activated signal comes only from a choice by the person, not from setCurrentIndex.
    // Filling the boxes at the start, or setting one back after a failed conversion, therefore
    // starts no conversion.
    connect(cbProjection, QOverload<int>::of(&QComboBox::activated), this, &LocationDialog::projectionChanged);
    connect(cbDatum, QOverload<int>::of(&QComboBox::activated), this, &LocationDialog::datumChanged);
    connect(pbOK, &QPushButton::clicked, this, &LocationDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &LocationDialog::reject);
    restoreWaitCursor(cursorSet);
}

void LocationDialog::setupForm()
{
    setObjectName(QStringLiteral("LocationDialog"));
    setWindowTitle(tr("Locator"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->addTab(createCellTab(), tr("Model Cell"));
    tabWidget->addTab(createLocationTab(), tr("Location"));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
    layout->addLayout(buttons);
}

QWidget* LocationDialog::createCellTab()
{
    auto* tab = new QWidget;
    sbRow = new QSpinBox(tab);
    sbRow->setObjectName(QStringLiteral("sbRow"));
    sbColumn = new QSpinBox(tab);
    sbColumn->setObjectName(QStringLiteral("sbColumn"));
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(new QLabel(tr("Row:"), tab));
    layout->addWidget(sbRow);
    layout->addWidget(new QLabel(tr("   Column:"), tab));
    layout->addWidget(sbColumn);
    layout->addStretch();
    return tab;
}

QWidget* LocationDialog::createLocationTab()
{
    auto* tab = new QWidget;
    projGroup = new QGroupBox(tr("Projection"), tab);
    projGroup->setObjectName(QStringLiteral("projGroup"));
    // The order of the items is part of the logic: an index is cast straight to a System, and a
    // datum index is handed to datumCode. A new or moved item has to match those numbers.
    cbProjection = comboWithItems(projGroup, QStringLiteral("cbProjection"),
                                  {tr("Geographic"), tr("Mercator"), tr("UTM")});
    cbDatum = comboWithItems(projGroup, QStringLiteral("cbDatum"),
                             {tr("World Geodetic System 1984"), tr("North American 1983"),
                              tr("North American 1927")});
    auto* projection = new QGridLayout(projGroup);
    projection->addWidget(new QLabel(tr("Coordinate System:"), projGroup), 0, 0);
    projection->addWidget(cbProjection, 0, 1);
    projection->addWidget(new QLabel(tr("Datum:"), projGroup), 1, 0);
    projection->addWidget(cbDatum, 1, 1);

    UTMParametersGroup = new QGroupBox(tr("UTM Parameters"), tab);
    UTMParametersGroup->setObjectName(QStringLiteral("UTMParametersGroup"));
    QStringList zones;
    for (int zone = 1; zone <= 60; ++zone)
        zones << QString::number(zone);
    // Zones start at 1 and indexes at 0, so zone 17 sits at index 16; fieldLocation and
    // showLocation shift by one for this.
    cbUTMZone = comboWithItems(UTMParametersGroup, QStringLiteral("cbUTMZone"), zones);
    cbHemisphere = comboWithItems(UTMParametersGroup, QStringLiteral("cbHemisphere"), {tr("North"), tr("South")});
    auto* utm = new QGridLayout(UTMParametersGroup);
    utm->addWidget(new QLabel(tr("Zone:"), UTMParametersGroup), 0, 0);
    utm->addWidget(cbUTMZone, 0, 1);
    utm->addWidget(new QLabel(tr("Hemisphere:"), UTMParametersGroup), 1, 0);
    utm->addWidget(cbHemisphere, 1, 1);

    auto* coordinates = new QGroupBox(tr("Coordinates"), tab);
    labelX = new QLabel(coordinates);
    labelX->setObjectName(QStringLiteral("labelX"));
    labelY = new QLabel(coordinates);
    labelY->setObjectName(QStringLiteral("labelY"));
    leX = new QLineEdit(coordinates);
    leX->setObjectName(QStringLiteral("leX"));
    leY = new QLineEdit(coordinates);
    leY->setObjectName(QStringLiteral("leY"));
    auto* numbers = new QGridLayout(coordinates);
    numbers->addWidget(labelX, 0, 0);
    numbers->addWidget(leX, 0, 1);
    numbers->addWidget(labelY, 1, 0);
    numbers->addWidget(leY, 1, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(projGroup);
    layout->addWidget(UTMParametersGroup);
    layout->addWidget(coordinates);
    return tab;
}

// The saved tab is the one open at the last accept; cancelling leaves the earlier choice in the
// file.
void LocationDialog::restoreState()
{
    XDialog::restoreState();
    tabWidget->setCurrentIndex(SettingsFile(settingsFilePath()).value(InterfaceSettings::locationTab, m_SettingsGroup));
}

// Only in such a project are the fields converted to map coordinates; otherwise, and without a
// view, they already are map coordinates.
bool LocationDialog::isGeographicProject() const
{
    return m_view && m_view->session().coordinateSystemId == 0;
}

// In this dialog, datum, zone and hemisphere can be changed only while the coordinates are UTM, so
// these controls go on and off together.
void LocationDialog::enableUtmControls(bool on)
{
    cbDatum->setEnabled(on);
    UTMParametersGroup->setEnabled(on);
}

void LocationDialog::showLocation(const Location& location, int decimals)
{
    leX->setText(QString::number(location.x, 'f', decimals));
    leY->setText(QString::number(location.y, 'f', decimals));
    // The clamp keeps the index within the 60 items: a location with zone 0 shows zone 1 instead
    // of clearing the box.
    cbUTMZone->setCurrentIndex(std::clamp(location.zone, 1, 60) - 1);
    cbHemisphere->setCurrentIndex(location.hemisphere == 'N' ? 0 : 1);
}

void LocationDialog::initLocation()
{
    RememberedLocations* remembered = m_view ? &m_view->locations : nullptr;
    if (!remembered)
        return;
    // A remembered pair of 0, 0 stands for nothing remembered, so the dialog then starts from the
    // centre of the view. One coordinate other than zero is enough to restore the earlier entries.
    if (remembered->findX != 0 || remembered->findY != 0) {
        cbProjection->setCurrentIndex(remembered->findProjection);
        cbDatum->setCurrentIndex(remembered->datum);
        cbUTMZone->setCurrentIndex(remembered->utmZone);
        cbHemisphere->setCurrentIndex(remembered->utmHemisphere);
        leX->setText(QString::number(remembered->findX, 'f', kGeographicDecimals));
        leY->setText(QString::number(remembered->findY, 'f', kGeographicDecimals));
        enableUtmControls(remembered->findProjection == LocationConversions::Utm);
    } else {
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        if (m_view)
            m_view->getViewExtent(xmin, ymin, xmax, ymax, true, false, 0);
        Location centre;
        centre.x = (xmin + xmax) / 2;
        centre.y = (ymin + ymax) / 2;
        cbProjection->setCurrentIndex(LocationConversions::Geographic);
        cbDatum->setCurrentIndex(0);
        enableUtmControls(false);
        // The view's extent of a geographic project is in Mercator, so its centre is turned into
        // degrees to agree with the Geographic entry chosen above. In other projects the centre
        // stays in map units, and that entry has no effect.
        if (isGeographicProject())
            LocationConversions::convert(LocationConversions::Mercator, LocationConversions::Geographic, centre,
                                         LocationConversions::datumCode(0), centre);
        leX->setText(QString::number(centre.x, 'f', kGeographicDecimals));
        leY->setText(QString::number(centre.y, 'f', kGeographicDecimals));
        // Reading the texts back makes the remembered numbers equal to the displayed ones, rounded
        // to six decimals.
        remembered->findX = toDoubleOrZero(leX->text());
        remembered->findY = toDoubleOrZero(leY->text());
        remembered->findProjection = LocationConversions::Geographic;
        remembered->datum = 0;
    }
    // Without a geographic project there is nothing to convert between, so the choice of system
    // and datum is shut off.
    projGroup->setEnabled(isGeographicProject());
}

void LocationDialog::initCell()
{
    if (!m_Model)
        return;
    // The model's last found cell is counted from 1, which leaves 0 to mean that none was found
    // yet. The grid's current cell is counted from 0, so column 4 there shows as 5.
    if (m_Model->lastFoundColumn() != 0 && m_Model->lastFoundRow() != 0) {
        sbColumn->setValue(m_Model->lastFoundColumn());
        sbRow->setValue(m_Model->lastFoundRow());
    } else {
        sbColumn->setValue(m_Model->grid().currentColumn + 1);
        sbRow->setValue(m_Model->grid().currentRow + 1);
    }
}

Location LocationDialog::fieldLocation() const
{
    Location location;
    location.x = toDoubleOrZero(leX->text());
    location.y = toDoubleOrZero(leY->text());
    location.zone = cbUTMZone->currentIndex() + 1;
    location.hemisphere = cbHemisphere->currentIndex() == 0 ? 'N' : 'S';
    return location;
}

// Box indexes are stored, not zone numbers or codes: zone 17 is kept as 16, and initLocation puts
// it back without a shift. Call this only when the fields agree with the boxes, since the next
// conversion starts from what is stored here.
void LocationDialog::rememberLocation()
{
    RememberedLocations* remembered = m_view ? &m_view->locations : nullptr;
    if (!remembered)
        return;
    remembered->findProjection = cbProjection->currentIndex();
    remembered->findX = toDoubleOrZero(leX->text());
    remembered->findY = toDoubleOrZero(leY->text());
    remembered->datum = cbDatum->currentIndex();
    remembered->utmZone = cbUTMZone->currentIndex();
    remembered->utmHemisphere = cbHemisphere->currentIndex();
}

// By the time this runs the box already shows the new system, while the fields still hold numbers
// of the old one; the old system is known only from the remembered locations.
void LocationDialog::projectionChanged(int index)
{
    RememberedLocations* remembered = m_view ? &m_view->locations : nullptr;
    if (!remembered)
        return;
    const auto previous = System(remembered->findProjection);
    const auto chosen = System(index);
    if (previous != chosen) {
        // The datum is read before the box is set back further down, because numbers leaving UTM
        // have to be converted with the datum they are on.
        const QString datum = LocationConversions::datumCode(cbDatum->currentIndex());
        Location converted;
        if (LocationConversions::convert(previous, chosen, fieldLocation(), datum, converted) != 0) {
            // The numbers are still those of the previous system: keep that system with them.
            cbProjection->setCurrentIndex(previous);
            showMessageBox(tr("The coordinates cannot be converted to the selected coordinate system."), this);
            return;
        }
        if (chosen == LocationConversions::Geographic) {
            labelX->setText(tr("Longitude: "));
            labelY->setText(tr("Latitude: "));
        } else if (previous == LocationConversions::Geographic) {
            labelX->setText(tr("X: "));
            labelY->setText(tr("Y: "));
        }
        if (chosen == LocationConversions::Utm) {
            enableUtmControls(true);
        } else if (previous == LocationConversions::Utm) {
            // Leaving UTM puts the datum back to the first entry, so a later return to UTM starts
            // on that datum and not on the one used before.
            cbDatum->setCurrentIndex(0);
            enableUtmControls(false);
        }
        showLocation(converted, decimalsOf(chosen));
    }
    rememberLocation();
}

// Works like projectionChanged, with the old datum taken from the remembered locations: going from
// the first entry to the third converts from datumCode(0) to datumCode(2). The numbers are taken
// as UTM, since the datum box is enabled only then.
void LocationDialog::datumChanged(int index)
{
    RememberedLocations* remembered = m_view ? &m_view->locations : nullptr;
    if (!remembered)
        return;
    const QString from = LocationConversions::datumCode(remembered->datum);
    const QString to = LocationConversions::datumCode(index);
    Location converted;
    if (LocationConversions::changeUtmDatum(fieldLocation(), from, to, converted) != 0) {
        // The numbers are still on the previous datum: keep that datum with them.
        cbDatum->setCurrentIndex(remembered->datum);
        showMessageBox(tr("The coordinates cannot be converted to the selected datum."), this);
        return;
    }
    showLocation(converted, kMetreDecimals);
    rememberLocation();
}

// The status matters to callers: after a failed conversion the returned point is no usable
// location, and only ok tells so. Passing null for ok is allowed but gives up that knowledge.
ZPoint2D LocationDialog::getLocation(bool* ok) const
{
    const Location location = fieldLocation();
    if (!isGeographicProject()) {
        if (ok)
            *ok = true;
        return ZPoint2D(location.x, location.y);
    }
    double x = 0, y = 0;
    const int status = LocationConversions::toMap(System(cbProjection->currentIndex()), location,
                                                  LocationConversions::datumCode(cbDatum->currentIndex()), x, y);
    if (ok)
        *ok = status == 0;
    return ZPoint2D(x, y);
}

void LocationDialog::accept()
{
    // Only the open tab is checked, so coordinates that do not convert cannot stop someone who is
    // choosing a cell. The point itself is dropped here; the call serves for its status, and a
    // failure leaves the dialog open with the entries intact.
    if (tabWidget->currentIndex() == LocationTab) {
        bool converted = false;
        getLocation(&converted);
        if (!converted) {
            showMessageBox(tr("The coordinates cannot be converted to a map location.\nCheck the numbers, "
                              "the zone and the hemisphere."),
                           this);
            return;
        }
    }
    // Entries of both tabs are kept, whichever one is open. The spin boxes start at 1, so the
    // stored cell is never 0 and initCell will offer it again next time.
    rememberLocation();
    if (m_Model) {
        m_Model->setLastFoundColumn(sbColumn->value());
        m_Model->setLastFoundRow(sbRow->value());
    }
    {
        // The inner block ends the settings object's life before the base class's accept runs.
        SettingsFile settings(settingsFilePath());
        settings.setValue(InterfaceSettings::locationStateVersion, 1, m_SettingsGroup);
        settings.setValue(InterfaceSettings::locationTab, tabWidget->currentIndex(), m_SettingsGroup);
    }
    XDialog::accept();
}
