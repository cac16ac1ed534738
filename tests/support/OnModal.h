#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

// Acts once on the first modal dialog of the type that shows. Building a dialog may run pending
// events before its own event loop starts, so the look is posted again until the dialog is up;
// each look runs before the timers of that pass (a ModalWatcher's among them). After five
// seconds without one the test fails and closes whatever modal window is open.
template <typename Dialog>
void onModal(std::function<void(Dialog&)> act, QElapsedTimer since = QElapsedTimer())
{
    if (!since.isValid())
        since.start();
    QTimer::singleShot(0, [act, since] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            act(*dialog);
        } else if (since.elapsed() < 5000) {
            onModal<Dialog>(act, since);
        } else {
            ADD_FAILURE() << "no modal dialog of the expected type";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
        }
    });
}

}  // namespace testsupport
