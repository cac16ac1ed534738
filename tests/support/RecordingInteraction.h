#pragma once

#include "core/interaction/UserInteraction.h"

#include <QList>
#include <QStringList>

namespace testsupport {

// Installed for its lifetime in place of the program's interaction: keeps every message, answers
// questions from a script (then with their default), and hands out scripted file names.
class RecordingInteraction : public UserInteraction
{
public:
    RecordingInteraction() { m_previous = UserInteraction::install(this); }
    ~RecordingInteraction() override { UserInteraction::install(m_previous); }

    void message(const QString& text, Kind kind, const QString& = QString()) override
    {
        messages << text;
        kinds << kind;
    }
    Answer question(const QString& text, int, Answer defaultAnswer, const QString& = QString()) override
    {
        questions << text;
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
    QString openFileName(const QString& caption, const QString& filter) override
    {
        fileDialogs << FileDialog{caption, filter};
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QString saveFileName(const QString& caption, const QString& filter) override
    {
        fileDialogs << FileDialog{caption, filter};
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    // Every scripted file name at once.
    QStringList openFileNames(const QString&, const QString&) override
    {
        const QStringList all = fileNames;
        fileNames.clear();
        return all;
    }
    // The steps the status bar was to name, an empty one clearing it.
    void progressNote(const ProgressStep& step) override { progressSteps << step; }
    // Text files the program asked to show, kept instead of opened.
    bool showTextFile(const QString& path) override
    {
        shownTextFiles << path;
        return true;
    }
    // The wait cursor stays the program's own.
    void beginWait() override
    {
        if (m_previous)
            m_previous->beginWait();
    }
    void endWait() override
    {
        if (m_previous)
            m_previous->endWait();
    }

    QStringList messages;
    QList<Kind> kinds;
    QStringList questions;
    QStringList shownTextFiles;
    QList<Answer> answers;
    QStringList fileNames;
    QList<ProgressStep> progressSteps;
    // The title and filter of each file dialog asked for (openFileName, saveFileName).
    struct FileDialog
    {
        QString caption;
        QString filter;
    };
    QList<FileDialog> fileDialogs;

private:
    UserInteraction* m_previous = nullptr;
};

}  // namespace testsupport
