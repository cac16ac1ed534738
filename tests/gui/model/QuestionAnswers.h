/*
 * A 20 ms timer polls for the active modal message box, records its text and clicks the button
 * matching the next queued answer.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers every question box that opens with the button of the given text, in turn.
class QuestionAnswers
{
public:
    explicit QuestionAnswers(QStringList buttons) : m_buttons(std::move(buttons))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Once the answers run out, a box stays open and its text goes unrecorded.
            if (!box || m_buttons.isEmpty())
                return;
            questions << box->text();
            const QString wanted = m_buttons.takeFirst();
            // Matching is exact, mnemonic included: "Yes" does not press "&Yes".
            for (QAbstractButton* button : box->buttons())
                if (button->text() == wanted)
                    button->click();
        });
        m_timer.start(20);
    }
    QStringList questions;

private:
    QTimer m_timer;
    QStringList m_buttons;
};
