#pragma once

#include "core/formats/EngineNameReading.h"

#include <QList>
#include <QString>
#include <QStringList>

// The names of the files one build writes, or tells an engine to write or read, gathered before
// anything is written and held to the one rule of a file name (ProjectPaths::fileNameProblem) in
// one place. A build gives it its name file's whole text, so that every entry counts, whatever
// package wrote it, and every name a project stores that the build turns into a file's name (a
// lake's table, a well's output, a template): a name a package might add to the name file without
// giving it here is still held to the rule as the name of its own file, and the written files
// themselves are made only inside the model folder (FolderHandle::Inside).
class WrittenFileNames
{
public:
    // A name the project stores (what names it: "the BYNODE file of MNW1"); ownName is the name
    // the program itself gives that file, where it gives one (a package's file, its template, the
    // transport link file), so that the stored name may be that.
    // `reading` is how the engine reads the line the name is written on: every name it reads of it
    // is held to the rule too.
    void add(const QString& name, const QString& what, const QString& ownName = QString(),
             EngineNameReading::Line reading = EngineNameReading::Line::Whole);
    // The name file's own name and every file its text's entries name, each its own file's name.
    // An entry in a folder of the program's own ("tabfiles/...") names that folder and a plain
    // name in it.
    void addNameFile(const QString& nameFileName, const QString& text);

    // Why the build may not write them, one line each ("the BYNODE file of MNW1 \"../victim\": it
    // is not one plain name"); two entries of the name file that name one file count too. Empty
    // when every name may be written.
    QStringList problems() const;
    // The build's refusal that names the problems, for its log and the person.
    static QString refusal(const QStringList& problems);

private:
    // A stored name, an entry of the name file, or the name file itself (the program's).
    enum class Kind { Stored, Entry, Own };
    struct Name {
        QString name;
        QString what;
        QString ownName;
        Kind kind = Kind::Stored;
        EngineNameReading::Line reading = EngineNameReading::Line::Whole;
    };
    QString problemOf(const Name& name) const;
    QList<Name> m_names;
};
