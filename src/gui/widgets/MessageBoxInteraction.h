#pragma once

#include "core/interaction/UserInteraction.h"

#include <QList>
#include <QPointer>
#include <QWidget>

struct EnginePaths;

// The program's way of telling and asking the person: message boxes over the main window, file
// dialogs and the wait cursor. Installed at start-up by InterfaceServices; the main window
// gives it itself (until then, and without one, the boxes stand on their own) and the engine
// programs, whose text editor shows a text file (none: the program's own window shows it).
class MessageBoxInteraction : public UserInteraction
{
public:
    void setEngines(const EnginePaths* engines) { m_engines = engines; }
    const EnginePaths* engines() const { return m_engines; }
    void setWindow(QWidget* window) { m_window = window; }
    QWidget* window() const { return m_window; }
    // The settings file whose last folder the file dialogs start in and keep (none: they start in
    // the default and keep nothing).
    void setSettingsFile(const QString& settingsFile) { m_settingsFile = settingsFile; }

    void message(const QString& text, Kind kind, const QString& title = QString()) override;
    Answer question(const QString& text, int answers, Answer defaultAnswer, const QString& title = QString()) override;
    Answer questionWithCaptions(const QString& text, const QString& informativeText, int answers,
                                Answer defaultAnswer, const QMap<int, QString>& captions) override;
    void statusNote(const QString& text) override;
    void progressNote(const ProgressStep& step) override;
    QString openFileName(const QString& caption, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& filter) override;
    QStringList openFileNames(const QString& caption, const QString& filter) override;
    void beginWait() override;
    void endWait() override;
    bool showTextFile(const QString& path) override;

private:
    const EnginePaths* m_engines = nullptr;
    QPointer<QWidget> m_window;
    QString m_settingsFile;
    // For each open wait, whether it set the cursor (an outer one may have set it already).
    QList<bool> m_waits;
};
