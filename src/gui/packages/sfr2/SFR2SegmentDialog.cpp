/*
 * Runs the segment table: m_segments is the dialog's list, an SFR2SegmentModel built from it holds
 * the edits, and the table shows that model through m_proxy. Adding, deleting and cross sections
 * change only the model, and accept copies its segments back to m_segments for the opener to
 * fetch. Loading a file replaces m_segments and builds a new model, while saving writes the
 * model's current state. Row numbers passed to the model are source rows, not the proxy's, so a
 * selection has to be mapped first.
 */
#include "gui/packages/sfr2/SFR2SegmentDialog.h"

#include "gui/app/LastFolder.h"
#include "core/storage/ProjectFileAccess.h"
#include "core/app/ApplicationInfo.h"
#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/TableDialogSteps.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableView.h"
#include "gui/dialogs/TimeSeriesDialog.h"
#include "core/model/ModelGrid.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/SFR2SegmentFile.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2EightPointDialog.h"
#include "gui/packages/sfr2/SFR2SegmentModel.h"
#include "gui/packages/sfr2/SFR2SegmentForms.h"
#include "gui/packages/sfr2/SFR2SegmentProxyModel.h"
#include "gui/packages/sfr2/SFR2VariableTables.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A code's list as the segment forms word it: each code the field takes as its text, with its tip.
ComboBoxDelegate* choiceDelegate(QObject* parent, const RecordField<ZModflowSFR2Segment>& field, int column)
{
    // The codes come from the field and the tips from the form whose cell position is this column.
    // Nothing here ties a tip to its code, so choiceTips must list them in the order of
    // allowedValues(). A column whose form has no tips just adds none.
    auto* delegate = new ComboBoxDelegate(parent);
    for (int value : field.allowedValues())
        delegate->m_Items.append({QString::number(value), value});
    const RecordFieldForms& forms = SFR2SegmentForms::forms();
    for (const RecordFieldForm* form : forms.cellForms())
        if (form->cellPosition() == column)
            for (const char* tip : form->cellPlace().choiceTips())
                delegate->m_ToolTips << forms.text(tip);
    delegate->UpdateDataList();
    return delegate;
}

}  // namespace

SFR2SegmentDialog::SFR2SegmentDialog(QWidget* parent, const ModelGrid* grid, ZModflowSFR2Package* streams,
                                     ProjectSession* session, const QList<ZModflowSFR2Segment>& segments,
                                     const QString& settingsFile)
    : XTableStateDialog(parent, kTableStateVersion, settingsFile),
      m_segments(segments),
      m_streams(streams),
      m_session(session)
{
    bool cursorSet = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/SFR2SegmentDialog");
    buildForm();
    buildMenu();
    // currentStressPeriod counts from 0 and the label from 1: index 4 reads "Stress Period 5", and
    // without a grid the label names period 1.
    label->setText(tr("Properties of Stress Period %1").arg((grid ? grid->currentStressPeriod : 0) + 1));
    setUpTable();
    m_stateTable = table;
    // The proxy must exist before refreshTable, which puts the model into it. With dynamic sorting
    // off, an edited cell does not make its row jump to another place while the user works on it.
    m_proxy = new SFR2SegmentProxyModel(this);
    m_proxy->setDynamicSortFilter(false);
    table->setSortingEnabled(false);
    refreshTable();
    // After the first fill: a header without the model's columns would drop the stored state.
    restoreState();
    connect(pbCancel, &QPushButton::clicked, this, &SFR2SegmentDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &SFR2SegmentDialog::accept);
    connect(table, &XTableView::keyPressedSignal, this, &SFR2SegmentDialog::TableKeyPressed);
    connect(pbDeleteSegment, &QPushButton::clicked, this, &SFR2SegmentDialog::deleteClicked);
    connect(pbAddSegment, &QPushButton::clicked, this, &SFR2SegmentDialog::addClicked);
    connect(actionCrossSection, &QAction::triggered, this, &SFR2SegmentDialog::CrossSectionClicked);
    connect(actionTabularInflow, &QAction::triggered, this, &SFR2SegmentDialog::tabClicked);
    connect(actionLoad, &QAction::triggered, this, &SFR2SegmentDialog::loadClicked);
    connect(actionSave, &QAction::triggered, this, &SFR2SegmentDialog::saveClicked);
    restoreWaitCursor(cursorSet);
}

SFR2SegmentDialog::~SFR2SegmentDialog()
{
    // The model is created without a parent, so Qt does not delete it with the dialog; the proxy,
    // a child of the dialog, goes by itself.
    delete m_model;
}

void SFR2SegmentDialog::buildForm()
{
    setObjectName(QStringLiteral("SFR2SegmentDialog"));
    setWindowTitle(tr("SFR2 Segments"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(884, 532);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    table = new XTableView(this);
    table->setObjectName(QStringLiteral("table"));
    table->setMinimumSize(80, 80);
    TableDialogSteps::setUpRowEditing(table);

    auto makeButton = [this](const char* name, const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    pbAddSegment = makeButton("pbAddSegment", tr("&Add"));
    pbDeleteSegment = makeButton("pbDeleteSegment", tr("&Delete"));
    pbMoreActions = makeButton("pbMoreActions", tr("More Actions"));
    pbOK = makeButton("pbOK", tr("&OK"));
    pbCancel = makeButton("pbCancel", tr("&Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {pbAddSegment, pbDeleteSegment, pbMoreActions, pbOK, pbCancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(table);
    layout->addLayout(buttons);
    // Each call puts the second widget right after the first, so the pairs have to be set in this
    // order to form one chain from the table to Cancel.
    setTabOrder(table, pbAddSegment);
    setTabOrder(pbAddSegment, pbDeleteSegment);
    setTabOrder(pbDeleteSegment, pbMoreActions);
    setTabOrder(pbMoreActions, pbOK);
    setTabOrder(pbOK, pbCancel);
}

void SFR2SegmentDialog::buildMenu()
{
    moreActionsMenu = new XMenu(this);
    actionCrossSection = moreActionsMenu->addAction(tr("Cross Section..."));
    actionTabularInflow = moreActionsMenu->addAction(tr("Tabular Inflow..."));
    moreActionsMenu->addSeparator();
    actionLoad = moreActionsMenu->addAction(tr("Load..."));
    actionSave = moreActionsMenu->addAction(tr("Save..."));
    pbMoreActions->setMenu(moreActionsMenu);
}

void SFR2SegmentDialog::setUpTable()
{
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(26);
    // A column number is also the position of its field in segmentFields(). The pointer is used
    // unchecked, so every column before EightPoint needs a field there. Fields with a list of
    // codes are tested first, as a code may be a whole number too and would otherwise get a spin
    // box; the remaining columns keep the table's default editor.
    for (int column = 0; column < SFR2SegmentModel::EightPoint; ++column) {
        const RecordField<ZModflowSFR2Segment>& field = *ZModflowSFR2Package::segmentFields().valueField(column);
        if (!field.allowedValues().empty())
            table->setItemDelegateForColumn(column, choiceDelegate(this, field, column));
        else if (field.isWhole())
            table->setItemDelegateForColumn(column, new SpinBoxDelegate(int(field.lower()), int(field.upper()), 1, this));
    }
}

// The opener's combo box wins over the package because its choice may not be stored yet. Its index
// is taken as the ISFROPT value itself, so the items must stand in value order from 0: the third
// item gives 2. Without such an opener the package's value counts, and without a package 0.
int SFR2SegmentDialog::shadingIsfropt() const
{
    QWidget* opener = parentWidget();
    if (opener && opener->inherits("ModflowSFR2Dialog"))
        if (auto* choice = opener->findChild<QComboBox*>(QStringLiteral("cbISFROPT")))
            return choice->currentIndex();
    return m_streams ? m_streams->isfropt : 0;
}

void SFR2SegmentDialog::refreshTable()
{
    // Edits held only in the old model are lost here, so a caller that wants to keep them must
    // first bring them into m_segments. On the first fill the pointer is null and the delete does
    // nothing.
    delete m_model;
    m_model = new SFR2SegmentModel(m_segments);
    m_model->setIsfropt(shadingIsfropt());
    if (m_model->m_bReady) {
        m_proxy->setSourceModel(m_model);
        m_proxy->m_SortTypes = m_model->m_SortTypes;
        table->setModel(m_proxy);
        // Hiding works only once the header has the model's columns, hence after setModel.
        table->setColumnHidden(SFR2SegmentModel::EightPoint, true);
        // Set on the first fill alone, so that a later load does not put the default widths over
        // those restored or dragged by the user.
        if (!m_columnWidthsApplied) {
            TableDialogSteps::applyColumnWidths(table, *m_model);
            m_columnWidthsApplied = true;
        }
    }
    table->selectRow(0);
}

void SFR2SegmentDialog::accept()
{
    // applyToSegments comes before getSegments here as in saveClicked, so that the list taken over
    // includes the table's edits. m_segments must be set before the dialog closes, since the
    // opener reads it afterwards. The project is marked changed on every OK, even if no cell was
    // touched.
    m_model->applyToSegments();
    m_segments = m_model->getSegments();
    m_model->setModified(true);
    markSFR2ProjectModified(m_session);
    XDialog::accept();
}

void SFR2SegmentDialog::addClicked()
{
    m_model->appendSegment();
}

void SFR2SegmentDialog::deleteClicked()
{
    const QList<int> rows =
        TableDialogSteps::rowsToDelete(table, *m_proxy, [this](const QString& question) { return askYesNo(question); });
    // Removes from the last entry to the first so that the remaining row numbers stay valid: with
    // rows 1 and 3, removing 1 first would turn row 3 into row 2. This relies on rowsToDelete
    // giving the rows in ascending order.
    for (int i = rows.size() - 1; i >= 0; --i)
        m_model->RemoveRow(rows.at(i));
}

void SFR2SegmentDialog::TableKeyPressed(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Delete)
        deleteClicked();
}

int SFR2SegmentDialog::chosenRow()
{
    int chosen = -1;
    // The selection comes in no useful order, so all selected rows are compared: with segments 7,
    // 3 and 5 selected, the row of segment 3 is returned. Equal numbers keep the row met first.
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
        const int row = m_proxy->mapToSource(index).row();
        if (chosen < 0 || m_model->segmentNumber(row) < m_model->segmentNumber(chosen))
            chosen = row;
    }
    if (chosen < 0)
        showMessageBox(tr("Please select a row first"), this);
    return chosen;
}

void SFR2SegmentDialog::CrossSectionClicked()
{
    const int row = chosenRow();
    if (row < 0)
        return;
    SFR2EightPointDialog dialog(this, m_model->crossSection(row), m_session, settingsFilePath());
    dialog.label->setText(tr("Segment Number: %1").arg(m_model->segmentNumber(row)));
    // The points go into the model only, so cancelling the segment dialog later drops them as
    // well.
    if (dialog.exec() == QDialog::Accepted)
        m_model->setCrossSection(row, dialog.getPoints());
}

// The inflow series goes into the package at once: it stays when this dialog is cancelled.
void SFR2SegmentDialog::tabClicked()
{
    ZModflowSFR2Package* package = m_streams;
    if (!package)
        return;
    const int row = chosenRow();
    if (row < 0)
        return;
    // Series are filed under the segment number as text, "12" for segment 12. A segment without a
    // series opens the dialog with a default-constructed one.
    const QString key = QString::number(m_model->segmentNumber(row));
    TimeSeriesDialog dialog(this, package->Tabfiles.value(key), settingsFilePath());
    if (dialog.exec() == QDialog::Accepted)
        package->enterTabSeries(key, dialog.getData());  // a segment's number always names a plain file
}

void SFR2SegmentDialog::loadClicked()
{
    const QString name = openFileName();
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    if (info.exists() && !info.isReadable()) {
        showMessageBox(tr("Cannot read the selected file!"), this);
        return;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const SFR2SegmentFile::ReadResult result = SFR2SegmentFile::read(file);
    if (result.status != SFR2SegmentFile::Ok) {
        showMessageBox(tr("The selected file does not contain\nstream segment data!"), this);
        return;
    }
    // Reached only after a successful read, so a refused file leaves both the list and the table's
    // edits as they were. The new model then replaces all the rows.
    m_segments = result.segments;
    refreshTable();
}

void SFR2SegmentDialog::saveClicked()
{
    const QString name = saveFileName();
    if (name.isEmpty())
        return;
    // Only an existing file is tested for being writable; a new name goes straight on to the
    // write.
    if (QFileInfo::exists(name) && !ProjectFileAccess::isWritableFile(name)) {
        showMessageBox(tr("The selected file is read-only!"), this);
        return;
    }
    // The file gets the table as it stands, including edits not yet confirmed with OK. m_segments
    // is not touched, so saving does not commit them to the dialog's result.
    m_model->applyToSegments();
    TableDialogSteps::writeFileAndReport(this, name, SFR2SegmentFile::compose(m_model->getSegments()),
                                         tr("The segment file could not be written completely."),
                                         tr("Stream Segment file saved successfully."));
}

// Returns an empty string when the user cancels, which loadClicked takes as the sign to stop.
// Being virtual, it lets a subclass supply a name without showing a file dialog.
QString SFR2SegmentDialog::openFileName()
{
    return QFileDialog::getOpenFileName(this, tr("Open File"), LastFolder(settingsFilePath()).path(), tr("Stream Segment File (*.txt)"));
}

QString SFR2SegmentDialog::saveFileName()
{
    return QFileDialog::getSaveFileName(this, tr("Save File"), LastFolder(settingsFilePath()).path(), tr("Stream Segment Files (*.txt)"));
}

bool SFR2SegmentDialog::askYesNo(const QString& text)
{
    const QString title = ApplicationInfo::applicationName();
    // Anything but Yes counts as a refusal, including closing the box with Escape.
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
