#pragma once

#include <QString>

// One tiled web base-map service.
class OSMData
{
public:
    OSMData();  // draws a new id
    OSMData(const OSMData&) = default;
    OSMData& operator=(const OSMData&) = default;
    virtual ~OSMData() = default;

    bool operator==(const OSMData& other) const;

    double reserved = 1.0;  // always 1.0; kept in the stream form only
    QString name;
    QString serverURL;  // pattern with the placeholders "[z]", "[x]" and "[y]"
    int minZoomLevel = 0;
    int maxZoomLevel = 18;
    int layer = 200;
    int opacity = 100;   // percent
    int checkState = 0;  // 0 off, 2 on
    QString comments;
    QString id;  // key of the service list and prefix of its cached tiles
};
