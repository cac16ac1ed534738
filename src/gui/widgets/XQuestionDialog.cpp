/*
 * Builds the question window in its constructor and leaves the wording to the caller, who reaches
 * the widgets through the public pointers. Yes and No end the dialog through XDialog's accept and
 * reject, so the answer is the dialog's result and the check box keeps its state for reading
 * afterwards.
 */
#include "gui/widgets/XQuestionDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

XQuestionDialog::XQuestionDialog(QWidget* parent, QString settingsFile) : XDialog(parent, std::move(settingsFile))
{
    setObjectName("XQuestionDialog");
    resize(508, 223);
    setFont(QFont("Segoe UI", 9));
    setMouseTracking(true);
    setSizeGripEnabled(false);
    setModal(true);
    setWindowTitle(tr("Question"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    // A placeholder, as is the check box text below; the caller replaces both before showing the
    // dialog.
    message = new QLabel(tr("textLabel1"), this);
    message->setObjectName("message");
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setWordWrap(true);
    layout->addWidget(message);
    layout->addItem(new QSpacerItem(20, 121, QSizePolicy::Minimum, QSizePolicy::Expanding));
    checkBox = new QCheckBox(tr("checkbox "), this);
    checkBox->setObjectName("checkBox");
    layout->addWidget(checkBox);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName("hboxLayout");
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbYes = new QPushButton(tr("&Yes"), this);
    pbYes->setObjectName("pbYes");
    pbNo = new QPushButton(tr("&No"), this);
    pbNo->setObjectName("pbNo");
    // QPushButton turns autoDefault on inside a dialog; with it off for both, Enter does not
    // answer a question by accident.
    for (QPushButton* button : {pbYes, pbNo}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    setTabOrder(pbYes, pbNo);
    setTabOrder(pbNo, checkBox);

    connect(pbYes, &QPushButton::clicked, this, &XDialog::accept);
    connect(pbNo, &QPushButton::clicked, this, &XDialog::reject);
    m_bInitialized = true;
}
