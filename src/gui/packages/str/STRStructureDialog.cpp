/*
 * Lets the user edit the segment connections in a table that shows a sorting proxy over a model
 * working on its own period data. Add and Delete change the model only. OK has the model turn its
 * cells back into segments, then copies the period data and the diversion switch into the package,
 * while Cancel just closes. Proxy and model rows can differ in order, so code that changes the
 * model has to use model row numbers.
 */
#include "gui/packages/str/STRStructureDialog.h"

#include "gui/widgets/TableDialogSteps.h"
#include "gui/widgets/XTableView.h"
#include "gui/packages/str/STRStructureModel.h"
#include "gui/packages/str/STRStructureProxyModel.h"
#include "core/packages/str/ZModflowSTRPackage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Stored without a table state version: version 0 reads the states stored so far.
STRStructureDialog::STRStructureDialog(QWidget* parent, ZModflowSTRPackage* package, const QString& settingsFile)
    : XTableStateDialog(parent, 0, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/StagePropertyDialog");
    m_package = package;
    // Without a package no widget, proxy or model is created and the pointers stay null, which is
    // why the slots test them before use.
    if (!m_package)
        return;
    // The order matters: createModel() uses the table view built here and returns early if the
    // proxy does not exist yet. Though virtual, it runs this class's version when called from the
    // constructor.
    buildForm();
    m_proxy = new STRStructureProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
    createModel();
    cbSimulateDiversion->setChecked(m_package->NDIV > 0);
    connect(tableView, &XTableView::keyPressedSignal, this, &STRStructureDialog::keyPressed);
    connect(pbAdd, &QPushButton::clicked, this, &STRStructureDialog::AddClicked);
    connect(pbDelete, &QPushButton::clicked, this, &STRStructureDialog::DeleteClicked);
    connect(pbOK, &QPushButton::clicked, this, &STRStructureDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &STRStructureDialog::CancelClicked);
    m_stateTable = tableView;
    // Comes last, once the model is attached and the default column widths are applied, so that
    // these do not overwrite a restored layout.
    restoreState();
}

STRStructureDialog::~STRStructureDialog()
{
    // The model is created without a QObject parent, so nothing else frees it. The proxy is a
    // child of the dialog and goes with it.
    delete m_model;
}

void STRStructureDialog::buildForm()
{
    setObjectName(QStringLiteral("StreamStructureDialog"));
    setWindowTitle(tr("Stream Structure"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    const QFont font(QStringLiteral("Segoe UI"), 9);

    cbSimulateDiversion = new QCheckBox(tr("Simulate Diversions from Segments"), this);
    cbSimulateDiversion->setObjectName(QStringLiteral("cbSimulateDiversion"));
    tableView = new XTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->horizontalHeader()->setHighlightSections(false);
    tableView->verticalHeader()->setHighlightSections(true);
    tableView->verticalHeader()->setFixedWidth(24);
    tableView->setSortingEnabled(true);

    pbAdd = new QPushButton(tr("&Add"), this);
    pbAdd->setObjectName(QStringLiteral("pbAdd"));
    pbDelete = new QPushButton(tr("&Delete"), this);
    pbDelete->setObjectName(QStringLiteral("pbDelete"));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {pbAdd, pbDelete, pbOK, pbCancel}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and pressing Enter
        // while editing the table could then trigger one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFont(font);
        buttons->addWidget(button);
    }
    cbSimulateDiversion->setFont(font);
    tableView->setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbSimulateDiversion);
    layout->addWidget(tableView);
    layout->addLayout(buttons);
    setTabOrder(cbSimulateDiversion, tableView);
    setTabOrder(tableView, pbAdd);
    setTabOrder(pbAdd, pbDelete);
    setTabOrder(pbDelete, pbOK);
    setTabOrder(pbOK, pbCancel);
    resize(732, 513);
}

// Can be called again: the old model is freed and a new one reads the package's current data,
// dropping edits not yet committed.
void STRStructureDialog::createModel()
{
    if (!m_package || !m_proxy)
        return;
    delete m_model;
    m_model = new STRStructureModel(m_package->m_PeriodData);
    m_proxy->setSourceModel(m_model);
    // The model fills its sort types while being constructed, so they can be copied at this point.
    m_proxy->m_SortTypes = m_model->m_SortTypes;
    tableView->setModel(m_proxy);
    TableDialogSteps::applyColumnWidths(tableView, *m_model);
    tableView->selectRow(0);
}

void STRStructureDialog::AddClicked()
{
    if (m_model)
        m_model->AddRow();
}

void STRStructureDialog::DeleteClicked()
{
    if (!m_model)
        return;
    const QList<int> rows = TableDialogSteps::rowsToDelete(tableView, *m_proxy,
                                                           [this](const QString& question) { return askYesNo(question); });
    // Goes from the last entry to the first, relying on ascending rows, so a removal does not
    // shift those still to come. With rows 1 and 3, removing 1 first would turn 3 into 2.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_model->RemoveRow(*row);
}

void STRStructureDialog::keyPressed(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Delete)
        DeleteClicked();
}

void STRStructureDialog::OKClicked()
{
    // CommitRows() has to run before periodData() is read, because cell edits reach the segments
    // only there.
    if (m_package && m_model && m_model->CommitRows()) {
        m_package->m_PeriodData = m_model->periodData();
        // Written as 1 or 0, whereas the constructor takes any positive value as switched on.
        m_package->NDIV = cbSimulateDiversion->isChecked() ? 1 : 0;
        m_package->setModifiedFlags();
    }
    XTableStateDialog::accept();
}

void STRStructureDialog::CancelClicked()
{
    XTableStateDialog::reject();
}

bool STRStructureDialog::askYesNo(const QString& text)
{
    // Any answer other than Yes, including closing the box, counts as no.
    return QMessageBox::question(this, QCoreApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}
