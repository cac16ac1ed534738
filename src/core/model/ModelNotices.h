#pragma once

#include <QObject>
#include <QString>

class ZModflowPackage;

// What the model's packages and parts say of their work, for whatever shows the model: its tree
// item listens and shows the changed data again (the property table, the grid view, the contour
// maps of an array, the run dialog's steps). With nobody listening the model works the same and
// nothing is shown.
class ModelNotices : public QObject
{
    Q_OBJECT

public:
    ModelNotices() = default;

signals:
    // Values of a cell changed (a 3-D index; -1 the current cell): its data is shown again.
    void cellDataChanged(int cellIndex);
    // The stored values of an array (by its key) changed: the maps drawn from it draw it again.
    void arrayChanged(const QString& arrayKey);
    // Values the grid is drawn with changed (an elevation applied, an edit finished): the grid is
    // drawn again and its cursor with it.
    void gridChanged();
    // A package loaded its data for an edit: the grid cursor is drawn again over it.
    void editDataLoaded();
    // The grid was refined: what was drawn of the results of the old grid (heads, flow vectors,
    // path lines, parameter contours) no longer fits and goes.
    void gridRefined();
    // A package's input file is about to be written, or was written, by a build; its data check
    // is about to start; a data check of the model ended, completed or cancelled.
    void inputFileWriteStarting(ZModflowPackage* package);
    void inputFileWritten(ZModflowPackage* package);
    void dataCheckStarting(ZModflowPackage* package);
    void dataCheckEnded();
};
