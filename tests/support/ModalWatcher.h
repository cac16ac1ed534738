#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace testsupport {

// While it lives, every modal box that opens (other than the one ignored) has its text and
// window title recorded and is closed at once, so code under test can show messages without a
// person.
class ModalWatcher
{
public:
    explicit ModalWatcher(QWidget* ignored = nullptr) : m_ignored(ignored)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != m_ignored) {
                m_texts << modal->property("text").toString();
                m_titles << modal->windowTitle();
                modal->close();
            }
        });
        m_timer.start(10);
    }

    void ignore(QWidget* widget) { m_ignored = widget; }
    QStringList texts() const { return m_texts; }
    QStringList titles() const { return m_titles; }
    void clear()
    {
        m_texts.clear();
        m_titles.clear();
    }

private:
    QTimer m_timer;
    QWidget* m_ignored;
    QStringList m_texts;
    QStringList m_titles;
};

}  // namespace testsupport
