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

    QComboBox* m_pComboBox;
    QLabel* m_pLabel;

signals:
    void currentIndexChanged(int index);
    void currentIndexChanged(const QString& text);
};
