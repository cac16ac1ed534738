#pragma once

#include "gui/widgets/XDialog.h"
#include "core/display/ClassificationParameters.h"

class QCheckBox;
class QComboBox;
class QDoubleValidator;
class QLineEdit;
class QPushButton;

// The number of classes, the range and the logarithmic option of a classification; OK writes
// them into its own copy, which the class editor reads back.
class ClassificationDialog : public XDialog
{
    Q_OBJECT

public:
    ClassificationDialog(const ClassificationParameters& parameters, QWidget* parent, QString settingsFile);

    ClassificationParameters parameters;

    QComboBox* cbClasses = nullptr;
    QLineEdit* leMinValue = nullptr;
    QLineEdit* leMaxValue = nullptr;
    QCheckBox* cbUseLogScale = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void languageChange();
    virtual void DefaultClicked();
    void accept() override;
    virtual void MinMaxChanged();

private:
    void buildForm();
    void showRange(int classes, double minimum, double maximum);

    QDoubleValidator* m_validator = nullptr;
};
