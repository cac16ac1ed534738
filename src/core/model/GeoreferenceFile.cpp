/*
 * Writes and reads the georeference text by line position: marker, version, method, azimuth with
 * origin, then the four corners. Reading takes the leading values of each line and ignores the
 * words after them, so the descriptions that compose adds do no harm. Both sides must keep the
 * same order of lines, since the corner names are not checked.
 */
#include "core/model/GeoreferenceFile.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList partsOf(QIODevice& device)
{
    // Commas, blanks and the line end all separate, and empty parts are dropped: "41.5, -93.2"
    // gives two parts.
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return QString::fromLatin1(device.readLine()).split(separators, Qt::SkipEmptyParts);
}

QString part(const QStringList& parts, int i)
{
    // A missing part becomes a null text, which marks the field as not given.
    return i < parts.size() ? parts[i] : QString();
}

void readCorner(QIODevice& device, GeoreferenceFile::Corner& corner)
{
    const QStringList parts = partsOf(device);
    corner.latitude = part(parts, 0);
    corner.longitude = part(parts, 1);
}

}  // namespace

QByteArray GeoreferenceFile::compose(const Fields& f, bool geographic)
{
    const QString axes = geographic ? "Lat Lng" : "Y, X";
    QString text = "#Georeference\r\n";
    text += geographic ? "1.0\r\n" : "2.0\r\n";
    text += QString::number(f.method) + "\r\n";
    // One arg call with all the texts fills the places in a single pass, so a typed "%2" is not
    // itself replaced.
    text += QString("%1 %2 %3 --Azimuth, %4\r\n")
                .arg(f.azimuth, f.origin.latitude, f.origin.longitude, geographic ? "Lat, Lng" : "Y, X");
    const struct {
        const Corner* corner;
        const char* name;
    } corners[] = {{&f.upperLeft, "Upper Left"}, {&f.upperRight, "Upper Right"},
                   {&f.lowerLeft, "Lower Left"}, {&f.lowerRight, "Lower Right"}};
    for (const auto& c : corners)
        text += QString("%1 %2 -- %3 of %4 Corner\r\n").arg(c.corner->latitude, c.corner->longitude, axes, c.name);
    return text.toLatin1();
}

bool GeoreferenceFile::read(QIODevice& device, Fields& fields)
{
    // Only a missing marker fails, with fields left untouched; a file that ends early still
    // returns true.
    if (!QString::fromLatin1(device.readLine()).contains("#Georeference", Qt::CaseInsensitive))
        return false;
    const QString kind = QString::fromLatin1(device.readLine()).simplified();
    fields.geographic = kind.startsWith(QLatin1String("1")) ? 1 : kind.startsWith(QLatin1String("2")) ? 0 : -1;
    // A missing or non-numeric method reads as 0.
    fields.method = part(partsOf(device), 0).toInt();
    const QStringList line4 = partsOf(device);
    fields.azimuth = part(line4, 0);
    fields.origin.latitude = part(line4, 1);
    fields.origin.longitude = part(line4, 2);
    readCorner(device, fields.upperLeft);
    readCorner(device, fields.upperRight);
    readCorner(device, fields.lowerLeft);
    readCorner(device, fields.lowerRight);
    return true;
}
