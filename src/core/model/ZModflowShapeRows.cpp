/*
 * Loads and saves shape lists as rows of ModelDataStore, with ShapeFiles converting between lists
 * and document bytes. A load empties the output list, fetches the row and parses it; a missing row
 * returns false without a message, while a failed parse also shows a warning.
 */
#include "core/model/ZModflowShapeRows.h"

#include "core/interaction/UserInteraction.h"
#include "core/model/ModelDataStore.h"
#include "core/shapes/ShapeFiles.h"

namespace ZModflowUtility {

namespace {

// Passes ok through so that callers can return it directly. The error must stay a reference:
// callers fill it in the call that makes the first argument, and a copy might be taken before
// that.
bool reportedRead(bool ok, const QString& error)
{
    if (!ok)
        UserInteraction::warning(error);
    return ok;
}

}  // namespace

bool getPolygonsFromDBXML(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<ZPolygon2D>& out)
{
    out.clear();
    QByteArray document;
    if (!ModelDataStore::readByteArray(modelId, table, name, layer, period, species, document))
        return false;
    QString error;
    return reportedRead(ShapeFiles::polygonsFromDocument(document, out, error), error);
}

bool getPolylinesFromDBXML(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<ZBaseline2D>& out, int valueCount)
{
    out.clear();
    QByteArray document;
    if (!ModelDataStore::readByteArray(modelId, table, name, layer, period, species, document))
        return false;
    QString error;
    if (!reportedRead(ShapeFiles::polylinesFromDocument(document, out, error), error))
        return false;
    // The count comes from the caller and replaces whatever the parse left in nValues.
    for (ZBaseline2D& polyline : out)
        polyline.nValues = valueCount;
    return true;
}

bool savePolygonsToDBXML(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<ZPolygon2D> polygons)
{
    return ModelDataStore::writeByteArray(modelId, table, name, layer, period, species, ShapeFiles::polygonsToDocument(polygons));
}

bool savePolylinesToDBXML(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<ZBaseline2D> polylines)
{
    return ModelDataStore::writeByteArray(modelId, table, name, layer, period, species,
                          ShapeFiles::polylinesToDocument(polylines));
}

}  // namespace ZModflowUtility
