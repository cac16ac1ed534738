#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The open project as the program works on it: where its file is, whether its data changed since
// it was opened or saved (the change mark), what is to be deleted at the next save, what the
// program is doing with it, its active model and its coordinate system. The shell owns the one
// session of the project it has open; the items of the project are given it.
class ProjectSession : public QObject
{
    Q_OBJECT

public:
    ProjectSession() = default;

    // Whatever changes the project's data raises the mark, saving and opening lower it, and the
    // shell listens (window state, the save prompt on closing).
    bool isChanged() const { return m_changed; }
    void markChanged() { setChanged(true); }
    void setChanged(bool changed);
    // A change that work keeping the mark does not put back down: what a run brings (the levels
    // an "Auto" map fits to its results) is a change even where a redraw fits it.
    void markChangedForGood();
    // Work that puts the mark back as it found it (ProjectChangeKept) is under way. Such work
    // may let pending events run: what they change for good (the end of a run) waits for
    // changeMarkFree, or its mark would be put back down with the rest.
    bool keepsChangeMark() const { return m_markKeepers > 0; }
    void beginKeepingChangeMark() { ++m_markKeepers; }
    void endKeepingChangeMark(bool changed);

    // The folder of the project file and the file's name without folder and suffix.
    QString workingFolder() const;
    QString projectBaseName() const;

    QString projectPath;
    QString projectFileName = QStringLiteral("untitled");
    // Files and folders that go when the project is next saved.
    QStringList pendingFileDeletions;
    QStringList pendingFolderDeletions;
    bool busy = false;
    bool opening = false;
    // An opening under way is asked to end (the program is to end): it stops after the object it
    // is making, the rest of the project left unread.
    bool stopOpening = false;
    bool closing = false;
    bool modelRunning = false;
    QString activeModelId;
    int coordinateSystemId = 0;  // 0 geographic, 1 Cartesian
    // The project was written by a version older than 10.0.17: its models' times are rebuilt.
    bool legacyProject = false;

signals:
    // The change mark went up or down.
    void changedStateChanged(bool changed);
    // Something marked the project changed, whether the mark was up or not: what follows the
    // project's data (the marks of results of an earlier run) may look again.
    void changeMarked();
    // The last work that kept the change mark ended.
    void changeMarkFree();

private:
    bool m_changed = false;
    int m_markKeepers = 0;
    bool m_changedForGood = false;  // while work keeps the mark
};
