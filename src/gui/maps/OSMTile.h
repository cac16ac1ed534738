#pragma once

#include <QString>

class ZOSM;
class vtkImageData;

// One tile being drawn: its column, row and zoom level, its rectangle in map coordinates and its
// pixels (owned).
class OSMTile
{
public:
    OSMTile(int x, int y, int z, const QString& key, ZOSM* layer);
    ~OSMTile();
    OSMTile(const OSMTile&) = delete;
    OSMTile& operator=(const OSMTile&) = delete;

    int x;
    int y;
    int z;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    ZOSM* layer;
    vtkImageData* image;
    QString key;
};
