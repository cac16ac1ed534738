/*
 * Runs the part that the per-well table dialogs share: building the controls, swapping table
 * models, adding and deleting rows, and reading and writing the dialog's text file. A derived
 * dialog calls buildTableControls, then buttonRow, then finishSetUp, because the last one connects
 * widgets that the first two create. The view shows the model through a sorting proxy, so row
 * numbers on screen can differ from those of the model. The dialog owns the model passed to
 * showTableModel, and Add and Delete need one to be in place.
 */
#include "gui/packages/mnw2/MNW2TableDialog.h"

#include "gui/app/LastFolder.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableDialogSteps.h"
#include "gui/widgets/XBaseTableProxyModel.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableView.h"
#include "gui/packages/mnw2/MNW2TableModel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

// Creates no widgets, only the proxy; dynamic sorting makes it re-sort when cells change, not just
// when a header is clicked.
MNW2TableDialog::MNW2TableDialog(QWidget* parent, const ModelGrid* grid, MNW2Well well, const QString& settingsGroup,
                                 const QString& fileFilter, const QString& settingsFile)
    : XTableStateDialog(parent, 1, settingsFile), m_well(std::move(well)), m_grid(grid), m_fileFilter(fileFilter)
{
    m_SettingsGroup = settingsGroup;
    m_proxy = new XBaseTableProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
}

MNW2TableDialog::~MNW2TableDialog()
{
    // The view lets go of its model before the source behind the proxy is deleted. The pointer is
    // still null if buildTableControls never ran.
    if (tableView)
        tableView->setModel(nullptr);
    delete m_tableModel;
}

void MNW2TableDialog::buildTableControls()
{
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    labelWellID = new QLabel(tr("WellID = %1").arg(m_well.WellID), this);
    tableView = new XTableView(this);
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView->verticalHeader()->setDefaultSectionSize(26);
    tableView->horizontalHeader()->setFixedHeight(28);
    tableView->setSortingEnabled(true);
    m_stateTable = tableView;
}

QHBoxLayout* MNW2TableDialog::buttonRow()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbMoreActions = new QPushButton(tr("&More Actions"), this);
    pbAdd = new QPushButton(tr("&Add"), this);
    pbDelete = new QPushButton(tr("&Delete"), this);
    pbOK = new QPushButton(tr("&OK"), this);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbOK->setDefault(true);
    for (QPushButton* button : {pbMoreActions, pbAdd, pbDelete, pbOK, pbCancel})
        buttons->addWidget(button);
    return buttons;
}

void MNW2TableDialog::finishSetUp()
{
    auto* menu = new XMenu(this);
    QAction* load = menu->addAction(tr("Load..."), this, &MNW2TableDialog::loadClicked);
    load->setToolTip(tr("Import table from a file."));
    QAction* save = menu->addAction(tr("Save..."), this, &MNW2TableDialog::saveClicked);
    save->setToolTip(tr("Save table to a file."));
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("Clear Table"), this, &MNW2TableDialog::clearClicked);
    clear->setToolTip(tr("Delete all rows of the table."));
    pbMoreActions->setMenu(menu);

    connect(pbOK, &QPushButton::clicked, this, &MNW2TableDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &MNW2TableDialog::CancelClicked);
    connect(pbAdd, &QPushButton::clicked, this, &MNW2TableDialog::AddClicked);
    connect(pbDelete, &QPushButton::clicked, this, &MNW2TableDialog::DeleteClicked);
    connect(tableView, &XTableView::keyPressedSignal, this, &MNW2TableDialog::keyPressed);
    // Comes last, since the table whose header state is restored has to exist and be registered in
    // m_stateTable.
    restoreState();
}

void MNW2TableDialog::showTableModel(MNW2TableModel* model)
{
    // The view is detached first so that it never shows a proxy whose source has just been
    // deleted. The proxy then gets the new source and its sort types before the view sees it
    // again.
    tableView->setModel(nullptr);
    delete m_tableModel;
    m_tableModel = model;
    m_proxy->setSourceModel(m_tableModel);
    m_proxy->m_SortTypes = m_tableModel->m_SortTypes;
    tableView->setModel(m_proxy);
    TableDialogSteps::applyColumnWidths(tableView, *m_tableModel);
    tableView->selectRow(0);
}

void MNW2TableDialog::closeAccepted()
{
    // The state is saved before the dialog closes, and closed is emitted after done, so a receiver
    // already finds the result code set.
    saveState();
    done(QDialog::Accepted);
    emit closed(this);
}

void MNW2TableDialog::CancelClicked()
{
    // Column and window state is kept even though the edits are dropped.
    saveState();
    done(QDialog::Rejected);
    emit closed(this);
}

void MNW2TableDialog::AddClicked()
{
    m_tableModel->AppendRow();
}

void MNW2TableDialog::DeleteClicked()
{
    // The proxy goes along because the returned numbers are used as rows of the source model, not
    // of the sorted view. Any answer but No counts as consent.
    const QList<int> rows = TableDialogSteps::rowsToDelete(tableView, *m_proxy, [this](const QString& question) {
        return QMessageBox::question(this, QCoreApplication::applicationName(), question,
                   QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::No;
    });
    // One row is taken out with row-removal signals, whereas RemoveRows resets the whole model. An
    // empty list changes nothing.
    if (rows.size() == 1)
        m_tableModel->RemoveRow(rows.first());
    else if (!rows.isEmpty())
        m_tableModel->RemoveRows(rows);
}

void MNW2TableDialog::keyPressed(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        DeleteClicked();
}

void MNW2TableDialog::saveFile(const QString& fileName)
{
    // The test runs first, so composeFile is not called for a file that cannot be written.
    if (!TableDialogSteps::chosenFileWritable(this, fileName))
        return;
    TableDialogSteps::writeFileAndReport(this, fileName, composeFile(), tr("The file was not written completely."),
        tr("Data saved successfully."));
}

void MNW2TableDialog::loadClicked()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Open File"), LastFolder(settingsFilePath()).path(), m_fileFilter);
    if (!name.isEmpty())
        loadFile(name);
}

void MNW2TableDialog::saveClicked()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Save File"), LastFolder(settingsFilePath()).path(), m_fileFilter);
    if (!name.isEmpty())
        saveFile(name);
}

QString MNW2TableDialog::fileNumber(double value)
{
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
    return QString::number(value, 'G', 15);
}

bool MNW2TableDialog::readFile(const QString& fileName, const FileLayout& layout, FileText& out)
{
    QFile file(fileName);
    if (!TableDialogSteps::openChosenFile(this, file))
        return false;
    // Latin-1 maps each byte to one character, so decoding cannot fail whatever the file holds.
    if (splitFile(QString::fromLatin1(file.readAll()), layout, out))
        return true;
    showMessageBox(layout.invalidMessage, this);
    return false;
}

// Appends to `out` without clearing it, so the caller passes an empty one. An empty text still
// yields one empty line, which fails the marker test.
bool MNW2TableDialog::splitFile(const QString& text, const FileLayout& layout, FileText& out)
{
    // The two-character line end is tried first; otherwise it would count as two lines and the
    // reported line numbers would be wrong.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QRegularExpression separators(QStringLiteral("[,\\s]"));
    for (int i = 0; i < lines.size(); ++i) {
        QString rest = lines[i].trimmed();
        if (i == 0) {
            if (!rest.section(blanks, 0, 0).contains(layout.marker, Qt::CaseInsensitive))
                return false;
            rest = rest.section(blanks, 1);
        }
        while (out.header.size() < layout.headerWords && !rest.isEmpty()) {
            out.header << rest.section(blanks, 0, 0);
            out.headerLines << i + 1;
            rest = rest.section(blanks, 1).trimmed();
        }
        if (out.header.size() < layout.headerWords || rest.isEmpty() || rest.startsWith(QLatin1Char('#')))
            continue;
        // Neighbouring separators count as one, so "1, 2" gives two values.
        const QStringList values = rest.split(separators, Qt::SkipEmptyParts);
        if (values.size() >= layout.minimumValues) {
            out.records << values;
            out.recordLines << i + 1;
        }
    }
    return true;
}
