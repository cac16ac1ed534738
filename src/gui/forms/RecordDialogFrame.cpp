#include "gui/forms/RecordDialogFrame.h"

#include <QHBoxLayout>
#include <QPushButton>

RecordDialogFrame::RecordDialogFrame(QWidget* parent, bool cancelTakesEnter)
{
    pbOK = new QPushButton(QStringLiteral("&OK"), parent);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"), parent);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    if (!cancelTakesEnter)
        pbCancel->setAutoDefault(false);
}

QHBoxLayout* RecordDialogFrame::buttonRow(const QList<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    addButtons(row, buttons);
    return row;
}

void RecordDialogFrame::addButtons(QHBoxLayout* row, const QList<QPushButton*>& buttons)
{
    for (QPushButton* button : buttons)
        if (button)
            row->addWidget(button);
}
