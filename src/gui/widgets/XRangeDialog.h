#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Edits a minimum and a maximum with a default pair and a logarithmic-scale option.
class XRangeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit XRangeDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QLineEdit* leMin;
    QLineEdit* leMax;
    QCheckBox* useLogScale;
    QPushButton* pb_Default;
    QPushButton* buttonOk;
    QPushButton* buttonCancel;

    double m_Min = 0;
    double m_Max = 0;
    double m_DefaultMin = 0;
    double m_DefaultMax = 0;

public slots:
    void accept() override;
    void setup();
    void defaultClicked();
    void MinMaxChanged(const QString& text);
    void languageChange();
};
