#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class ModflowFileModel;
class QTextStream;

// The tables of specified inflows that a stream file's data set 4f names (segment, NUMVAL,
// unit), read from their files as the engines read them: NUMVAL rows, each the next line whose
// first character is not "#" (a blank line or a missing value reads 0), its first two words
// the time and the inflow (a negative inflow reads 0; a word that is no number stops the
// engine), and not a row more. MODFLOW-NWT reads each table from the start of its file;
// MODFLOW-2005 reads a table on a unit another table read before from where that one stopped.
class SFR2TabFiles
{
public:
    using Rows = QList<QPair<double, double>>;  // (time, inflow)

    SFR2TabFiles(const ModflowFileModel& model, bool eachTableFromTheStart, QTextStream& log);
    ~SFR2TabFiles();
    SFR2TabFiles(const SFR2TabFiles&) = delete;
    SFR2TabFiles& operator=(const SFR2TabFiles&) = delete;

    // The file the name file binds to the unit; empty where it binds none.
    QString fileOfUnit(int unit) const;
    // The segment's `rows` rows from the file of `unit` (which fileOfUnit names); a row the engine
    // stops on, or the file's end before the last row, is refused (ModflowReadError) at its line.
    Rows read(int segment, int rows, int unit);
    // Closes the files; a file whose tables left lines of data unread says so in the log.
    void finish();

private:
    struct OpenFile;

    const ModflowFileModel& m_model;
    const bool m_eachTableFromTheStart;
    QTextStream& m_log;
    QMap<int, std::shared_ptr<OpenFile>> m_files;  // by unit
    QStringList m_paths;                           // of the files read, in their order
};
