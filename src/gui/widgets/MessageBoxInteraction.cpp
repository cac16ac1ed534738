/*
 * Answers the core's requests to the person with Qt message boxes, file dialogs, the status bar
 * and the wait cursor, over m_window. Answers and message box buttons are matched through
 * kButtons, in both directions. The file dialogs start in the folder LastFolder gives for
 * m_settingsFile and hand it the choice afterwards.
 */
#include "gui/widgets/MessageBoxInteraction.h"

#include "gui/app/LastFolder.h"
#include "gui/widgets/FrameCornerCheck.h"
#include "core/runs/EnginePaths.h"
#include "gui/widgets/ProgressTaskTexts.h"
#include "gui/widgets/TextFileWindow.h"

#include "gui/widgets/MessageFunctions.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QStatusBar>
#include <QMessageBox>

namespace {

// An answer missing here gets no button in either question method, so a new one needs its row.
const std::pair<UserInteraction::Answer, QMessageBox::StandardButton> kButtons[] = {
    {UserInteraction::Yes, QMessageBox::Yes},
    {UserInteraction::No, QMessageBox::No},
    {UserInteraction::Cancel, QMessageBox::Cancel},
    {UserInteraction::Ok, QMessageBox::Ok},
    {UserInteraction::Save, QMessageBox::Save},
    {UserInteraction::Discard, QMessageBox::Discard},
};

QMessageBox::StandardButton buttonOf(UserInteraction::Answer answer)
{
    for (const auto& [a, b] : kButtons)
        if (a == answer)
            return b;
    return QMessageBox::NoButton;
}

}  // namespace

void MessageBoxInteraction::message(const QString& text, Kind kind, const QString& title)
{
    if (kind == Kind::Information)
        showInformation(text, m_window, title);
    else
        showMessageBox(text, m_window, title);
}

// The answers argument is a set of bits: Yes | No puts up those two buttons. An empty title is
// replaced by the application's name.
UserInteraction::Answer MessageBoxInteraction::question(const QString& text, int answers, Answer defaultAnswer,
                                                        const QString& title)
{
    QMessageBox::StandardButtons buttons;
    for (const auto& [a, b] : kButtons)
        if (answers & a)
            buttons |= b;
    const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
    QMessageBox box(QMessageBox::Question, caption, text, buttons, m_window);
    box.setDefaultButton(buttonOf(defaultAnswer));
    // The check is a child of the box, so it cannot outlive this local object and needs no pointer
    // kept. Without a corner it leaves the place to the window manager and only brings the box
    // onto a screen.
    new FrameCornerCheck(&box, std::nullopt);
    box.exec();
    const QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    for (const auto& [a, b] : kButtons)
        if (b == chosen)
            return a;
    // Closing the box counts as Cancel where Cancel is offered, else as No.
    return (answers & Cancel) ? Cancel : No;
}

// Like question(), but with an explanatory second text and captions of the caller's own, keyed by
// answer; an answer without a caption keeps the standard one.
UserInteraction::Answer MessageBoxInteraction::questionWithCaptions(const QString& text, const QString& informativeText,
                                                                    int answers, Answer defaultAnswer,
                                                                    const QMap<int, QString>& captions)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text);
    box.setInformativeText(informativeText);
    for (const auto& [a, b] : kButtons) {
        if (!(answers & a))
            continue;
        QAbstractButton* button = box.addButton(b);
        if (captions.contains(a))
            button->setText(captions.value(a));
    }
    box.setDefaultButton(buttonOf(defaultAnswer));
    new FrameCornerCheck(&box, std::nullopt);
    // exec() returns the standard button's value whatever its caption, so renamed buttons still
    // map back through the table.
    const auto chosen = QMessageBox::StandardButton(box.exec());
    for (const auto& [a, b] : kButtons)
        if (b == chosen && (answers & a))
            return a;
    return (answers & Cancel) ? Cancel : No;
}

// The text is dropped when m_window is null or not a main window.
void MessageBoxInteraction::statusNote(const QString& text)
{
    if (auto* window = qobject_cast<QMainWindow*>(m_window))
        window->statusBar()->showMessage(text);
}

void MessageBoxInteraction::progressNote(const ProgressStep& step)
{
    statusNote(ProgressTaskTexts::step(step));
}

// Without engine paths the editor name passed on is empty.
bool MessageBoxInteraction::showTextFile(const QString& path)
{
    return TextFileWindow::showFile(path, m_engines ? m_engines->textEditor : QString(), m_window);
}

QString MessageBoxInteraction::openFileName(const QString& caption, const QString& filter)
{
    const QString chosen = QFileDialog::getOpenFileName(m_window, caption, LastFolder(m_settingsFile).path(), filter);
    LastFolder(m_settingsFile).remember(chosen);
    return chosen;
}

QStringList MessageBoxInteraction::openFileNames(const QString& caption, const QString& filter)
{
    const QStringList chosen = QFileDialog::getOpenFileNames(m_window, caption, LastFolder(m_settingsFile).path(), filter);
    // A cancelled dialog gives an empty list, on which first() must not be called. The files come
    // from one dialog, so the first stands for them all.
    if (!chosen.isEmpty())
        LastFolder(m_settingsFile).remember(chosen.first());
    return chosen;
}

QString MessageBoxInteraction::saveFileName(const QString& caption, const QString& filter)
{
    const QString chosen = QFileDialog::getSaveFileName(m_window, caption, LastFolder(m_settingsFile).path(), filter);
    LastFolder(m_settingsFile).remember(chosen);
    return chosen;
}

// Waits may nest: each keeps what setWaitCursor() returned, for its own endWait() to hand back.
void MessageBoxInteraction::beginWait()
{
    m_waits.append(setWaitCursor());
}

void MessageBoxInteraction::endWait()
{
    // An endWait() without an open wait does nothing.
    if (m_waits.isEmpty())
        return;
    // Last in, first out: with waits A and B begun in that order, the first endWait() takes B's
    // flag and the second A's.
    bool setByThisWait = m_waits.takeLast();
    restoreWaitCursor(setByThisWait);
}
