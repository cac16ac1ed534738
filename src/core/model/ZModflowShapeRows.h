#pragma once

#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

#include <QList>
#include <QString>

// A package's polygons and polylines of one layer, period and species as rows of the model's
// bulk data: one XML document "ObjectData" holding one element per shape.
namespace ZModflowUtility {

// False with an empty list when the row is missing; on an XML error also a message box
// "ZModflowUtility::getPolygonsFromDBXML: <reason>".
bool getPolygonsFromDBXML(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<ZPolygon2D>& out);
// Every polyline read carries valueCount values per vertex.
bool getPolylinesFromDBXML(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<ZBaseline2D>& out, int valueCount);
bool savePolygonsToDBXML(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<ZPolygon2D> polygons);
bool savePolylinesToDBXML(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<ZBaseline2D> polylines);

}  // namespace ZModflowUtility
