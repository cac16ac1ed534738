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

    static bool isWarningLine(const QString& words);

    // The file's warning lines, each distinct line once, under the file's name.
    void takeReport(QIODevice& file, const QString& fileName);
    void clear() { m_files.clear(); }
    bool isEmpty() const { return m_files.isEmpty(); }
    // "The engine warned in "<file>":" and the lines, one a line, each file in the order taken;
    // empty without warnings.
    QString text() const;

private:
    struct FileWarnings {
        QString fileName;
        QStringList lines;
        int moreLines = 0;
    };
    QList<FileWarnings> m_files;
};
