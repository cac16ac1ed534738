#include "core/app/AppGlobals.h"

#include <ogr_spatialref.h>

const QString settingsFileName = QStringLiteral("vu11r.ini");
const QStringList observationTypeKeys = {
    QStringLiteral("HeadObservation"),     QStringLiteral("HeadResult"),
    QStringLiteral("DrawdownObservation"), QStringLiteral("DrawdownResult"),
    QStringLiteral("ConcentrationObservation"), QStringLiteral("ConcentrationResult"),
    QStringLiteral("stageObservation"),    QStringLiteral("humidityObservation"),
    QStringLiteral("panevapObservation"),  QStringLiteral("potetObservation"),
    QStringLiteral("precipObservation"),   QStringLiteral("runoffObservation"),
    QStringLiteral("snowdepthObservation"), QStringLiteral("solradObservation"),
    QStringLiteral("tmaxObservation"),     QStringLiteral("tminObservation"),
    QStringLiteral("windspeedObservation")};

OGRSpatialReference& mapSpatialReference()
{
    static OGRSpatialReference reference;
    return reference;
}
bool mapSpatialReferenceValid = false;

QLocale defaultLocaleCopy = QLocale::system();
