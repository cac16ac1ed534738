/*
 * Shows the PEST settings in seven tabbed tables and writes them back on OK. The constructor
 * builds the widgets, registers the tables for layout storage, prepares the parameter list, fills
 * the tables and then restores the stored state. On OK the tables are stored into the shared
 * PestData, which is then written to the project; a refused equation or a failed write keeps the
 * dialog open. Cancel puts the parameter list back as it was at opening. Without a PestData the
 * tables are not filled and OK acts as a cancel.
 */
#include "gui/pest/PestDialog.h"

#include "gui/widgets/ComboBoxDelegate.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableWidget.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestSVDData.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>

#include <utility>

namespace {

QFont dialogFont()
{
    return QFont(QStringLiteral("Segoe UI"), 9);
}

// Wraps a table in a page of its own and adds that as a tab. The table moves from the dialog to
// the page, so it is shown, hidden and deleted with it.
QWidget* tablePage(QTabWidget* tabs, const QString& pageName, const QString& text, QTableWidget* table)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(pageName);
    auto* layout = new QGridLayout(page);
    table->setParent(page);
    layout->addWidget(table, 0, 0);
    tabs->addTab(page, text);
    return page;
}

// The name does more than identify the widget: the constructor stores the header layout under it,
// so a renamed table no longer finds its saved layout.
QTableWidget* namedTable(QTableWidget* table, const QString& name)
{
    table->setObjectName(name);
    return table;
}

}  // namespace

PestDialog::PestDialog(QWidget* parent, PestData* pest, ProjectSession* session, QString settingsFile)
    : XTableStateDialog(parent, kTableStateVersion, std::move(settingsFile)), m_session(session), m_pest(pest)
{
    m_SettingsGroup = QStringLiteral("Dialogs/PestDialog");
    // A named local lasts until the constructor returns and so spans the parameter search and the
    // filling of the tables; an unnamed temporary would end on this line.
    WaitScope wait;
    buildForm();
    // Each table's header layout is kept under the table's name.
    for (QTableWidget* table : {static_cast<QTableWidget*>(ParameterTable), ParameterGroupTable, PriorInformationTable,
                                RegularizationTable, SVDTable, LSQRTable, ControlDataTable})
        keepTableStateUnder(table, table->objectName());
    if (m_pest) {
        // Taken before the search below, so that Cancel also drops the parameters which that
        // search adds.
        m_parametersAtOpening = m_pest->parameters->parameters;
        if (m_pest->parameters->parameters.isEmpty())
            m_pest->parameters->SearchParameters();
        // Counted after the search, so newly found parameters are included.
        const int parameterCount = m_pest->parameters->parameters.size();
        // MAXSING is raised to at least the number of parameters and never lowered here: with 12
        // parameters, 5 becomes 12 and 20 stays 20.
        if (m_pest->svd->MAXSING < parameterCount)
            m_pest->svd->MAXSING = parameterCount;
        m_pest->modelFolderPath(true);
    }
    buildMoreActionsMenu();
    if (m_pest)
        FillTables();
    // Runs after the tables are registered by name and filled, so that a stored header layout is
    // applied to the finished tables.
    restoreState();
    connect(pbCancel, &QPushButton::clicked, this, &PestDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &PestDialog::accept);
    connect(ParameterTable, &XTableWidget::keyPressedSignal, this, &PestDialog::ParameterTableKeyPressed);
}

PestDialog::~PestDialog() = default;

void PestDialog::buildForm()
{
    setObjectName(QStringLiteral("PestDialog"));
    setWindowTitle(tr("PEST Settings"));
    // Window modality blocks the parent window chain, not every window of the application.
    setWindowModality(Qt::WindowModal);
    resize(1281, 967);
    setFont(dialogFont());
    auto* grid = new QGridLayout(this);

    auto* top = new QHBoxLayout();
    auto* modeLabel = new QLabel(tr("Operation Mode:"), this);
    cbMode = new QComboBox(this);
    cbMode->setObjectName(QStringLiteral("cbMode"));
    // Indexes run from 0 for Parameter Estimation to 3 for Regularization; inserting or reordering
    // entries shifts them.
    cbMode->addItems({tr("Parameter Estimation"), tr("Sensitivity Analysis"),
                      tr("Run Model with the Specified PARVAL1 Values "), tr("Regularization")});
    auto* solverLabel = new QLabel(tr("   Solver:"), this);
    cbSolver = new QComboBox(this);
    cbSolver->setObjectName(QStringLiteral("cbSolver"));
    cbSolver->addItems({tr("Default PEST Solver"), tr("SVD Mode 1"), tr("SVD Mode 2"), tr("LSQR")});
    // The casts give the list one element type, which a range-for over a braced list needs.
    for (QWidget* widget : {static_cast<QWidget*>(modeLabel), static_cast<QWidget*>(cbMode),
                            static_cast<QWidget*>(solverLabel), static_cast<QWidget*>(cbSolver)}) {
        widget->setFont(dialogFont());
        top->addWidget(widget);
    }
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(top, 0, 0);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setFont(dialogFont());
    // This table is an XTableWidget because the constructor connects its keyPressedSignal, which a
    // plain QTableWidget does not have.
    ParameterTable = new XTableWidget(this);
    ParameterTable->setObjectName(QStringLiteral("ParameterTable"));
    tablePage(tabs, QStringLiteral("ParametersTab"), tr("Parameters"), ParameterTable);
    ParameterGroupTable = namedTable(new QTableWidget(this), QStringLiteral("ParameterGroupTable"));
    tablePage(tabs, QStringLiteral("tab_2"), tr("Parameter Group"), ParameterGroupTable);
    PriorInformationTable = namedTable(new QTableWidget(this), QStringLiteral("PriorInformationTable"));
    tablePage(tabs, QStringLiteral("PriorTab"), tr("Prior Information"), PriorInformationTable);
    RegularizationTable = namedTable(new QTableWidget(this), QStringLiteral("RegularizationTable"));
    tablePage(tabs, QStringLiteral("RegularizationTab"), tr("Regularization"), RegularizationTable);
    SVDTable = namedTable(new QTableWidget(this), QStringLiteral("SVDTable"));
    tablePage(tabs, QStringLiteral("SVDTab"), tr("SVD"), SVDTable);
    LSQRTable = namedTable(new QTableWidget(this), QStringLiteral("LSQRTable"));
    tablePage(tabs, QStringLiteral("LSQRTab"), tr("LSQR"), LSQRTable);
    ControlDataTable = namedTable(new QTableWidget(this), QStringLiteral("ControlDataTable"));
    tablePage(tabs, QStringLiteral("ControlTab"), tr("Control Data"), ControlDataTable);
    tabs->setCurrentIndex(0);
    grid->addWidget(tabs, 1, 0);

    auto* buttons = new QHBoxLayout();
    // The expanding spacer takes up the free width and pushes the buttons to the right edge.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbMoreActions = new QPushButton(tr("&More Actions"), this);
    pbMoreActions->setObjectName(QStringLiteral("pbMoreActions"));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    // No default button: Return in a table edits the table and never closes the dialog.
    for (QPushButton* button : {pbMoreActions, pbOK, pbCancel}) {
        button->setFont(dialogFont());
        button->setDefault(false);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 2, 0);
}

void PestDialog::buildMoreActionsMenu()
{
    // The dialog is the menu's parent because QPushButton::setMenu does not take ownership.
    auto* menu = new XMenu(this);
    updateAction = menu->addAction(tr("Update"), this, &PestDialog::UpdateParametersSlot);
    updateAction->setToolTip(tr("Update PARVAL1 with the estimated \nparameter values"));
    deleteAction = menu->addAction(tr("Delete"), this, &PestDialog::DeleteParameterClicked);
    deleteAction->setToolTip(tr("Delete the selected parameter from \nthe Parameter table."));
    cleanUpAction = menu->addAction(tr("Clean Up"), this, &PestDialog::CleanUpSlot);
    cleanUpAction->setToolTip(tr("Delete unused parameters from the \nParameter table."));
    menu->addSeparator();
    searchAction = menu->addAction(tr("Search for Parameters"), this, &PestDialog::SearchParametersSlot);
    searchAction->setToolTip(tr("Search for estimable parameters and \nadd them to the Parameter table."));
    // A QMenu does not show the tool tips of its actions unless told to.
    menu->setToolTipsVisible(true);
    pbMoreActions->setMenu(menu);
}

// Stores the tables into m_pest one after another and closes only after the project has taken
// them. Each early return after a message leaves the dialog open, and the next OK runs all the
// stores again.
void PestDialog::accept()
{
    if (!m_pest) {
        // Calls the base directly, since without a PestData there is no parameter list to put
        // back.
        XTableStateDialog::reject();
        return;
    }
    StoreControlData();
    StoreParameters();
    StoreParameterGroups();
    // An equation the project would not open with is refused, with the reason: the dialog stays.
    if (const QString refused = StorePriorInformation(); !refused.isEmpty()) {
        UserInteraction::warning(refused);
        return;
    }
    StoreRegularizationData();
    StoreSVDData();
    StoreLSQRData();
    // Settings the project did not take would be lost at the next opening: the dialog stays.
    if (!m_pest->writeXML()) {
        UserInteraction::error(QStringLiteral("Error:\n%1").arg(
            QStringLiteral("The PEST settings could not be stored in the project database.")));
        return;
    }
    XTableStateDialog::accept();
}

// Undoes changes made to the parameter list while the dialog was open, including those kept by an
// OK that was then refused.
void PestDialog::reject()
{
    // The whole list is replaced, so additions, deletions and changed entries need no separate
    // undo.
    if (m_pest)
        m_pest->parameters->parameters = m_parametersAtOpening;
    XTableStateDialog::reject();
}

void PestDialog::closeEvent(QCloseEvent* event)
{
    // Saved before the base handles the event, so the layout is also kept when the window is
    // closed from its frame.
    saveState();
    XTableStateDialog::closeEvent(event);
}

// Formats a number with up to six significant digits, switching to an exponent for very large or
// small values: 0.5 gives 0.5, 1234567 gives 1.23457E+06. The text can therefore be less exact
// than the value.
QString PestDialog::numberText(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'G', 6);
}
