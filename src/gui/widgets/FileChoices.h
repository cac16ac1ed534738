#pragma once

#include <QString>

// The file choices the interface offers for the model's exports and imports: each with its
// dialog title and filter. Empty when the person cancels.
class FileChoices
{
public:
    // A shapefile to write, its existing parts cleared (see clearShapefileParts); the interaction's
    // file dialog keeps its folder as the last one. Empty also when an existing part cannot be
    // replaced.
    static QString saveShapefile();
    // A report table to write.
    static QString saveReport(const QString& filter);
    // A well list to append (the WEL and MNW2 packages read the same layout).
    static QString openWellFile();
    // The input file of one transport package, by its file type ("ADV", "LKT", "SFT").
    static QString openTransportPackageFile(const QString& type);
};
