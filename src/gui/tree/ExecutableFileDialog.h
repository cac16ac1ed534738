#pragma once

#include <QFileDialog>

// The file chooser of an engine's program: folders and the files the system would run, whatever
// their names (engines on this platform carry no suffix).
class ExecutableFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    ExecutableFileDialog(QWidget* parent, const QString& folder);

    // True for a folder or an executable file.
    static bool isListed(const QFileInfo& info);
};
