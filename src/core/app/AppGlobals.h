#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class OGRSpatialReference;

// Process-wide state of the program, set up before and during start-up.

// File name of the settings file in the settings folder.
extern const QString settingsFileName;  // "vu11r.ini"
// Keys under which observation points store and exchange their series.
extern const QStringList observationTypeKeys;

// The map view's coordinate system (World Mercator); valid when loading it succeeded.
OGRSpatialReference& mapSpatialReference();
extern bool mapSpatialReferenceValid;

// The system locale as it was before start-up made the C locale the default.
extern QLocale defaultLocaleCopy;
