#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;

// A caption above a combo box.
class XLabledComboBox : public QWidget
{
    Q_OBJECT
public:
    XLabledComboBox(QWidget* parent, QString caption, int currentIndex, QStringList items);

    // The items, the current index, a minimum width of 60 pixels and at most 40 visible items.
    static void setUpComboBox(QComboBox* combo, const QStringList& items, int currentIndex);

    QComboBox* m_pComboBox;
    QLabel* m_pLabel;

signals:
    void currentIndexChanged(int index);
    void currentIndexChanged(const QString& text);
};
