/*
 * Edits a time series in a sortable table that can be loaded from and saved to a file. The view
 * shows m_Proxy, which stands before m_Model, so a row can have different numbers in the view and
 * in the model and must be mapped between them. UpdateTableModel builds a new model from m_Series
 * at the start, after a load and after clearing. OK and Save both go through
 * updateDataOrShowIncompleteRow before they take the data from the model.
 */
#include "gui/dialogs/TimeSeriesDialog.h"

#include "gui/app/LastFolder.h"
#include "core/storage/ProjectFileAccess.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableDialogSteps.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableView.h"
#include "gui/dialogs/TimeSeriesModel.h"
#include "gui/dialogs/TimeSeriesProxyModel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include <utility>

TimeSeriesDialog::TimeSeriesDialog(QWidget* parent, const TimeSeries& series, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_Series(series)
{
    m_SettingsGroup = QStringLiteral("Dialogs/TimeSeriesDialog");
    setupForm();
    buildMoreActionsMenu();
    // The proxy must exist before UpdateTableModel, which attaches the model to it. With dynamic
    // sorting the proxy sorts again when the model's data change, so an edited row can move in the
    // view.
    m_Proxy = new TimeSeriesProxyModel(this);
    m_Proxy->setDynamicSortFilter(true);
    UpdateTableModel();
    connect(pbOK, &QPushButton::clicked, this, &TimeSeriesDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &TimeSeriesDialog::CancelClicked);
    connect(pbAdd, &QPushButton::clicked, this, &TimeSeriesDialog::AddClicked);
    connect(pbDelete, &QPushButton::clicked, this, &TimeSeriesDialog::DeleteClicked);
    connect(tableView, &XTableView::keyPressedSignal, this, &TimeSeriesDialog::keyPressed);
    restoreState();
}

TimeSeriesDialog::~TimeSeriesDialog()
{
    // The model is created without a parent, so it has to be deleted here. The proxy is a child of
    // the dialog and goes with it.
    delete m_Model;
}

void TimeSeriesDialog::setupForm()
{
    setObjectName(QStringLiteral("TimeSeriesDialog"));
    setWindowTitle(tr("Time Series"));
    const QFont font(QStringLiteral("Segoe UI"), 9);

    tableView = new XTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView->verticalHeader()->setDefaultSectionSize(24);
    tableView->setSortingEnabled(true);

    auto makeButton = [this](const QString& name, const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        return button;
    };
    pbMoreActions = makeButton(QStringLiteral("pbMoreActions"), tr("&More Actions"));
    pbAdd = makeButton(QStringLiteral("pbAdd"), tr("&Add"));
    pbDelete = makeButton(QStringLiteral("pbDelete"), tr("&Delete"));
    pbOK = makeButton(QStringLiteral("pbOK"), tr("&OK"));
    pbCancel = makeButton(QStringLiteral("pbCancel"), tr("&Cancel"));
    // The element type is spelled out because the table view and the buttons are pointers to
    // different classes, from which no common type can be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{tableView, pbMoreActions, pbAdd, pbDelete, pbOK, pbCancel})
        widget->setFont(font);
    pbOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pbMoreActions);
    buttons->addStretch();
    buttons->addWidget(pbAdd);
    buttons->addWidget(pbDelete);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tableView);
    layout->addLayout(buttons);
    setTabOrder(tableView, pbAdd);
    setTabOrder(pbAdd, pbDelete);
    setTabOrder(pbDelete, pbOK);
    setTabOrder(pbOK, pbCancel);
    resize(320, 400);
}

void TimeSeriesDialog::buildMoreActionsMenu()
{
    moreActionsMenu = new XMenu(this);
    // The slots take no parameter; Qt drops the checked flag that triggered carries.
    auto addAction = [this](const QString& text, const QString& tip, void (TimeSeriesDialog::*slot)()) {
        QAction* action = moreActionsMenu->addAction(text);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, slot);
    };
    addAction(tr("Load..."), tr("Import table from a time series file."), &TimeSeriesDialog::loadClicked);
    addAction(tr("Save..."), tr("Save table to a time series file."), &TimeSeriesDialog::saveClicked);
    moreActionsMenu->addSeparator();
    addAction(tr("Clear Table"), tr("Delete all rows of the table."), &TimeSeriesDialog::clearClicked);
    // setMenu does not take ownership; the menu belongs to the dialog as its child. The button
    // opens the menu by itself, so its clicked signal needs no connection.
    pbMoreActions->setMenu(moreActionsMenu);
}

void TimeSeriesDialog::UpdateTableModel()
{
    // The proxy may still have the old model as its source here. Qt's proxy models let go of a
    // source that is destroyed, so no dangling pointer remains until the new one is set.
    delete m_Model;
    m_Model = new TimeSeriesModel(m_Series);
    if (!m_Model->m_bReady)
        return;
    m_Proxy->setSourceModel(m_Model);
    m_Proxy->m_SortTypes = m_Model->m_SortTypes;
    tableView->setModel(m_Proxy);
    // The widths come after setModel, since a header has no columns to size before the view has a
    // model.
    TableDialogSteps::applyColumnWidths(tableView, *m_Model);
    tableView->selectRow(0);
}

bool TimeSeriesDialog::updateDataOrShowIncompleteRow()
{
    // UpdateData returns the incomplete rows as model rows, and an empty list means that the data
    // can be taken.
    const QList<int> incomplete = m_Model->UpdateData();
    if (incomplete.isEmpty())
        return true;
    // The message must name the row as the user sees it. If model row 4 is sorted to the top, it
    // maps to view row 0, which is selected and reported as row 1.
    const int shownRow = m_Proxy->mapFromSource(m_Model->index(incomplete.first(), 0)).row();
    tableView->selectRow(shownRow);
    showMessageBox(tr("Row %1 of the table has no valid Time or Value.\nComplete it or delete it.")
                       .arg(shownRow + 1),
                   this);
    return false;
}

void TimeSeriesDialog::OKClicked()
{
    if (!updateDataOrShowIncompleteRow())
        return;
    // getData follows the successful check, so the series is replaced only when no row is
    // incomplete. After a failed check the dialog stays open on the row concerned.
    m_Series = m_Model->getData();
    XDialog::accept();
}

void TimeSeriesDialog::CancelClicked()
{
    XDialog::reject();
}

void TimeSeriesDialog::AddClicked()
{
    m_Model->AppendRow();
}

void TimeSeriesDialog::DeleteClicked()
{
    // The helper gets the proxy along with the view, and the rows it returns go straight to
    // m_Model, so they have to be model rows. It asks its question through askYesNo of this
    // dialog.
    const QList<int> rows = TableDialogSteps::rowsToDelete(tableView, *m_Proxy,
                                                           [this](const QString& question) { return askYesNo(question); });
    if (rows.isEmpty())
        return;
    if (rows.size() == 1)
        m_Model->RemoveRow(rows.first(), QModelIndex());
    else
        m_Model->RemoveRows(rows, QModelIndex());
}

void TimeSeriesDialog::keyPressed(QKeyEvent* event)
{
    // The Delete key in the table takes the same path as the button, question included.
    if (event->key() == Qt::Key_Delete)
        DeleteClicked();
}

void TimeSeriesDialog::clearClicked()
{
    // Clearing works by rebuilding the model from the emptied series, and no question is asked
    // here.
    m_Series.clear();
    UpdateTableModel();
}

void TimeSeriesDialog::loadClicked()
{
    if (!m_Model)
        return;
    const QString name = openFileName();
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    if (info.exists() && !info.isReadable()) {
        showMessageBox(tr("Cannot read the selected file!"), this);
        return;
    }
    m_Series.clear();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const TimeSeriesFile::ReadResult result = TimeSeriesFile::read(file);
    if (result.status != TimeSeriesFile::Ok) {
        showMessageBox(tr("The selected file does not contain valid series data!"), this);
        return;
    }
    m_Series = result.series;
    // The model is rebuilt before the message box opens, so the loaded rows are already in the
    // table while the skipped lines are reported. The count fills %n and also selects the plural
    // form in a translation.
    UpdateTableModel();
    if (result.skippedLines > 0)
        showMessageBox(tr("%n line(s) of the file were skipped: their time or value is not a number.", nullptr,
                          result.skippedLines),
                       this);
}

void TimeSeriesDialog::saveClicked()
{
    const QString name = saveFileName();
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    // The folder is remembered before the tests below, so it is kept even when the file is refused
    // or a row is incomplete.
    LastFolder(settingsFilePath()).remember(info.absolutePath());
    // A file that does not exist yet is not tested here; if it cannot be created, that shows when
    // it is written.
    if (info.exists() && !ProjectFileAccess::isWritableFile(name)) {
        showMessageBox(tr("The selected file is not writable!"), this);
        return;
    }
    // The check comes before the writing, so an incomplete row leaves an existing file unchanged.
    if (!updateDataOrShowIncompleteRow())
        return;
    TableDialogSteps::writeFileAndReport(this, name, TimeSeriesFile::compose(m_Model->getData()),
                                         tr("The series file could not be written completely."),
                                         tr("Series file saved successfully."));
}

QString TimeSeriesDialog::openFileName()
{
    return TableDialogSteps::chooseSeriesFileToOpen(this, settingsFilePath());
}

QString TimeSeriesDialog::saveFileName()
{
    return TableDialogSteps::chooseSeriesFileToSave(this, settingsFilePath());
}

bool TimeSeriesDialog::askYesNo(const QString& text)
{
    const QString title = QCoreApplication::applicationName();
    // Closing the box with Escape counts as No, so a question that is dismissed never confirms.
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
