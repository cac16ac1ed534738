/*
 * Edits one MNW2 package's wells in a copied list, along with its output switches and observation
 * wells. The constructor copies the wells, builds the widgets, then puts a table model behind a
 * sorting proxy; shown rows and model rows can therefore differ, and an index that goes from one
 * to the other has to be mapped. Add, Delete and double-click go to the model. OK first has the
 * file names checked, then reads the model back into m_wells and writes the options to the
 * package, after which edit hands the wells to its caller.
 */
#include "gui/packages/mnw2/ModflowMNW2Dialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableDialogSteps.h"
#include "gui/widgets/XBaseTableProxyModel.h"
#include "gui/widgets/XTableView.h"
#include "gui/packages/mnw2/MNW2WellsModel.h"
#include "gui/packages/mnwi/MNWIObservationTable.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The button is made without a parent; the layout it is added to hands it to the window. Only pbOK
// is created with autoDefault on, so Enter leads to OK and not to Add or Delete.
QPushButton* dialogButton(const QString& text, const char* name, bool autoDefault)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(autoDefault);
    return button;
}

}  // namespace

// The order matters: m_wells is filled before buildWindow, because the observation table takes its
// copy of the wells there, and the widgets and the proxy exist before BuildTableModel uses them.
// Without a package the list is empty and the option widgets keep their initial values.
ModflowMNW2Dialog::ModflowMNW2Dialog(ZModflowMNW2Package* package, QWidget* parent, const QString& settingsFile)
    : XTableStateDialog(parent, kTableStateVersion, settingsFile),
      m_package(package)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowMNW2Dialog");
    if (package)
        m_wells = package->wells;
    buildWindow();
    m_proxy = new XBaseTableProxyModel(this);
    // The proxy sorts again when the data changes, so a row can move after an edit and a shown row
    // number must not be kept across one.
    m_proxy->setDynamicSortFilter(true);
    BuildTableModel();
    if (package) {
        leBYND->setText(package->BYNDFileName);
        leQSUM->setText(package->QSUMFileName);
        leWEL1->setText(package->WEL1FileName);
        cbBYND->setChecked(package->BYNDflag);
        cbQSUM->setChecked(package->QSUMflag);
        cbWEL1->setChecked(package->WEL1flag);
        cbConc->setChecked(package->includesConcInTransportModel());
        observationTable->setObservations(package->observations);
    }
    // Has to follow BuildTableModel: the header has no column to hide until the view has a model.
    tableView->setColumnHidden(MNW2WellsModel::GUIDColumn, true);
    connect(pbOK, &QPushButton::clicked, this, &ModflowMNW2Dialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowMNW2Dialog::CancelClicked);
    connect(pbAdd, &QPushButton::clicked, this, &ModflowMNW2Dialog::AddClicked);
    connect(pbDelete, &QPushButton::clicked, this, &ModflowMNW2Dialog::DeleteClicked);
    connect(tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { tableView->sortByColumn(column, tableView->horizontalHeader()->sortIndicatorOrder()); });
    connect(tableView, &QAbstractItemView::doubleClicked, this, &ModflowMNW2Dialog::TableDoubleClickedSlot);
    m_stateTable = tableView;
    restoreState();
}

bool ModflowMNW2Dialog::edit(ZModflowMNW2Package& package, ZModflowMNW2Package::EditRequest& request, QWidget* parent)
{
    // The dialog ends with this function, so the wells are copied out of it first. If it is not
    // accepted, request.wells stays as it was; if it is, OKClicked has already written the options
    // into the package.
    ModflowMNW2Dialog dialog(&package, parent, packageSettingsFile(&package));
    dialog.SelectWell(request.selected);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.wells = dialog.GetWells();
    return true;
}

ModflowMNW2Dialog::~ModflowMNW2Dialog()
{
    // This body runs before the base class deletes the child widgets, so the view still exists and
    // can be detached before the model beneath its proxy goes. Deleting a null m_wellsModel does
    // nothing.
    if (tableView)
        tableView->setModel(nullptr);
    delete m_wellsModel;
}

// Creates the widgets that the constructor fills and connects afterwards. m_wells must be set by
// then, since optionsTab leads on to the observation table.
void ModflowMNW2Dialog::buildWindow()
{
    setWindowTitle(QStringLiteral(" Multi-Node Well 2"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(1128, 656);
    tabWidget = new QTabWidget;
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tableView = new XTableView;
    tableView->setObjectName(QStringLiteral("tableView"));
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->verticalHeader()->setDefaultSectionSize(26);
    tableView->setSortingEnabled(true);
    auto* wellsTab = new QWidget;
    auto* wellsLayout = new QVBoxLayout(wellsTab);
    wellsLayout->addWidget(tableView);
    tabWidget->addTab(wellsTab, tr("Wells"));
    tabWidget->addTab(optionsTab(), tr("Options"));
    tabWidget->setCurrentIndex(0);

    pbAdd = dialogButton(tr("&Add"), "pbAdd", false);
    pbDelete = dialogButton(tr("&Delete"), "pbDelete", false);
    pbOK = dialogButton(tr("&OK"), "pbOK", true);
    pbCancel = dialogButton(tr("&Cancel"), "pbCancel", false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {pbAdd, pbDelete, pbOK, pbCancel})
        buttons->addWidget(button);
    auto* layout = new QGridLayout(this);
    layout->addWidget(tabWidget, 0, 0);
    layout->addLayout(buttons, 1, 0);
}

QWidget* ModflowMNW2Dialog::optionsTab()
{
    auto* tab = new QWidget;
    auto* group = new QGroupBox(tr("Multi-Node Well Information"));
    auto* grid = new QGridLayout(group);
    // Builds one row of check box, label and file name box. The last two parameters are references
    // to member pointers, so a call also sets the members the constructor and OKClicked use: row 0
    // sets cbWEL1 and leWEL1.
    const auto fileRow = [&](int row, const char* flag, const char* box, const char* label, const char* edit,
                             QCheckBox*& check, QLineEdit*& line) {
        check = new QCheckBox(QLatin1String(flag));
        check->setObjectName(QLatin1String(box));
        check->setMinimumWidth(120);
        auto* text = new QLabel(tr("File Name:"));
        text->setObjectName(QLatin1String(label));
        line = new QLineEdit;
        line->setObjectName(QLatin1String(edit));
        grid->addWidget(check, row, 0);
        grid->addWidget(text, row, 1);
        grid->addWidget(line, row, 2);
    };
    fileRow(0, "WEL1flag", "cbWEL1", "labelWEL1", "leWEL1", cbWEL1, leWEL1);
    fileRow(1, "QSUMflag", "cbQSUM", "labelQSUM", "leQSUM", cbQSUM, leQSUM);
    fileRow(2, "BYNDflag", "cbBYND", "labelBYND", "leBYND", cbBYND, leBYND);
    leWEL1->setToolTip(tr("Name of the WEL1 file for MODPATH"));
    leWEL1->setWhatsThis(leWEL1->toolTip());
    cbConc = new QCheckBox(tr("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    cbConc->setToolTip(tr("Check this box, if the concentration values should be used in the SSM package. "));
    cbConc->setWhatsThis(cbConc->toolTip());
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    // The stretch of 1 gives the spare height of the tab to the observation wells; the groups
    // above and below have none.
    layout->addWidget(observationGroup(), 1);
    layout->addWidget(cbConc);
    return tab;
}

QWidget* ModflowMNW2Dialog::observationGroup()
{
    auto* group = new QGroupBox(tr("Observation Wells (MNWI)"));
    group->setToolTip(tr("Wells whose flows and water level the engine writes each time step to a file of their own."));
    // The table copies the wells at this moment; its rows come later, when the constructor calls
    // setObservations.
    observationTable = new MNWIObservationTable(m_wells, group);
    observationTable->setObjectName(QStringLiteral("observationTable"));
    pbAddObservation = dialogButton(tr("Add Observation Well"), "pbAddObservation", false);
    pbRemoveObservation = dialogButton(tr("Remove Observation Well"), "pbRemoveObservation", false);
    connect(pbAddObservation, &QPushButton::clicked, observationTable, &MNWIObservationTable::addObservation);
    connect(pbRemoveObservation, &QPushButton::clicked, observationTable, &MNWIObservationTable::removeCurrentObservation);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pbAddObservation);
    buttons->addWidget(pbRemoveObservation);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(observationTable);
    layout->addLayout(buttons);
    return group;
}

// Replaces the model. The view is detached first so that it does not work on a model being
// deleted, and it stays without a model if the new one is not ready.
void ModflowMNW2Dialog::BuildTableModel()
{
    tableView->setModel(nullptr);
    delete m_wellsModel;
    m_wellsModel = new MNW2WellsModel(this, packageGridOf(m_package), m_package, m_wells, settingsFilePath());
    if (!m_wellsModel->m_bReady)
        return;
    m_proxy->setSourceModel(m_wellsModel);
    // The sort types belong to the columns of this model, so they are handed over with it, before
    // the view shows the proxy.
    m_proxy->m_SortTypes = m_wellsModel->m_SortTypes;
    tableView->setModel(m_proxy);
    TableDialogSteps::applyColumnWidths(tableView, *m_wellsModel);
    tableView->selectRow(0);
}

void ModflowMNW2Dialog::SelectWell(const QString& name)
{
    // The position in m_wells is taken as the model's row, which holds while the model is as built
    // from that list. The row to select comes from the proxy: a well at index 2 that sorts first
    // is selected as row 0.
    for (int i = 0; i < m_wells.size(); ++i)
        if (m_wells.at(i).WellID == name) {
            const QModelIndex shown = m_proxy->mapFromSource(m_wellsModel->index(i, MNW2WellsModel::WellIDColumn));
            if (shown.isValid())
                tableView->selectRow(shown.row());
            return;
        }
}

// The checks come first and a refusal leaves the dialog open; wells, flags and observation wells
// are taken over only after them. enterOutputFiles takes the WEL1, BYND and QSUM names in this
// order, which is not the order of the rows on the tab, and swapped strings would still compile.
void ModflowMNW2Dialog::OKClicked()
{
    // A name the project would not open with is refused here, with the reason; the dialog stays.
    if (m_package) {
        // Blanks around a name are no part of it: the name file's entry is a word.
        QString refused =
            m_package->enterOutputFiles(leWEL1->text().trimmed(), leBYND->text().trimmed(), leQSUM->text().trimmed());
        // The first reason found is the one shown. Rows without a file name are already left out
        // by observations(), so no empty name is tested here.
        for (const MNWIObservation& observation : observationTable->observations())
            if (refused.isEmpty())
                if (const QString problem = ZModflowMNW2Package::observationFileProblem(observation.fileName); !problem.isEmpty())
                    refused = QStringLiteral("The observation well's file \"%1\" is not taken: %2.").arg(observation.fileName, problem);
        if (!refused.isEmpty()) {
            showMessageBox(refused, this);
            return;
        }
    }
    // The rows are committed before the list is read back, and m_wells then holds what GetWells
    // returns to edit.
    m_wellsModel->CommitRows();
    m_wells = m_wellsModel->getData();
    if (m_package) {
        m_package->BYNDflag = cbBYND->isChecked();
        m_package->QSUMflag = cbQSUM->isChecked();
        m_package->WEL1flag = cbWEL1->isChecked();
        m_package->setIncludeConcInTransportModel(cbConc->isChecked());
        m_package->observations = observationTable->observations();
    }
    // The result is set before closed is emitted, so a receiver of the signal can already read it.
    saveState();
    done(QDialog::Accepted);
    emit closed(this);
}

// m_wells still holds the list the dialog opened with, since it is replaced only on OK. The table
// state is saved here too, so a changed layout outlasts a cancelled edit.
void ModflowMNW2Dialog::CancelClicked()
{
    saveState();
    done(QDialog::Rejected);
    emit closed(this);
}

void ModflowMNW2Dialog::AddClicked()
{
    m_wellsModel->AppendRow();
}

// The question is passed as a callback, which keeps the message box in this class. The rows that
// come back are used as rows of m_wellsModel, not as shown rows; an empty list removes nothing.
void ModflowMNW2Dialog::DeleteClicked()
{
    const QList<int> rows = TableDialogSteps::rowsToDelete(tableView, *m_proxy, [this](const QString& question) {
        return QMessageBox::question(this, QCoreApplication::applicationName(), question,
                                     QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    });
    if (rows.size() == 1)
        m_wellsModel->RemoveRow(rows.first());
    else if (!rows.isEmpty())
        m_wellsModel->RemoveRows(rows);
}

// The Delete key takes the same path as the button, with the same question callback.
void ModflowMNW2Dialog::keyPressed(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        DeleteClicked();
}

void ModflowMNW2Dialog::TableDoubleClickedSlot(const QModelIndex& index)
{
    // The index names a shown cell, while EditWell works on the model's rows: in a sorted table
    // shown row 0 may be model row 4. The column goes along because it decides which editor opens.
    const QModelIndex cell = m_proxy->mapToSource(index);
    if (!cell.isValid())
        return;
    m_wellsModel->EditWell(cell.row(), cell.column());
    // Repaints all visible cells, as an edit may change more than the cell that was clicked.
    tableView->viewport()->update();
}

