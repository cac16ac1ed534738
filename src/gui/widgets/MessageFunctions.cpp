/*
 * Shows modal message boxes and manages the application's override cursor around long work. Both
 * public box functions end in one helper, which puts an arrow over a wait cursor while the box
 * runs and takes it off afterwards. The cursor functions push and pop Qt's stack of override
 * cursors, so each push needs exactly one pop. The bool they return tells the caller whether it
 * owes that pop.
 */
#include "gui/widgets/MessageFunctions.h"

#include "core/app/ApplicationInfo.h"
#include "gui/widgets/FrameCornerCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyle>
#include <QThread>

namespace {

void showBox(const QString& text, QWidget* parent, const QString& title, QMessageBox::Icon icon,
             QStyle::StandardPixmap pixmap, bool standardIcon, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton defaultButton)
{
    const QString boxTitle = !title.isEmpty() ? title : ApplicationInfo::applicationName();
    QWidget* boxParent = parent ? parent : QApplication::activeWindow();
    QMessageBox box(boxParent);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    box.setWindowTitle(boxTitle);
    box.setText(text);
    // Given no buttons, QMessageBox adds an OK button itself when it is shown.
    if (buttons != QMessageBox::NoButton)
        box.setStandardButtons(buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (standardIcon) {
        box.setIcon(icon);
    } else {
        QStyle* style = box.style();
        const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(style->standardIcon(pixmap, nullptr, &box).pixmap(size, size));
    }
    new FrameCornerCheck(&box, std::nullopt);
    // exec() blocks until the box closes, so the cursor must change before it and change back
    // after it.
    const bool questionCursor = beginQuestionCursor();
    box.exec();
    endQuestionCursor(questionCursor);
}

}  // namespace

void showMessageBox(const QString& text, QWidget* parent, const QString& title, bool standardIcon,
                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    showBox(text, parent, title, QMessageBox::Warning, QStyle::SP_MessageBoxWarning, standardIcon, buttons,
            defaultButton);
}

void showInformation(const QString& text, QWidget* parent, const QString& title, bool standardIcon)
{
    showBox(text, parent, title, QMessageBox::Information, QStyle::SP_MessageBoxInformation, standardIcon,
            QMessageBox::NoButton, QMessageBox::NoButton);
}

bool isWaitCursor()
{
    // Only the top of the override stack counts; the pointer is null when no override is set.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

bool beginQuestionCursor()
{
    // With a stack of [wait], this pushes to [wait, arrow], and the matching end call pops back to
    // [wait].
    if (!isWaitCursor())
        return false;
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    return true;
}

void endQuestionCursor(bool changed)
{
    if (changed)
        QApplication::restoreOverrideCursor();
}

bool setWaitCursor()
{
    // In nested use the outer call gets true and the inner one false, so the inner restore leaves
    // the cursor to the outer.
    if (isWaitCursor())
        return false;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    return true;
}

void restoreWaitCursor(bool& setByMe)
{
    if (!setByMe)
        return;
    // Clearing the flag after the pop makes a second call with it do nothing.
    QApplication::restoreOverrideCursor();
    setByMe = false;
}

// Pops one wait entry whoever pushed it; an arrow on top of it blocks the pop.
void restoreWaitCursorIfSet()
{
    if (isWaitCursor())
        QApplication::restoreOverrideCursor();
}

void waitMilliseconds(double milliseconds, bool blockEvents)
{
    QElapsedTimer clock;
    clock.start();
    // The clock is read between passes only, so a slow event handler lengthens the wait. Zero or a
    // negative time returns at once.
    while (double(clock.nsecsElapsed()) / 1e6 < milliseconds) {
        if (!blockEvents)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        else
            QThread::usleep(200);
    }
}
