#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A GSFLOW (PRMS) control file as the engine reads it, for the checks made before a run on a
// folder's control file, which someone else may have written: every entry follows a "####" line
// with its name, the number of its values, their type code and the values, one a line.
namespace PrmsControlFile {

struct Entry {
    QString name;
    int type = 0;
    QStringList values;  // trimmed, unquoted
};

// The entries of the control file in the folder, in their order; none when it cannot be read.
QList<Entry> read(const QString& folder, const QString& controlFile);
// The first value of the entry of that name; empty without one.
QString firstValue(const QList<Entry>& entries, const QString& name);
// The names of files the entries may give the engine to read or write: every value of every
// entry, whatever its name and declared type (so that no entry names a file the checks do not
// see); module names and numbers among them name no file. An entry whose name ends in
// "BaseFileName" (nhruOutBaseFileName and the like) gives the start of the names of files the
// engine writes, as a pattern: "<base>*".
QStringList fileNames(const QList<Entry>& entries);

}  // namespace PrmsControlFile
