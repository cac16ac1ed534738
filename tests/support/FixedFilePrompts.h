/*
 * Lets a test run file commands without a dialog on screen and then read what the user would have
 * been told or asked; the derived class changes only the button given back and leaves the
 * recording to its base.
 */
#pragma once

#include "gui/shell/FileMenuPrompts.h"

#include <QStringList>

// File-command prompts for tests: every file dialog answers one path, every question No, and
// the messages and questions are kept.
class FixedFilePrompts : public FileMenuPrompts
{
public:
    explicit FixedFilePrompts(QString path) : m_path(std::move(path)) {}
    // The buttons offered and the preferred one are ignored, so the answer is No even to a
    // question that does not offer it.
    QMessageBox::StandardButton question(const QString& text, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        questions.append(text);
        return QMessageBox::No;
    }
    void message(const QString& text) override { messages.append(text); }
    // Errors share the list with plain messages, in call order, so a test tells them apart by text
    // alone.
    void critical(const QString& text) override { messages.append(text); }
    QString openFileName(const QString&, const QString&, const QString&) override { return m_path; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return m_path; }
    QStringList messages;
    QStringList questions;

private:
    QString m_path;
};

// The same, every question answered with one button.
class AnsweringPrompts : public FixedFilePrompts
{
public:
    AnsweringPrompts(const QString& path, QMessageBox::StandardButton answer) : FixedFilePrompts(path), m_answer(answer) {}
    QMessageBox::StandardButton question(const QString& text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton preferred) override
    {
        // Called only to record the text; its No is dropped, and without the call `questions`
        // would stay empty.
        FixedFilePrompts::question(text, buttons, preferred);
        return m_answer;
    }

private:
    QMessageBox::StandardButton m_answer;
};
