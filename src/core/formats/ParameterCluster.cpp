#include "core/formats/ParameterCluster.h"

#include "core/formats/ModflowInputReader.h"

QStringList ParameterCluster::splitFields(const QString& line)
{
    return ModflowInputReader::freeFields(line);
}

ParameterCluster::ParameterCluster(const QString& line, bool freeFormat)
{
    const QString upper = line.toUpper();
    if (freeFormat) {
        const QStringList fields = splitFields(upper);
        if (fields.size() <= 2)
            return;
        Layer = fields.at(0).toInt(&valid);
        Mltarr = fields.at(1);
        Zonarr = fields.at(2).simplified();
        readZoneNumbers(fields, 3);
        return;
    }
    Layer = upper.left(10).trimmed().toInt(&valid);
    Mltarr = upper.mid(10, 10).trimmed();
    Zonarr = upper.mid(20, 10).simplified();
    readZoneNumbers(splitFields(upper.mid(30)), 0);
}

QString ParameterCluster::zoneListProblem() const
{
    if (Zonarr == QLatin1String("ALL") || !IZ.isEmpty())
        return {};
    return QStringLiteral("the cluster of zone array %1 gives no zone number (the list ends at the first 0, at a word "
                          "that is not a whole number, or at the line's end); the engine stops: \"At least one zone "
                          "must be specified\"")
        .arg(Zonarr);
}

// The engine reads at most 10 zone numbers; its list ends at the first field that is not a
// whole number (its word reader gives 0 for it, unreported) or is 0.
void ParameterCluster::readZoneNumbers(const QStringList& fields, int first)
{
    constexpr int kMostZones = 10;
    if (Zonarr == QLatin1String("ALL"))
        return;
    for (int i = first; i < fields.size() && IZ.size() < kMostZones; ++i) {
        bool ok = false;
        const int zone = ModflowInputReader::isWholeNumberText(fields.at(i)) ? fields.at(i).toInt(&ok) : 0;
        if (!ok || zone == 0)
            break;
        IZ.append(zone);
    }
}
