#pragma once

#include "gui/widgets/XDialog.h"

class QPlainTextEdit;
class QPushButton;
class QObject;

// The console of an engine run: the engine's output as it comes, at most kMaximumBlocks
// paragraphs (the oldest go first), with Terminate (asks the owner to stop the run) and Close
// (hides the window, which the owner reuses for its next run).
class ModflowOutputDialog : public XDialog
{
    Q_OBJECT

public:
    static constexpr int kMaximumBlocks = 50000;

    // owner receives terminateRun() when Terminate is clicked; the geometry is kept under
    // settingsGroup of the settings file handed in.
    ModflowOutputDialog(QWidget* parent, const QString& settingsFile, QObject* owner, const QString& settingsGroup);

    QPlainTextEdit* textBox = nullptr;
    QPushButton* pbTerminate = nullptr;
    QPushButton* pbClose = nullptr;
    // The engine of the run on (-1 none, 0 MODFLOW ...); kept by the owner.
    int engineKind = -1;

    // Shows a run as running (Close off, Terminate on) or ended (the reverse).
    void setRunning(bool running);
    void appendLine(const QString& line);
};
