#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

// While it lives, hands the next modal dialog of type Dialog that opens to `act`, once; `act`
// types and clicks in it like a person would.
template <class Dialog>
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(Dialog*)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || m_handled)
                return;
            m_handled = true;
            m_timer.stop();
            m_act(dialog);
        });
        m_timer.start(10);
    }
    bool handled() const { return m_handled; }

private:
    QTimer m_timer;
    std::function<void(Dialog*)> m_act;
    bool m_handled = false;
};

// The standard button of a dialog's button box (input and colour dialogs).
inline QPushButton* standardButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}
