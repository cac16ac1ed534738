#pragma once

#include "core/values/OSMData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The tab-separated list of base-map services ("basemaps.txt"): lines starting with "#" are
// comments; every other line holds check state, name, server URL, lowest and highest zoom level,
// layer, opacity, id and optionally comments. Lines with fewer than 8 fields are skipped; a field
// that is not a whole number reads as 0.

// The program folder's list.
QString defaultBaseMapListPath();

// The services keyed by id; a later line with the same id replaces an earlier one. An empty
// `path` reads the program folder's list; an unreadable file gives an empty map.
QMap<QString, OSMData> readBaseMapList(const QString& path);

// Writes the comment lines, then one line per service with every field followed by a tab, each
// line ended by CR LF.
bool writeBaseMapList(const QString& path, const QStringList& commentLines,
                      const QList<OSMData>& services);
