/*
 * Builds the shared form in steps on one grid layout that it installs on the dialog. The
 * constructor fills rows 0 and 1, addProgress may take two more, and finish ends with a spacer and
 * the buttons, so finish has to come last. The widgets are created without a parent and pass to
 * the dialog once they are laid out.
 */
#include "gui/dialogs/PeriodChoiceForm.h"

#include "core/model/ZModflowPackage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QLabel* periodLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setMaximumWidth(500);
    label->setWordWrap(false);
    return label;
}

}  // namespace

PeriodChoiceForm::PeriodChoiceForm(QWidget* dialog, const QString& fromText)
{
    m_grid = new QGridLayout(dialog);
    fromPeriod = new QComboBox;
    fromPeriod->setMinimumWidth(100);
    fromPeriod->setMaxVisibleItems(40);
    fromPeriod->setObjectName(QStringLiteral("cbFromPeriod"));
    toPeriod = new QComboBox;
    toPeriod->setMaxVisibleItems(40);
    toPeriod->setObjectName(QStringLiteral("cbToPeriod"));
    m_grid->addWidget(periodLabel(fromText), 0, 0);
    m_grid->addWidget(fromPeriod, 0, 1);
    m_grid->addItem(new QSpacerItem(59, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    m_grid->addWidget(periodLabel(QStringLiteral("To Stress Period:")), 1, 0);
    m_grid->addWidget(toPeriod, 1, 1);
    m_grid->addItem(new QSpacerItem(59, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    // Both buttons stay outside the layout, and so without a parent, until finish adds them.
    ok = new QPushButton(QStringLiteral("&OK"));
    ok->setToolTip(QStringLiteral("Click to edit the data of the selected period"));
    ok->setWhatsThis(ok->toolTip());
    close = new QPushButton(QStringLiteral("&Close"));
}

void PeriodChoiceForm::addProgress()
{
    progressLabel = new QLabel(QStringLiteral("Progress"));
    progressBar = new QProgressBar;
    progressBar->setMaximumHeight(12);
    progressBar->setTextVisible(false);
    progressLabel->hide();
    progressBar->hide();
    // These take rows 2 and 3, which moves the spacer and buttons of finish from rows 2 and 3 to
    // rows 4 and 5.
    m_grid->addWidget(progressLabel, m_nextRow++, 0);
    m_grid->addWidget(progressBar, m_nextRow++, 0, 1, 3);
}

void PeriodChoiceForm::finish()
{
    m_grid->addItem(new QSpacerItem(20, 34, QSizePolicy::Minimum, QSizePolicy::Expanding), m_nextRow++, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    m_grid->addLayout(buttons, m_nextRow, 0, 1, 3);
}

void PeriodChoiceForm::fillPeriodsWithData(QComboBox* box, const ZModflowPackage& package)
{
    // The keys count from 0, so key 4 is listed as "5"; negative keys are left out. Items already
    // in the box stay.
    for (auto status = package.periodDataStatus().constBegin(); status != package.periodDataStatus().constEnd();
         ++status)
        if (status.key() >= 0 && status->ExistenceFlag == 1)
            box->addItem(QString::number(status.key() + 1));
}
