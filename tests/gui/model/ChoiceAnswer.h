#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Answers the "Select Data" choice: records its entries ("-" for a separator line) and takes
// the entry of the given text, or cancels when there is none.
class ChoiceAnswer
{
public:
    explicit ChoiceAnswer(QString choose) : m_choose(std::move(choose))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The result folder's choice or the parameter folder's: both name their list and
            // button alike.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QComboBox* box = dialog ? dialog->findChild<QComboBox*>("cbDataType") : nullptr;
            auto* ok = dialog ? dialog->findChild<QPushButton*>("pbOK") : nullptr;
            if (!box || !ok)
                return;
            title = dialog->windowTitle();
            entries.clear();
            for (int i = 0; i < box->count(); ++i)
                entries << (box->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator"
                                ? QStringLiteral("-")
                                : box->itemText(i));
            const int index = box->findText(m_choose);
            if (index < 0) {
                dialog->reject();
                return;
            }
            box->setCurrentIndex(index);
            ok->click();
        });
        m_timer.start(20);
    }
    QString title;
    QStringList entries;

private:
    QString m_choose;
    QTimer m_timer;
};
