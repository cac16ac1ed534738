#include "model/GeoreferenceFields.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "app/ZFDModel.h"
#include "common/Geodesy.h"
#include "common/MessageFunctions.h"
#include "common/PlaneGeometry.h"
#include "model/GeoreferenceFile.h"

#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

bool GeoreferenceFields::geographicMode()
{
    const ZObjectData::Environment& env = ZObjectData::environment();
    if (env.coordinateSystemId)
        return env.coordinateSystemId() == 0;
    return gAppData && gAppData->coordinateSystemId == 0;
}

ZPoint2D GeoreferenceFields::pointOf(const QLineEdit* x, const QLineEdit* y)
{
    return ZPoint2D(x->text().toDouble(), y->text().toDouble());
}

bool GeoreferenceFields::load(const QString& fileName, QWidget* parent) const
{
    QFileInfo info(fileName);
    if (info.exists() && !info.isReadable()) {
        showMessageBox("Cannot read the selected file!", parent);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    GeoreferenceFile::Fields f;
    if (!GeoreferenceFile::read(file, f)) {
        showMessageBox("The selected file does not contain\nvalid georeferencing data!", parent);
        return false;
    }
    // Map coordinates typed into latitude and longitude fields (or the reverse) would put the
    // grid somewhere else entirely.
    const bool geographic = geographicMode();
    if (f.geographic != -1 && f.geographic != (geographic ? 1 : 0)) {
        showMessageBox(geographic ? "The selected file holds Cartesian (X, Y) coordinates,\nbut the project uses geographic coordinates."
                                  : "The selected file holds geographic (latitude, longitude) coordinates,\nbut the project uses Cartesian coordinates.",
                       parent);
        return false;
    }
    method->setCurrentIndex(f.method == 1 ? 1 : 0);
    const QList<QPair<QLineEdit*, QString>> texts = {
        {azimuth, f.azimuth},
        {latitude, f.origin.latitude}, {longitude, f.origin.longitude},
        {latitudeUL, f.upperLeft.latitude}, {longitudeUL, f.upperLeft.longitude},
        {latitudeUR, f.upperRight.latitude}, {longitudeUR, f.upperRight.longitude},
        {latitudeLL, f.lowerLeft.latitude}, {longitudeLL, f.lowerLeft.longitude},
        {latitudeLR, f.lowerRight.latitude}, {longitudeLR, f.lowerRight.longitude}};
    for (const auto& text : texts)
        if (!text.second.isNull())
            text.first->setText(text.second);
    return true;
}

void GeoreferenceFields::writeTo(ZFDModel& model, bool geographic) const
{
    model.GeoreferencingMethod = method->currentIndex();
    model.GridAzimuth = azimuth->text().trimmed().toDouble();
    model.GridLatitude = latitude->text().toDouble();
    model.GridLongitude = longitude->text().toDouble();
    const ZPoint2D ll = pointOf(longitudeLL, latitudeLL);
    const ZPoint2D lr = pointOf(longitudeLR, latitudeLR);
    model.Corners = {pointOf(longitudeUL, latitudeUL), pointOf(longitudeUR, latitudeUR), lr, ll};
    model.ActualGridAzimuth = model.GridAzimuth;
    if (model.GeoreferencingMethod == 1)
        model.ActualGridAzimuth = geographic ? computeBearing(ll, lr) : cartesianAzimuth(ll, lr);
}

void GeoreferenceFields::labelCartesianAxes(QLabel* x, QLabel* y, const QList<QLabel*>& cornerHeadings)
{
    x->setText("X:");
    y->setText("   Y:");
    for (int i = 0; i < cornerHeadings.size(); ++i)
        cornerHeadings[i]->setText(i % 2 == 0 ? "X" : "Y");
}
