#pragma once

#include "gui/widgets/ValueInputDialog.h"
#include "gui/model/NewModelDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// While it lives, answers the modal windows as a user would: the new-model dialog gets the
// typed grid size and Enter, a value dialog gets the typed value and Enter; every other box has
// its text recorded and is closed.
class ModalAnswers
{
public:
    ModalAnswers(QString columns, QString rows, QString value)
        : m_columns(std::move(columns)), m_rows(std::move(rows)), m_value(std::move(value))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(20);
    }
    QStringList texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    static void retype(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_answered)
            return;
        m_answered = modal;
        if (auto* dialog = qobject_cast<NewModelDialog*>(modal)) {
            dialog->tabWidget->setCurrentIndex(1);
            retype(dialog->sbNumberOfColumns, m_columns);
            retype(dialog->sbNumberOfRows, m_rows);
            QTest::keyClick(dialog->sbNumberOfRows, Qt::Key_Return);
        } else if (auto* dialog = qobject_cast<ValueInputDialog*>(modal)) {
            retype(dialog->le0, m_value);
            QTest::keyClick(dialog->le0, Qt::Key_Return);
        } else {
            m_texts << modal->property("text").toString();
            modal->close();
        }
        m_answered = nullptr;
    }

    QString m_columns, m_rows, m_value;
    QTimer m_timer;
    QStringList m_texts;
    QWidget* m_answered = nullptr;
};
