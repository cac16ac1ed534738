/*
 * Asks whether the project is saved before a model run and turns the answer into a stored option.
 * Both buttons end in accept or reject, and each passes its own option to setSaveOption before the
 * base class closes the dialog. The preferences are held by reference, so they must outlive the
 * dialog.
 */
#include "gui/tree/SaveProjectDialog.h"

#include "core/app/Preferences.h"
#include "gui/widgets/MessageFunctions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

namespace {

enum SaveOption { SaveAutomatically = 0, DoNotSave = 1, AskEachTime = 2 };

}  // namespace

SaveProjectDialog::SaveProjectDialog(QWidget* parent, Preferences& preferences, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_preferences(preferences)
{
    bool waitSet = setWaitCursor();
    setObjectName("SaveProjectDialog");
    setWindowTitle("Save Proejct");
    resize(402, 150);
    setFont(QFont("Segoe UI", 9));
    auto* grid = new QGridLayout(this);
    label = new QLabel("Save the project file before running the model?", this);
    label->setObjectName("label");
    grid->addWidget(label, 0, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    cbDoNotAsk = new QCheckBox("Make my selection as default. Do not ask again.", this);
    cbDoNotAsk->setObjectName("cbDoNotAsk");
    cbDoNotAsk->setToolTip("You can change this setting in Preferences");
    cbDoNotAsk->setWhatsThis("You can change this setting in Preferences");
    grid->addWidget(cbDoNotAsk, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbOK = new QPushButton("&Yes", this);
    pbOK->setObjectName("pbOK");
    pbCancel = new QPushButton("&No", this);
    pbCancel->setObjectName("pbCancel");
    pbCancel->setAutoDefault(false);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    grid->addLayout(buttons, 3, 0);

    // The group has to be named before restoreState, which runs on it.
    m_SettingsGroup = "Dialogs/SaveProjectDialog";
    XDialog::restoreState();
    connect(pbCancel, &QPushButton::clicked, this, &SaveProjectDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &SaveProjectDialog::accept);
    restoreWaitCursor(waitSet);
}

// Writes the option on either answer: ticked, Yes gives 0 and No gives 1; unticked, both give 2,
// so the question comes again.
void SaveProjectDialog::setSaveOption(int whenChecked)
{
    m_preferences.saveProjectFileOption = cbDoNotAsk->isChecked() ? whenChecked : AskEachTime;
}

void SaveProjectDialog::accept()
{
    setSaveOption(SaveAutomatically);
    XDialog::accept();
}

// Escape and the window's close button arrive here too, as in any QDialog, so with the box ticked
// they also store DoNotSave.
void SaveProjectDialog::reject()
{
    setSaveOption(DoNotSave);
    XDialog::reject();
}
