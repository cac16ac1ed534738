#include "gui/maps/RasterMapGeoreferenceDialog.h"

#include "core/geometry/MapCoordinates.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/XMenu.h"
#include "core/maps/RasterMapPlacement.h"
#include "core/maps/ZRasterMapData.h"
#include "gui/model/GeoreferenceFields.h"
#include "gui/tree/XItem.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kCornerDatum = QStringLiteral("WGE");

QString cornerText(double value)
{
    return QString::number(value, 'f', 6);
}

double cornerNumber(const QLineEdit* edit)
{
    return edit->text().trimmed().toDouble();
}

}  // namespace

RasterMapGeoreferenceDialog::RasterMapGeoreferenceDialog(QWidget* parent, ZRasterMapData* data,
                                                         const QList<ZPoint2D>& corners, bool geographic,
                                                         QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_data(data), m_corners(corners), m_geographic(geographic)
{
    m_SettingsGroup = "Dialogs/RasterMapGeoreferenceDialog";
    bool waitSet = setWaitCursor();
    buildForm();
    fillFields();
    XDialog::restoreState();
    restoreWaitCursor(waitSet);
}

bool RasterMapGeoreferenceDialog::edit(QWidget* parent, ZRasterMapData& data, bool geographic,
                                       const QString& settingsFile)
{
    RasterMapGeoreferenceDialog dialog(parent, &data, data.corners(), geographic, settingsFile);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QList<ZPoint2D> corners = dialog.corners();
    if (corners.size() != 4)
        return false;
    data.setCorners(corners);
    return true;
}

void RasterMapGeoreferenceDialog::buildForm()
{
    setWindowTitle(tr("Raster Map Georeference"));
    resize(686, 164);
    setFont(QFont("Segoe UI", 9));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto newEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        return edit;
    };
    const QStringList headings = m_geographic ? QStringList{"Longitude", "Latitude", "Longitude", "Latitude"}
                                              : QStringList{"X", "Y", "X", "Y"};
    const int headingColumns[4] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        m_headings << new QLabel(headings[i], this);
        grid->addWidget(m_headings.last(), 0, headingColumns[i]);
    }
    leLongitudeUL = newEdit("leLongitudeUL");
    leLatitudeUL = newEdit("leLatitudeUL");
    leLongitudeUR = newEdit("leLongitudeUR");
    leLatitudeUR = newEdit("leLatitudeUR");
    leLongitudeLL = newEdit("leLongitudeLL");
    leLatitudeLL = newEdit("leLatitudeLL");
    leLongitudeLR = newEdit("leLongitudeLR");
    leLatitudeLR = newEdit("leLatitudeLR");
    grid->addWidget(new QLabel("Upper-Left:", this), 1, 0);
    grid->addWidget(leLongitudeUL, 1, 1);
    grid->addWidget(leLatitudeUL, 1, 2);
    grid->addWidget(new QLabel("   Upper-Right:", this), 1, 3);
    grid->addWidget(leLongitudeUR, 1, 4);
    grid->addWidget(leLatitudeUR, 1, 5);
    grid->addWidget(new QLabel("Lower-Left:", this), 2, 0);
    grid->addWidget(leLongitudeLL, 2, 1);
    grid->addWidget(leLatitudeLL, 2, 2);
    grid->addWidget(new QLabel("   Lower-Right:", this), 2, 3);
    grid->addWidget(leLongitudeLR, 2, 4);
    grid->addWidget(leLatitudeLR, 2, 5);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbMoreActions = new QPushButton("More Actions", this);
    auto* menu = new XMenu(this);
    actionSave = menu->addAction("Save...");
    actionLoad = menu->addAction("Load...");
    pbMoreActions->setMenu(menu);
    pbApply = new QPushButton("&Apply", this);
    pbOK = new QPushButton("&OK", this);
    pbCancel = new QPushButton("&Cancel", this);
    for (QPushButton* b : {pbMoreActions, pbApply, pbOK, pbCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(actionSave, &QAction::triggered, this, &RasterMapGeoreferenceDialog::SaveClicked);
    connect(actionLoad, &QAction::triggered, this, &RasterMapGeoreferenceDialog::LoadClicked);
    connect(pbApply, &QPushButton::clicked, this, &RasterMapGeoreferenceDialog::ApplyClicked);
    connect(pbOK, &QPushButton::clicked, this, &RasterMapGeoreferenceDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &RasterMapGeoreferenceDialog::reject);
}

QList<QPair<QLineEdit*, QLineEdit*>> RasterMapGeoreferenceDialog::cornerEdits() const
{
    return {{leLongitudeLL, leLatitudeLL}, {leLongitudeUL, leLatitudeUL}, {leLongitudeUR, leLatitudeUR},
            {leLongitudeLR, leLatitudeLR}};
}

void RasterMapGeoreferenceDialog::fillFields()
{
    auto* general = new QDoubleValidator(-1e20, 1e20, 1000, this);
    auto* latitude = new QDoubleValidator(-85, 85, 100, this);
    latitude->setNotation(QDoubleValidator::StandardNotation);
    auto* longitude = new QDoubleValidator(-180, 180, 100, this);
    longitude->setNotation(QDoubleValidator::StandardNotation);
    const auto edits = cornerEdits();
    for (int i = 0; i < edits.size(); ++i) {
        QLineEdit* x = edits[i].first;
        QLineEdit* y = edits[i].second;
        x->setValidator(m_geographic ? longitude : general);
        y->setValidator(m_geographic ? latitude : general);
        if (i >= m_corners.size())
            continue;
        const ZPoint2D& p = m_corners[i];
        if (!m_geographic) {
            x->setText(cornerText(p.x));
            y->setText(cornerText(p.y));
            continue;
        }
        double lat = 0, lng = 0;
        if (mercatorToGeodetic(p.x, p.y, kCornerDatum, &lat, &lng, kCornerDatum) == 0) {
            x->setText(cornerText(lng));
            y->setText(cornerText(lat));
        }
    }
}

bool RasterMapGeoreferenceDialog::readCorners(QList<ZPoint2D>& corners) const
{
    corners.clear();
    for (const auto& edit : cornerEdits()) {
        const double x = cornerNumber(edit.first);
        const double y = cornerNumber(edit.second);
        if (!m_geographic) {
            corners << ZPoint2D(x, y);
            continue;
        }
        ZPoint2D p;
        if (geodeticToMercator(y, x, kCornerDatum, &p.x, &p.y, kCornerDatum) != 0)
            return false;
        corners << p;
    }
    return true;
}

bool RasterMapGeoreferenceDialog::CheckCorners()
{
    QList<ZPoint2D> typed;
    return readCorners(typed) && RasterMapPlacement::cornersAreValid(typed);
}

void RasterMapGeoreferenceDialog::ApplyClicked()
{
    QList<ZPoint2D> typed;
    if (!CheckCorners() || !readCorners(typed)) {
        showMessageBox(tr("The specified coordinates are not correct."), this);
        return;
    }
    m_corners = typed;
    if (!m_data)
        return;
    m_data->setCorners(m_corners);
    if (XItem* item = XItem::of(m_data->m_pItem))
        item->updateObject(true);
}

void RasterMapGeoreferenceDialog::accept()
{
    QList<ZPoint2D> typed;
    if (!CheckCorners() || !readCorners(typed)) {
        showMessageBox(tr("The specified coordinates are not correct."), this);
        return;
    }
    m_corners = typed;
    XDialog::accept();
}

QString RasterMapGeoreferenceDialog::saveFileName()
{
    return GeoreferenceFields::askFileToSave(this, settingsFilePath());
}

QString RasterMapGeoreferenceDialog::openFileName()
{
    return GeoreferenceFields::askFileToOpen(this, settingsFilePath());
}

void RasterMapGeoreferenceDialog::SaveClicked()
{
    const QString name = saveFileName();
    if (name.isEmpty())
        return;
    GeoreferenceFile::Fields f;
    f.method = 1;
    f.azimuth = "0";
    f.origin = {"0", "0"};
    f.upperLeft = {leLatitudeUL->text(), leLongitudeUL->text()};
    f.upperRight = {leLatitudeUR->text(), leLongitudeUR->text()};
    f.lowerLeft = {leLatitudeLL->text(), leLongitudeLL->text()};
    f.lowerRight = {leLatitudeLR->text(), leLongitudeLR->text()};
    GeoreferenceFields::saveFile(name, f, m_geographic, this, settingsFilePath());
}

void RasterMapGeoreferenceDialog::LoadClicked()
{
    const QString name = openFileName();
    if (name.isEmpty())
        return;
    GeoreferenceFile::Fields f;
    if (!GeoreferenceFields::readFile(name, f, this))
        return;
    const QList<QPair<const GeoreferenceFile::Corner*, QPair<QLineEdit*, QLineEdit*>>> corners = {
        {&f.upperLeft, {leLatitudeUL, leLongitudeUL}},
        {&f.upperRight, {leLatitudeUR, leLongitudeUR}},
        {&f.lowerLeft, {leLatitudeLL, leLongitudeLL}},
        {&f.lowerRight, {leLatitudeLR, leLongitudeLR}}};
    for (const auto& c : corners) {
        if (!c.first->latitude.isNull())
            c.second.first->setText(c.first->latitude);
        if (!c.first->longitude.isNull())
            c.second.second->setText(c.first->longitude);
    }
}
