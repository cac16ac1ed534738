/*
 * Builds the modal notes window: an editor above a row with the two buttons, which run the accept
 * and reject of XDialog. The dialog itself neither loads nor stores the text, so the caller must
 * fill the editor before exec() and read it before the dialog is destroyed.
 */
#include "gui/widgets/XNoteDialog.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

XNoteDialog::XNoteDialog(QWidget* parent, QString settingsFile) : XDialog(parent, std::move(settingsFile))
{
    setObjectName("XNoteDialog");
    resize(504, 369);
    setFont(QFont("Segoe UI", 9));
    setMouseTracking(true);
    setSizeGripEnabled(false);
    setModal(true);
    setWindowTitle(tr("Notes"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    text = new QPlainTextEdit(this);
    text->setObjectName("text");
    text->setFont(QFont("Segoe UI", 10));
    text->setFrameShape(QFrame::Box);
    text->setFrameShadow(QFrame::Plain);
    text->setPlaceholderText(tr("Type your notes here"));
    layout->addWidget(text);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName("hboxLayout");
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes the free width and keeps the buttons at the right edge.
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName("pbOK");
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName("pbCancel");
    for (QPushButton* button : {pbOK, pbCancel}) {
        button->setAutoDefault(true);
        button->setDefault(true);
        buttons->addWidget(button);
    }
    // Hands the row, created without a parent, over to the dialog's layout, which then owns it.
    layout->addLayout(buttons);

    connect(pbCancel, &QPushButton::clicked, this, &XDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &XDialog::accept);
    // Runs after resize(), so that a restored size is not overwritten by the default one.
    restoreState();
    m_bInitialized = true;
}
