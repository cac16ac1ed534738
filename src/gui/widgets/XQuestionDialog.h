#pragma once

#include "gui/widgets/XDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

// A yes-or-no question with one option; the caller sets "message" and "checkBox" and reads the
// check box when the answer is yes.
class XQuestionDialog : public XDialog
{
    Q_OBJECT

public:
    // settingsFile: where the dialog keeps its place (see XDialog).
    XQuestionDialog(QWidget* parent, QString settingsFile);

    QLabel* message;
    QCheckBox* checkBox;
    QPushButton* pbYes;
    QPushButton* pbNo;
};
