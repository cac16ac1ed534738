#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// What an engine's own files (its listing) warn of while the run still ends normally: a lake
// gone dry or dry ("..........LAKE  1 IS DRY.........."), dry sections of a lake's bottom, a
// boundary whose cell went dry or is inactive, a stage outside its steady-state limits, a
// solution that did not converge, an unsaturated-zone cell (or the package) set inactive. The lines are quoted after the normal end, so that "The run
// ended normally." does not hide them. The listing's routine lines are none of these ("    0
// LAKE CELLS ARE DRY.", "HEAD AT CELLS THAT CONVERT TO DRY=").
class EngineWarnings
{
public:
    // The most lines quoted of one file; the rest are counted.
    static constexpr int kQuotedLines = 6;
    // The most lines after a warning's header ("***WARNING***" alone) quoted with it.
    static constexpr int kFollowingLines = 4;

    static bool isWarningLine(const QString& words);

    // The file's warning lines, each distinct line once, under the file's name; a header that
    // names nothing is quoted with the lines that say what it warns of, up to a blank line.
    void takeReport(QIODevice& file, const QString& fileName);
    // A line of the run's console: one that opens with "ERROR" (GSFLOW's parameter reader goes on
    // after "ERROR: ... file is gsflow.potentialevapotranspiration; line number 4") is quoted
    // however the run ends.
    void takeConsoleLine(const QString& line);
    void clear()
    {
        m_files.clear();
        m_consoleErrors.clear();
        m_moreConsoleErrors = 0;
    }
    bool isEmpty() const { return m_files.isEmpty() && m_consoleErrors.isEmpty(); }
    // "The engine reported errors as it ran:" with the console's error lines, then "The engine
    // warned in "<file>":" and the lines, one a line, each file in the order taken; empty without
    // either.
    QString text() const;

private:
    struct FileWarnings {
        QString fileName;
        QStringList lines;
        int moreLines = 0;
    };
    QList<FileWarnings> m_files;
    QStringList m_consoleErrors;
    int m_moreConsoleErrors = 0;
};
