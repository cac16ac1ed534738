#include "formats/ParameterCluster.h"

#include "formats/ModflowInputReader.h"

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

// The zone list ends at the first field that is not an integer or is 0.
void ParameterCluster::readZoneNumbers(const QStringList& fields, int first)
{
    if (Zonarr == QLatin1String("ALL"))
        return;
    for (int i = first; i < fields.size(); ++i) {
        bool ok = false;
        const int zone = fields.at(i).toInt(&ok);
        if (!ok || zone == 0)
            break;
        IZ.append(zone);
    }
}
