#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

// The 59 point-symbol images of the program with their names ("circle1" ... "waterlevel",
// "myplaces") and index texts ("0" ... "58"). A symbol whose resource is missing keeps its place
// with a null image, so the three lists always line up.
class DBGetMappedListWithSymbol
{
public:
    DBGetMappedListWithSymbol();
    virtual ~DBGetMappedListWithSymbol() = default;

    static QStringList resourcePaths();

    QStringList names;
    QStringList indexes;
    QList<QImage> images;
};
