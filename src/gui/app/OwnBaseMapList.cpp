/*
 * Finds and reads the base-map list. read() reports the maps to the shared TileHostConsent before
 * returning them, a step that calling readBaseMapList() directly would leave out.
 */
#include "gui/app/OwnBaseMapList.h"

#include "core/maps/BaseMapListFile.h"
#include "core/maps/TileHostConsent.h"
#include "gui/app/GAppData.h"

#include <QFileInfo>

QString OwnBaseMapList::userPath()
{
    return GAppData::settingsFolder() + QStringLiteral("basemaps.txt");
}

QString OwnBaseMapList::path()
{
    return QFileInfo::exists(userPath()) ? userPath() : defaultBaseMapListPath();
}

QMap<QString, OSMData> OwnBaseMapList::read()
{
    const QMap<QString, OSMData> maps = readBaseMapList(path());
    TileHostConsent::shared().allowChosenMaps(maps);
    return maps;
}
