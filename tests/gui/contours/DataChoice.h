/*
 * Answers the modal "Select Data" dialog for a test: a 20 ms timer waits for it to become the
 * active modal window, then picks the entry and clicks OK.
 */
#pragma once

#include "model/SelectResultContourItemDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

// Takes the entry of the given text in the "Select Data" choice.
class DataChoice
{
public:
    explicit DataChoice(QString choose) : m_choose(std::move(choose))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<SelectResultContourItemDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const int index = dialog->cbDataType->findText(m_choose);
            // An absent text cancels the dialog, which would otherwise keep its modal loop
            // waiting.
            if (index < 0) {
                dialog->reject();
                return;
            }
            dialog->cbDataType->setCurrentIndex(index);
            dialog->pbOK->click();
        });
        m_timer.start(20);
    }

private:
    QString m_choose;
    QTimer m_timer;
};
