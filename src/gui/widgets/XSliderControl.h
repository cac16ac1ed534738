#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLCDNumber;
class QTableWidget;
class XSlider;

// An integer slider with a digital read-out in a table cell. Dragging updates the read-out and
// reports sliderMoved; the release of the mouse button commits the value to the table, and so
// does a step of the keyboard, the wheel or a click beside the handle once the slider took it.
class XSliderControl : public QWidget
{
    Q_OBJECT
public:
    XSliderControl(QTableWidget* table, int row, int column, int minimum, int maximum, int value);

    // Digits the read-out needs for values up to maximum.
    static int readOutDigits(int maximum);

    virtual void setValue(float value);
    virtual float value() const;

    QString m_Unused;
    QHBoxLayout* m_pLayout;
    QLCDNumber* m_pReadOut;
    int m_nMinimum;
    int m_nMaximum;
    int m_nValue;
    int m_nRow;
    int m_nColumn;
    XSlider* m_pSlider;

signals:
    void sliderMoved(int value);
    void valueChanged(int value);
    void cellChanged(int row, int column);

public slots:
    virtual void setEnabled(bool enabled);
    void sliderValueChanged(int value);
    void sliderReleased();

private:
    // A step the person made other than by dragging: committed once the slider took its value.
    void sliderStepped(int action);
    void commitStep();
    int m_committed = 0;
};
