/*
 * Declares a captioned spin box that reports value changes as they happen and, separately, the end
 * of an edit.
 */
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLabel;

// A caption above a double spin box.
class XLabledDoubleSpinBox : public QWidget
{
    Q_OBJECT
public:
    XLabledDoubleSpinBox(QWidget* parent, QString caption, double value, double minimum, double maximum);

    bool m_bUnused = false;
    QDoubleSpinBox* m_pSpinBox;
    QLabel* m_pLabel;

signals:
    void valueChanged(double value);
    void editingFinished();
};
