#pragma once

#include "gui/widgets/XDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A text and two labelled fields that take real numbers, with OK and Cancel.
class GenericTwoValuesDialog : public XDialog
{
    Q_OBJECT

public:
    GenericTwoValuesDialog(QWidget* parent, const QString& text, QString settingsFile);

    // The well package's question for the rates of the wells to remove: "Modify Pumping" over
    // the main window; false when cancelled. The question keeps its place in settingsFile.
    static bool askWellRateRange(QWidget* parent, double& first, double& second, const QString& settingsFile);

    QLabel* label = nullptr;
    QLabel* label0 = nullptr;
    QLineEdit* le0 = nullptr;
    QLabel* label1 = nullptr;
    QLineEdit* le1 = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
};
