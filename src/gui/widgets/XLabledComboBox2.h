#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// A caption above a combo box with previous and next buttons. Stepping with the buttons is
// reported by indexChanged(), not by currentIndexChanged(int).
class XLabledComboBox2 : public QWidget
{
    Q_OBJECT
public:
    XLabledComboBox2(QWidget* parent, QString caption, int currentIndex, QStringList items,
                     QPixmap previousIcon, QPixmap nextIcon);

    QComboBox* m_pComboBox;
    QLabel* m_pLabel;
    QPushButton* m_pNextButton;
    QPushButton* m_pPreviousButton;

signals:
    void indexChanged();
    void currentIndexChanged(int index);
    void currentIndexChanged(const QString& text);

public slots:
    void nextClicked();
    void previousClicked();

private:
    void stepTo(int index);
    void connectIndexSignal();
    void disconnectIndexSignal();
};
