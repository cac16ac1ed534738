#include "core/maps/BaseMapListFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {
constexpr int kRequiredFields = 8;
constexpr int kFieldsWithComments = 9;
}  // namespace

QString defaultBaseMapListPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/basemaps.txt");
}

QMap<QString, OSMData> readBaseMapList(const QString& path)
{
    QMap<QString, OSMData> services;
    QFile file(path.isEmpty() ? defaultBaseMapListPath() : path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return services;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < kRequiredFields)
            continue;
        OSMData service;
        service.checkState = fields[0].toInt();
        service.name = fields[1];
        service.serverURL = fields[2];
        service.minZoomLevel = fields[3].toInt();
        service.maxZoomLevel = fields[4].toInt();
        service.layer = fields[5].toInt();
        service.opacity = fields[6].toInt();
        service.id = fields[7];
        if (fields.size() >= kFieldsWithComments)
            service.comments = fields[8];
        services.insert(service.id, service);
    }
    return services;
}

bool writeBaseMapList(const QString& path, const QStringList& commentLines,
                      const QList<OSMData>& services)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    for (const QString& comment : commentLines)
        out << comment << "\r\n";
    for (const OSMData& s : services) {
        const QStringList fields{QString::number(s.checkState), s.name, s.serverURL,
                                 QString::number(s.minZoomLevel), QString::number(s.maxZoomLevel),
                                 QString::number(s.layer), QString::number(s.opacity), s.id,
                                 s.comments};
        for (const QString& field : fields)
            out << field << '\t';
        out << "\r\n";
    }
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}
