#pragma once

#include <QString>
#include <QStringList>

// How an engine reads the line a stored name is written on, and so which files it makes of the
// name: a name the rule of a file name passes as a whole may be read in part, or be turned into
// another name, on its line. Each stored name that becomes a file name is declared with its
// reading (StoredFileNames), and the open check and the build check hold the name and every name
// the engine reads of it to the rule (ProjectPaths::fileNameProblem).
namespace EngineNameReading {

enum class Line {
    // The name as it stands: a file the program writes and names (a package's file, a template).
    Whole,
    // The file name of a name file's entry ("DATA  40 <name>"): a word that ends at a blank, a tab
    // or a comma.
    NameFileEntry,
    // An MNW1 FILE: record ("FILE:<name> BYNODE:518 ALLTIME"): up to the first blank.
    Mnw1FileRecord,
    // An MNW1 site label ("SITE:<label>"), which the engine makes the file "MNW1Output.<label>.txt".
    Mnw1SiteLabel,
    // The link file: the word after OUTPUT_FILE_NAME of the LMT6 file and the file name of the FTL
    // entry of the transport name file.
    TransportLink,
};

// The names of the files the engine makes of a stored name written on its line.
QStringList namesRead(Line line, const QString& stored);
// Why the stored name may not be written on its line, empty when it may: the rule of a file name
// for the stored name (a site label, which is written as a word of its own, aside), for every
// name the engine reads of it ("MODFLOW reads it as \"modelrun.bat\", a name ending at a blank
// there: it is a name of the program's own files"), and what the engine would read its line as.
QString problem(Line line, const QString& stored, const QString& ownName = QString());

}  // namespace EngineNameReading
