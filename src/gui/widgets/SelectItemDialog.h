#pragma once

#include "gui/widgets/XDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

// Lets the user pick one entry from a list ("Data Type:"), for example the data type of a new
// contour map; the caller fills the combo box and reads its index or item data after acceptance.
class SelectItemDialog : public XDialog
{
    Q_OBJECT
public:
    // settingsFile: where the dialog keeps its place (see XDialog).
    SelectItemDialog(QWidget* parent, QString settingsFile);
    ~SelectItemDialog() override;

    QLabel* label;
    QComboBox* cbDataType;
    QPushButton* pbOK;
    QPushButton* pbCancel;

private:
    void buildForm();
};
