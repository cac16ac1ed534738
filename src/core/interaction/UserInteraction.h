#pragma once

#include "core/interaction/ProgressStep.h"

#include <QMap>
#include <QString>
#include <QStringList>

// How model code reaches the person at the keyboard: messages, questions, file choices and the
// wait cursor. The interface installs its implementation at start-up (message boxes and file
// dialogs); tests install their own to record messages and script answers. Without one,
// messages go to the log, questions take their default answer and no file is chosen.
class UserInteraction
{
public:
    enum class Kind { Information, Warning, Error };
    enum Answer { Yes = 0x1, No = 0x2, Cancel = 0x4, Ok = 0x8, Save = 0x10, Discard = 0x20 };

    UserInteraction() = default;
    UserInteraction(const UserInteraction&) = delete;
    UserInteraction& operator=(const UserInteraction&) = delete;
    virtual ~UserInteraction();

    // An empty title shows the application's name.
    virtual void message(const QString& text, Kind kind, const QString& title = QString());
    // `answers` is a combination of Answer values offered as buttons.
    virtual Answer question(const QString& text, int answers, Answer defaultAnswer, const QString& title = QString());
    // A question with an informative text below it, whose buttons may carry captions of their
    // own (by Answer; the others keep the standard ones), in a box without parent. Without an
    // interface of its own it is asked as question().
    virtual Answer questionWithCaptions(const QString& text, const QString& informativeText, int answers,
                                        Answer defaultAnswer, const QMap<int, QString>& captions);
    // A short note in the main window's status bar; logged without an interface.
    virtual void statusNote(const QString& text);
    // The step under way in the status bar, in the interface's words; no step clears it. Without
    // an interface nothing is shown.
    virtual void progressNote(const ProgressStep& step);
    // An existing file to read, or a file to write; empty when the person cancels.
    virtual QString openFileName(const QString& caption, const QString& filter);
    virtual QString saveFileName(const QString& caption, const QString& filter);
    // Any number of existing files to read; empty when the person cancels. Without an
    // interface of its own, the one file of openFileName.
    virtual QStringList openFileNames(const QString& caption, const QString& filter);
    virtual void beginWait();
    virtual void endWait();
    // Shows a text file (a log) to read: in the text editor, else in a window of the program's
    // own; false when neither could show it. Without an interface it is only logged.
    virtual bool showTextFile(const QString& path);

    // The installed interaction, or the log-only default.
    static UserInteraction& current();
    // Installs `interaction` (null: the default) and returns the previous one; the caller keeps
    // ownership.
    static UserInteraction* install(UserInteraction* interaction);

    static void error(const QString& text) { current().message(text, Kind::Error); }
    static void warning(const QString& text) { current().message(text, Kind::Warning); }
    static void information(const QString& text) { current().message(text, Kind::Information); }
    static bool askYesNo(const QString& text, Answer defaultAnswer = Yes)
    {
        return current().question(text, Yes | No, defaultAnswer) == Yes;
    }
};

// Shows the wait cursor for its lifetime.
class WaitScope
{
public:
    WaitScope() { UserInteraction::current().beginWait(); }
    ~WaitScope() { end(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

    // Restores the cursor before the scope ends (before a message, say).
    void end()
    {
        if (m_active)
            UserInteraction::current().endWait();
        m_active = false;
    }

private:
    bool m_active = true;
};
