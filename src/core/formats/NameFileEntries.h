#pragma once

#include <QString>
#include <QStringList>

class FolderEntries;
class ModflowInputReader;

// The entry lines of an engine name file (MODFLOW, MT3D, SEAWAT): a file type, a unit and a
// file name, separated by blanks or commas; further fields (a file status) are ignored.
namespace NameFileEntries {

// One entry line: type, unit and file name, each simplified, the type and file name lower-cased;
// the file name without double quotes and with "\" turned into "/".
struct Fields
{
    QString line;  // the simplified line
    QString type;
    QString unit;
    QString fileName;
    // The file name in its own letter case, as the engine opens it.
    QString writtenFileName;
    bool complete = false;  // the line has the three fields
};

// False for the lines a name file reader passes over (blank, "#" in the first column).
bool parseLine(const QString& raw, Fields& fields);

// The first `count` words after the file name, upper-cased, as MT3D reads an FTL entry's options
// (FREE, PRINT): fewer where the line has fewer.
QStringList optionWords(const Fields& fields, int count);

// The listed file below the folder: the name as written, else matched without regard to case;
// empty when there is none.
// `listed` lists each folder once for all the files of one reading of a name file.
QString locateListedFile(const QString& folder, const QString& fileName, FolderEntries& listed);

// The file name (in its own case, "\" turned into "/") the name file gives the unit, whether the
// file exists or not (an output of a run to come); empty when no line names the unit.
QString fileNameOfUnit(const QString& nameFile, int unit);

// What MODFLOW's and MT3D's name-file readers both stop on, refused at the line `reader` read
// last: a first entry other than LIST, a type the engine does not know, a negative unit, and an
// entry of fewer than three fields (its unit read as the engine reads it, else its file name
// missing).
[[noreturn]] void refuseFirstEntryOtherThanList(const ModflowInputReader& reader, const QString& type);
[[noreturn]] void refuseUnknownType(const ModflowInputReader& reader, const QString& type);
[[noreturn]] void refuseNegativeUnit(const ModflowInputReader& reader, int unit);
[[noreturn]] void refuseIncompleteEntry(const ModflowInputReader& reader, const QString& line);

}  // namespace NameFileEntries
