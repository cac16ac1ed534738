/*
 * Puts the file commands' questions, messages and file choices to the user through modal Qt
 * dialogs parented to m_parent.
 */
#include "gui/shell/FileMenuPrompts.h"

#include "core/app/ApplicationInfo.h"
#include "gui/widgets/MessageFunctions.h"

#include <QFileDialog>

QMessageBox::StandardButton FileMenuPrompts::question(const QString& text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    const bool questionCursor = beginQuestionCursor();
    // The box blocks until it is answered, so the cursor change has to surround it, and the flag
    // from the first call goes back to the second.
    const auto answer =
        QMessageBox::question(m_parent, ApplicationInfo::applicationName(), text, buttons, defaultButton);
    endQuestionCursor(questionCursor);
    return answer;
}

void FileMenuPrompts::message(const QString& text)
{
    showMessageBox(text, m_parent);
}

void FileMenuPrompts::critical(const QString& text)
{
    const bool questionCursor = beginQuestionCursor();
    QMessageBox::critical(m_parent, ApplicationInfo::applicationName(), text, QMessageBox::Ok);
    endQuestionCursor(questionCursor);
}

QString FileMenuPrompts::openFileName(const QString& caption, const QString& folder,
                                      const QString& filter)
{
    // Cancelling returns a null QString and nothing else tells of it, so a caller has to test the
    // name before using it.
    return QFileDialog::getOpenFileName(m_parent, caption, folder, filter);
}

QString FileMenuPrompts::saveFileName(const QString& caption, const QString& proposed,
                                      const QString& filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, proposed, filter);
}
