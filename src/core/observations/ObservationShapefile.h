#pragma once

#include <QString>

class PlaneRotation;
class ZObservation;

// Writes the symbols (and, with labels shown, the stroked labels) of the set's active points of
// one layer as multi-line-string features with the points' attributes ("ID", "Name", "Label",
// "Layer", "Latitude"/"Y", "Longitude"/"X", "Elevation"); symbol features first, then labels.
// A geographic project gets the map's projection file under the shapefile's complete base name.
// The symbols and labels are drawn turned with the map: the export turns them back against
// mapRotation about each point. False when the file or a field or feature could not be made (a
// feature failure is reported).
bool exportObservationShapefile(const ZObservation& set, const QString& fileName, int currentLayer,
                                const PlaneRotation& mapRotation);
