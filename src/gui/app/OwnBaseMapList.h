#pragma once

#include "core/values/OSMData.h"

#include <QMap>
#include <QString>

// The person's own list of base-map services: the per-user list file, the one read (the per-user
// file when it exists, else the program folder's), and its services, which are the person's to
// contact.
class OwnBaseMapList
{
public:
    static QString userPath();
    static QString path();
    static QMap<QString, OSMData> read();
};
