#pragma once

#include "core/packages/res/Reservoir.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class QIODevice;

// The reservoir stage time-series file (".res"): the marker line "#RESERVOIR_STAGE_SERIES",
// the format version "1.0", the number of reservoirs, then per reservoir a line "number,name",
// the number of entries and one line "time, stage" per entry; every line ends in CR LF. The
// file holds no reservoir keys: reservoirs read from it get new ones.
namespace RESStageFile {

using StageSeriesMap = QMap<QString, QList<QPair<double, double>>>;

extern const char* const kMarker;

// The file's text (local 8-bit encoding) of the reservoirs in list order, each with its series
// from `series` (none: 0 entries).
QByteArray compose(const QList<Reservoir>& reservoirs, const StageSeriesMap& series);

// Reads a file into reservoirs and series (both replaced). False, with both left as they were,
// when the first line is not the marker. The counts are trusted: blocks missing at the end give
// reservoirs without number, name or entries; an entry line whose first two fields are not
// numbers is skipped and still counted.
bool read(QIODevice& file, QList<Reservoir>& reservoirs, StageSeriesMap& series);

// A reservoir line: the number before the first comma (else before the first blank) and the
// rest, simplified, as the name.
void splitReservoirLine(const QString& line, QString& number, QString& name);

}  // namespace RESStageFile
