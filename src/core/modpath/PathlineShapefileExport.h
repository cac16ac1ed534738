#pragma once

#include "core/modpath/Particle.h"

#include <QList>
#include <QString>
#include <QStringList>

class ZModflowPathline;

// The shapefile export of a particle-tracking instance: its pathlines, time marks, starting
// points and end points as four shapefile layers ("pathline", "timemark", "particle",
// "endpoint") packed into one zip archive. Points and vertices lie at their local positions
// within their cells, in model coordinates; times come with their date-times.
class PathlineShapefileExport
{
public:
    explicit PathlineShapefileExport(const ZModflowPathline& instance) : m_instance(instance) {}

    // Writes the layers of the non-empty record sets into folder; the files written, each
    // layer's in the order .prj (when written), .shp, .dbf, .shx.
    QStringList writeLayers(const QString& folder);
    // The whole export into the archive: the message to show ("Shapefile saved successfully."
    // or why not) and whether the archive was written.
    bool exportArchive(const QString& zipFileName, QString& message);

private:
    bool writePathlineLayer(const QString& folder, QStringList& files);
    bool writeTimeMarkLayer(const QString& folder, QStringList& files);
    bool writeStartingPointLayer(const QString& folder, QStringList& files);
    bool writeEndPointLayer(const QString& folder, QStringList& files);
    bool writePositionLayer(const QString& folder, const QString& baseName, const QString& layerName,
                            const QList<Particle>& records, QStringList& files);

    const ZModflowPathline& m_instance;
};
