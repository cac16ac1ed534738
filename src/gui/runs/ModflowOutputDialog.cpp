/*
 * Builds a read-only text window with two buttons and leaves the run itself to the owner. The
 * owner feeds it through appendLine and switches the buttons with setRunning; a click on Terminate
 * goes back to the owner as a slot call.
 */
#include "gui/runs/ModflowOutputDialog.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

ModflowOutputDialog::ModflowOutputDialog(QWidget* parent, const QString& settingsFile, QObject* owner,
                                         const QString& settingsGroup)
    : XDialog(parent, settingsFile)
{
    m_SettingsGroup = settingsGroup;
    setObjectName(QStringLiteral("ModflowOutputDialog"));
    setWindowTitle(tr("Modflow Output"));
    resize(686, 416);
    setSizeGripEnabled(true);
    const QFont font(QStringLiteral("Segoe UI"), 9);

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("textBox"));
    textBox->setFont(font);
    textBox->setReadOnly(true);
    textBox->setDocumentTitle(QString());
    // A positive limit also turns off the undo history. Once 50000 paragraphs are held, the next
    // one pushes out the first.
    textBox->setMaximumBlockCount(kMaximumBlocks);
    verticalLayout->addWidget(textBox);

    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addItem(new QSpacerItem(484, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbTerminate = new QPushButton(tr("&Terminate"), this);
    pbTerminate->setObjectName(QStringLiteral("pbTerminate"));
    pbTerminate->setFont(font);
    // Keeps Enter from ending a run by way of the dialog's default button.
    pbTerminate->setAutoDefault(false);
    pbClose = new QPushButton(tr("&Close"), this);
    pbClose->setObjectName(QStringLiteral("pbClose"));
    pbClose->setFont(font);
    pbClose->setAutoDefault(true);
    horizontalLayout_2->addWidget(pbTerminate);
    horizontalLayout_2->addWidget(pbClose);
    verticalLayout->addLayout(horizontalLayout_2);
    setTabOrder(textBox, pbClose);
    setTabOrder(pbClose, pbTerminate);

    connect(pbClose, &QPushButton::clicked, this, &ModflowOutputDialog::reject);
    // The slot is looked up by name at run time, so any QObject that declares terminateRun() as a
    // slot will do; without an owner the button does nothing.
    if (owner)
        connect(pbTerminate, SIGNAL(clicked()), owner, SLOT(terminateRun()));
    restoreState();
}

void ModflowOutputDialog::setRunning(bool running)
{
    pbClose->setEnabled(!running);
    pbTerminate->setEnabled(running);
}

void ModflowOutputDialog::appendLine(const QString& line)
{
    // Starts a new paragraph itself, so the line needs no trailing line break, and shows tags in
    // the text as they stand.
    textBox->appendPlainText(line);
}
