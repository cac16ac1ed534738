/*
 * Sets up a small dialog with one labelled combo box, created empty, and the buttons OK and
 * Cancel. The constructor builds the form, restores the saved state and only then connects the
 * buttons, all but the last under a wait cursor.
 */
#include "gui/widgets/SelectItemDialog.h"

#include "gui/widgets/MessageFunctions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

SelectItemDialog::SelectItemDialog(QWidget* parent, QString settingsFile) : XDialog(parent, std::move(settingsFile))
{
    // False when a caller already shows the wait cursor, which then stays after the restore below.
    bool cursorSet = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/SelectItemDialog");
    m_bInitialized = false;
    buildForm();
    setWindowTitle(tr("Select Data"));
    restoreState();
    m_bInitialized = true;
    restoreWaitCursor(cursorSet);
    // The buttons exist only once buildForm() has run.
    connect(pbOK, &QPushButton::clicked, this, &SelectItemDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &SelectItemDialog::reject);
}

SelectItemDialog::~SelectItemDialog() = default;

void SelectItemDialog::buildForm()
{
    setObjectName(QStringLiteral("SelectItemDialog"));
    // Blocks input to the parent windows only, not to the whole application.
    setWindowModality(Qt::WindowModal);
    resize(417, 168);
    const QFont font(QStringLiteral("Segoe UI"), 9);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    label = new QLabel(tr("Data Type:"), this);
    label->setObjectName(QStringLiteral("label"));
    cbDataType = new QComboBox(this);
    cbDataType->setObjectName(QStringLiteral("cbDataType"));
    cbDataType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cbDataType->setMaxVisibleItems(40);
    grid->addWidget(label, 0, 0);
    grid->addWidget(cbDataType, 0, 1);
    // Row 2 takes up spare height, keeping the combo box at the top and the buttons at the bottom.
    grid->addItem(new QSpacerItem(20, 39, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Pushes both buttons to the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    row->addWidget(pbOK);
    row->addWidget(pbCancel);
    grid->addLayout(row, 3, 0, 1, 2);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(cbDataType),
                            static_cast<QWidget*>(pbOK), static_cast<QWidget*>(pbCancel)})
        widget->setFont(font);
    setTabOrder(cbDataType, pbOK);
    setTabOrder(pbOK, pbCancel);
}
