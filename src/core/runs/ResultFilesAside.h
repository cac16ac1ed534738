#pragma once

#include <QString>
#include <QStringList>

// The result files of an earlier run, set aside while a flow run goes (each moved to its name with
// ".previous" appended, in its folder), so that a run that writes no result of its own (it is
// refused, does not start, or fails before it writes one) leaves them as they were, and a run
// that writes results replaces them.
class ResultFilesAside
{
public:
    ResultFilesAside() = default;
    // Moves each file of the list that exists (or a link standing there) aside; what stood at an
    // aside name before goes first.
    explicit ResultFilesAside(const QStringList& paths);

    // Whether any file was set aside: results of an earlier run were there.
    bool any() const { return !m_moved.isEmpty(); }
    // The files set aside, in the list's order.
    const QStringList& setAside() const { return m_moved; }
    // Every file of the list, set aside or not.
    const QStringList& paths() const { return m_paths; }
    // Whether a file of the list holds anything: the run wrote a result of its own. An engine
    // that stops after opening its files leaves them empty.
    static bool anyWritten(const QStringList& paths);
    // The run's results replace the earlier ones: those set aside go.
    void drop();
    // The earlier results are put back at their names, what the run left there (empty files)
    // removed first; false when one could not be put back.
    bool putBack();
    // After a run that did not end well but wrote some of the files: each file of the list the run
    // wrote stays the run's (`written`, in the list's order) and its earlier version goes; every
    // other earlier file goes back, what the run left at its name (an empty file) removed first.
    // The paths put back are returned.
    QStringList putBackUnwritten(QStringList& written);

    static QString asideName(const QString& path) { return path + QStringLiteral(".previous"); }

private:
    QStringList m_paths;
    QStringList m_moved;
};
