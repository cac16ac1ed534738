#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Which files an import may read. The person chooses a name file (or a package file): the regular
// files of its folder, each of one name and reached through no link, are read without a word.
// Every other file an import would read (one outside the folders chosen, a symbolic link, a file
// with other names besides, one reached through a linked folder) is read only once the person
// allowed it: one question names each such file and why, before any of them is read, and No
// reads none of them. The answers hold until the next import starts (reset).
//
// The model asks nothing by itself: the question goes to the person through UserInteraction,
// whose default answer, without an interface, is No. Without a chosen folder (a file read outside
// an import) nothing is asked and every file may be read.
class ImportReadConsent
{
public:
    // A new import: no folder chosen, no answer kept.
    void reset();
    // The person chose this file for the import: the files of its folder are theirs.
    void choose(const QString& chosenFile);
    bool hasChosenFolder() const { return !m_folders.isEmpty(); }
    const QStringList& chosenFolders() const { return m_folders; }

    // Why the file at `path` is asked about before it is read ("outside the folder ...", "a
    // symbolic link to ...", "one of 2 names of one file (hard links)"); empty for a regular file
    // of one name inside one of the chosen folders, reached through no link below it.
    QString reasonToAsk(const QString& path) const;
    static QString reasonToAsk(const QStringList& chosenFolders, const QString& path);

    // The files of `paths` that are to be asked about and were not answered yet, in their order,
    // each once.
    QStringList unanswered(const QStringList& paths) const;
    // Asks, in one question, about those of `paths` not answered yet that reasonToAsk names;
    // `subject` opens the question ("The name file /m/a.nam lists"). True when every one of
    // `paths` may be read; false when the person refused one now or before (nothing of the files
    // asked about may then be read).
    bool allow(const QStringList& paths, const QString& subject);
    // Whether the file may be read without asking: inside a chosen folder as reasonToAsk takes
    // it, or allowed before. Without a chosen folder, always.
    bool mayRead(const QString& path) const;
    // The question allow() asks about `files` (each with its reason).
    static QString questionFor(const QString& subject, const QStringList& files, const QStringList& reasons);
    // The refusal that follows a No: "<subject> files the person did not allow to be read: ...".
    static QString refusalFor(const QString& subject, const QStringList& files);

private:
    QStringList m_folders;
    QSet<QString> m_allowed;
    QSet<QString> m_refused;
};
