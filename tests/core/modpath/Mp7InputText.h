#pragma once

#include <QFile>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

// A reader of the MODPATH 7 input files that the tests compare (simulation, basic data and
// starting locations of input style 1), so that our files and a fixture's own can be read the
// same way. Comment lines ("#") are dropped; values may be separated by blanks or commas; text
// after the values an item needs is ignored. Arrays are read in their one-line forms only
// (CONSTANT, OPEN/CLOSE), as the compared files hold them.
namespace mp7text {

inline QList<QStringList> valueLines(const QString& path)
{
    QList<QStringList> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        lines << line.split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts);
    }
    return lines;
}

// The value of a one-line array ("CONSTANT v"); NaN for another form.
inline double constantOf(const QStringList& line)
{
    return line.value(0).compare("CONSTANT", Qt::CaseInsensitive) == 0 ? line.value(1).toDouble() : qQNaN();
}

struct Simulation {
    int simulationType = 0, trackingDirection = 0, weakSink = 0, weakSource = 0;
    int referenceOption = 0;
    double referenceTime = -1;
    QList<double> referenceStep;  // period, step, fraction
    int stopOption = 0;
    double stopTime = -1;
    int timePointCount = 0;
    double timePointInterval = 0;
    int stopZone = 0;  // 0: none
    int retardationOption = 0;
    int releaseOption = 0;
    double releaseTime = -1;
    QString locations;
    bool complete = false;
};

inline Simulation readSimulation(const QString& path, int layerCount)
{
    Simulation s;
    const QList<QStringList> lines = valueLines(path);
    int i = 2;
    const auto next = [&]() { return lines.value(i++); };
    const QStringList options = next();
    s.simulationType = options.value(0).toInt();
    s.trackingDirection = options.value(1).toInt();
    s.weakSink = options.value(2).toInt();
    s.weakSource = options.value(3).toInt();
    next();  // end-point file
    if (s.simulationType == 2 || s.simulationType == 4)
        next();
    if (s.simulationType == 3 || s.simulationType == 4)
        next();
    if (options.value(5).toInt() == 1)
        next();
    const int budgetCells = next().value(0).toInt();
    if (budgetCells > 0)
        next();
    s.referenceOption = next().value(0).toInt();
    if (s.referenceOption == 1) {
        s.referenceTime = next().value(0).toDouble();
    } else {
        for (const QString& v : next().mid(0, 3))
            s.referenceStep << v.toDouble();
    }
    s.stopOption = next().value(0).toInt();
    if (s.stopOption == 3)
        s.stopTime = next().value(0).toDouble();
    if (s.simulationType == 3 || s.simulationType == 4) {
        if (next().value(0).toInt() == 1) {
            const QStringList points = next();
            s.timePointCount = points.value(0).toInt();
            s.timePointInterval = points.value(1).toDouble();
        }
    }
    if (next().value(0).toInt() == 2) {
        s.stopZone = next().value(0).toInt();
        for (int k = 0; k < layerCount; ++k)
            next();
    }
    s.retardationOption = next().value(0).toInt();
    if (s.retardationOption == 2)
        for (int k = 0; k < layerCount; ++k)
            next();
    const int groups = next().value(0).toInt();
    if (groups != 1)
        return s;
    next();  // group name
    s.releaseOption = next().value(0).toInt();
    s.releaseTime = next().value(0).toDouble();
    const QStringList location = next();
    s.locations = location.value(1);
    s.complete = location.value(0).compare("EXTERNAL", Qt::CaseInsensitive) == 0;
    return s;
}

struct BasicData {
    double hnoflo = 0, hdry = 0;
    QMap<QString, int> faces;  // by package label
    QList<int> layerTypes;
    QList<double> ibound;   // per layer (CONSTANT forms)
    QList<double> porosity;
};

inline BasicData readBasicData(const QString& path, int layerCount)
{
    BasicData b;
    const QList<QStringList> lines = valueLines(path);
    int i = 0;
    b.hnoflo = lines.value(i).value(0).toDouble();
    b.hdry = lines.value(i++).value(1).toDouble();
    const int faceCount = lines.value(i++).value(0).toInt();
    for (int f = 0; f < faceCount; ++f) {
        QStringList label = lines.value(i++);
        b.faces.insert(label.join(' ').toUpper(), lines.value(i++).value(0).toInt());
    }
    for (int k = 0; k < layerCount; ++k)
        b.layerTypes << lines.value(i).value(k).toInt();
    ++i;
    for (int k = 0; k < layerCount; ++k)
        b.ibound << constantOf(lines.value(i++));
    for (int k = 0; k < layerCount; ++k)
        b.porosity << constantOf(lines.value(i++));
    return b;
}

// A starting location: layer, row, column (one-based), local x, y, z and release time.
using Location = QList<double>;

inline QList<Location> readLocations(const QString& path)
{
    QList<Location> locations;
    const QList<QStringList> lines = valueLines(path);
    if (lines.value(0).value(0).toInt() != 1 || lines.value(1).value(0).toInt() != 1)
        return locations;
    const int count = lines.value(2).value(0).toInt();
    const int idOption = lines.value(2).value(1).toInt();
    for (int n = 0; n < count; ++n) {
        const QStringList values = lines.value(3 + n).mid(idOption == 1 ? 1 : 0);
        Location location;
        for (int v = 0; v < 7; ++v)
            location << values.value(v).toDouble();
        locations << location;
    }
    return locations;
}

}  // namespace mp7text
