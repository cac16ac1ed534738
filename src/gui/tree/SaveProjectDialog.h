#pragma once

#include "gui/widgets/XDialog.h"

struct Preferences;
class QCheckBox;
class QLabel;
class QPushButton;

// The question a model run asks before it starts when the user wants to decide each time
// whether the project is saved first. Yes (Accepted) means save, No (Rejected) means do not;
// with "do not ask again" checked the answer becomes the standing save-before-run option of the
// preferences it is given.
class SaveProjectDialog : public XDialog
{
    Q_OBJECT

public:
    SaveProjectDialog(QWidget* parent, Preferences& preferences, QString settingsFile);

    QLabel* label = nullptr;
    QCheckBox* cbDoNotAsk = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void reject() override;

private:
    void setSaveOption(int whenChecked);

    Preferences& m_preferences;
};
