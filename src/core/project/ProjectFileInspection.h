#pragma once

#include "core/formats/GridCellLimit.h"
#include "core/project/ZProjectFile.h"

#include <QString>
#include <QStringList>

#include <optional>

class CppSQLite3DB;
class CppSQLite3Exception;

// Looks at a file about to be opened as a project, through a connection that only reads: the
// check never changes the file, whatever it turns out to be. It tells whether the file is a
// project at all, and what in a project is damaged: pages that SQLite's quick check finds broken,
// and stored object documents that do not decode.
class ProjectFileInspection
{
public:
    // A model's grid is weighed against the memory given (GridCellLimit), the machine's unless
    // said.
    explicit ProjectFileInspection(const QString& path, quint64 memoryBytes = GridCellLimit::physicalMemory());

    // The objects of the tree a project may hold (the rows of its object table): each becomes an
    // item with its map object and settings as the project opens, some half a megabyte and a share
    // of every drawing (a caption), so that 2,000 open within about a gigabyte.
    static constexpr qint64 kMostObjects = 2000;

    ZProjectFile::Format format() const { return m_format; }
    // Why a file of the Damaged format cannot be read, or a Refused one is not opened.
    const QString& unreadable() const { return m_unreadable; }
    // What is damaged in a project that can still be read, one finding per entry; empty when
    // nothing is.
    const QStringList& damage() const { return m_damage; }
    // The "Version Number" row of a project.
    const QString& version() const { return m_version; }
    // What a project that opens stores that the engines may not be given as it is, one finding per
    // kind ("it names files that Gravale may not write in a model's folder (the BYNODE file of
    // MNW1 \"../victim\" in the stored settings ... of model \"m1\": it is not one plain name)"):
    // the stored names and texts that their rules refuse (StoredFileNames). They refuse no
    // project: each build holds them to their rules again and writes nothing while one stands, and
    // a name that is not plain is not taken (its object keeps its own). Empty when there is none.
    const QStringList& heldValues() const { return m_held; }

private:
    void inspect(const QString& path, bool readOnly);
    void markUnreadable(const CppSQLite3Exception& failure);
    void readProject(CppSQLite3DB& database);
    void checkPages(CppSQLite3DB& database);
    // The objects whose documents do not decode: as the stored data's check found them where it
    // read every object's row (`found`), else read again.
    void checkObjectsDecode(CppSQLite3DB& database, const std::optional<QStringList>& found);
    // What a project from someone else may carry to reach outside its folder or change the file
    // as it is read; each finding is a reason to refuse it.
    QStringList schemaNotOurs(CppSQLite3DB& database) const;
    // Stored names that are not plain, and file names the rule of a file name refuses; stored
    // documents and rows that would inflate past what the program reads of them, and pictures
    // that declare more pixels than it decodes.
    struct StoredFindings
    {
        QStringList sizes;
        QStringList names;           // IDs not plain: they could lead out of the folder or look like others
        QStringList longNames;       // longer than a file system takes
        QStringList fileNames;
        QStringList texts;           // texts written into files that their rules refuse
        QStringList grids;           // models whose grids have more cells than a model may have
        quint64 documentBytes = 0;  // what the documents inflated to so far
        quint64 textBytes = 0;      // of which outside their pictures, of the documents inflated
        quint64 pictureBytes = 0;   // what their pictures would decode to
        QStringList pictures;       // each picture, as the refusal of their sum names it
    };
    // The refusals, the objects whose documents do not decode once every object's row was read,
    // and the stored names and texts the project opens with (heldValues).
    QStringList storedDataRefusals(CppSQLite3DB& database, std::optional<QStringList>& undecodableObjects,
                                   QStringList& held) const;
    // Why the project holds more objects than kMostObjects; empty when it does not.
    static QString objectsBeyondTheirCount(CppSQLite3DB& database);
    // Documents of the query's rows (name, data, model or ''): each inflated once, within its cap;
    // the names of those that do not decode go into `undecodable` where given.
    void checkDocuments(CppSQLite3DB& database, const char* sql, StoredFindings& found,
                        QStringList* undecodable = nullptr) const;
    void checkModelIds(CppSQLite3DB& database, const QByteArray& from, StoredFindings& found) const;
    void checkModelRows(CppSQLite3DB& database, const QByteArray& from, StoredFindings& found) const;
    // The names of the settings rows whose owners read file names from them (StoredFileNames).
    void checkStoredFileNames(CppSQLite3DB& database, const QByteArray& from, StoredFindings& found) const;

    quint64 m_memory = 0;
    ZProjectFile::Format m_format = ZProjectFile::Format::NotProject;
    QString m_unreadable;
    QStringList m_damage;
    QString m_version;
    QStringList m_held;
};
