/*
 * Turns well-file text into a list of wells and per-period rows, then places those wells in a
 * model grid. read goes through the stream once: header lines set the options, well lines fill
 * `wells`, and rate and concentration lines fill `rows`. Each well keeps its position among the
 * well lines, and rowValue later uses that number to find the well's column in a row. wellsInGrid
 * works on copies, so it needs a finished read but leaves the result of it unchanged.
 */
#include "core/packages/base/WellFile.h"

#include "core/geometry/MapCoordinates.h"
#include "core/model/ZModflowDiscretization.h"

#include <QTextStream>
#include <QVector>

namespace {

bool beginsWith(const QString& line, const char* text)
{
    return line.trimmed().startsWith(QLatin1String(text), Qt::CaseInsensitive);
}

bool isWellFileComment(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
}

// These lines also pass isWellFileComment, so a caller has to ask this first or the section start
// is skipped as a comment.
bool isRateSectionHeader(const QString& line)
{
    return beginsWith(line, "#PERIOD") || beginsWith(line, "#PUMPING");
}

}  // namespace

// Dropping empty fields shifts the later ones left: "W1,,5,7" gives three fields, with 5 at index
// 1.
QStringList WellFile::fields(const QString& line)
{
    QStringList kept;
    for (const QString& field : line.split(QLatin1Char(','))) {
        const QString trimmed = field.trimmed();
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    return kept;
}

void WellFile::mapPoint(const temWell2& well, bool geographic, double& x, double& y)
{
    // The file gives Y or latitude first, so the second coordinate is X.
    x = well.secondCoordinate;
    y = well.firstCoordinate;
    if (geographic)
        geodeticToMercator(well.firstCoordinate, well.secondCoordinate, QStringLiteral("WGE"), &x, &y,
                           QStringLiteral("WGE"));
}

double WellFile::rowValue(const QStringList& row, const temWell2& well)
{
    // Field 0 is the period, so the well at position 3 has its value at index 4.
    return row.value(well.line + 1).toDouble();
}

QList<temWell2> WellFile::wellsInGrid(ZModflowDiscretization& grid,
                                      const std::function<double(int column, int row)>& groundTop) const
{
    QList<temWell2> placed;
    const bool geographic = grid.isGeographic();
    for (const temWell2& read : wells) {
        double x = 0.0, y = 0.0;
        mapPoint(read, geographic, x, y);
        temWell2 well = read;
        if (!grid.GetColumnRow(x, y, well.column, well.row) || !grid.isInGrid(well.column, well.row))
            continue;
        if (depth) {
            const double ground = groundTop(well.column, well.row);
            // With the ground at 100, a screen of depths 10 to 30 becomes elevations 90 to 70.
            for (auto& screen : well.screens)
                screen = {ground - screen.first, ground - screen.second};
        }
        well.layerValues = QVector<double>(grid.NLAY, 0.0).toList();
        placed.append(well);
    }
    return placed;
}

bool WellFile::read(QTextStream& in)
{
    bool valid = false;
    QString line;
    bool pending = false;  // `line` is the first line after the header
    while (!in.atEnd()) {
        line = in.readLine();
        if (!isWellFileComment(line)) {
            // This line is already taken from the stream; without the flag the first well would be
            // lost, even when it is the last line of the file.
            pending = true;
            break;
        }
        if (beginsWith(line, "#WELLFILE")) {
            valid = true;
            depth = line.contains(QLatin1String("DEPTH"), Qt::CaseInsensitive);
            head = line.contains(QLatin1String("HEAD"), Qt::CaseInsensitive);
            radius = line.contains(QLatin1String("Radius"), Qt::CaseInsensitive);
        }
    }
    if (!valid)
        return false;

    // Well lines up to the rate section.
    bool inRates = false;
    while (pending || !in.atEnd()) {
        if (!pending)
            line = in.readLine();
        pending = false;
        if (isRateSectionHeader(line)) {
            inRates = true;
            break;
        }
        if (isWellFileComment(line))
            continue;
        // Counted before the usability test, so a rejected line still takes up its rate column and
        // later wells keep theirs.
        const int position = wellLineCount++;
        const QStringList f = fields(line);
        const int first = radius ? 4 : 3;  // the first screen field
        // Screens come in pairs and at least one is needed: with a radius 6 or 8 fields pass,
        // while 7 leave half a pair and the line is dropped.
        const bool usable = f.size() >= first + 2 && (f.size() - first) % 2 == 0;
        if (!usable)
            continue;
        temWell2 well;
        well.name = f.at(0).simplified();
        well.firstCoordinate = f.at(1).toDouble();
        well.secondCoordinate = f.at(2).toDouble();
        well.line = position;
        if (radius)
            well.radius = f.at(3).toDouble();
        for (int i = first; i + 1 < f.size(); i += 2)
            well.screens.append({f.at(i).toDouble(), f.at(i + 1).toDouble()});
        wells.append(well);
    }
    hasRates = inRates;
    if (!inRates)
        return true;

    // Rate and concentration rows, gathered per period in file order.
    while (!in.atEnd()) {
        line = in.readLine();
        const QStringList f = fields(line);
        if (beginsWith(line, "#Concentration")) {
            if (f.size() >= 2)
                species.append(f.at(1).toInt() - 1);
            continue;
        }
        // A row holds the period and a value in the column of every usable well line.
        const int needed = wells.isEmpty() ? 1 : wells.last().line + 2;
        if (line.trimmed().startsWith(QLatin1Char('#')) || f.size() < needed)
            continue;
        rows[f.at(0).toInt()].append(f);
    }
    return true;
}
