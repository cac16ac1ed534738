/*
 * Provides the frame shared by the HRU table editors: the form, the model's life cycle, the column
 * editors, and loading and saving of files. A subclass constructor sets its members and editors
 * and then calls finishConstruction, which asks it for a model. After a successful load the model
 * is thrown away and built again from the subclass's new rows. An edit in one cell is spread over
 * the selection. On OK the subclass takes the rows out of the table, and runAndStore then hands
 * over to the caller's store function.
 */
#include "gui/gsflow/HruTableDialog.h"

#include "gui/app/LastFolder.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/DoubleSpinBoxDelegate.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/TableDialogSteps.h"
#include "gui/widgets/XBaseTableProxyModel.h"
#include "gui/widgets/XTableView.h"
#include "gui/gsflow/HruRowsModel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

#include <climits>
#include <cmath>

#include <utility>

HruTableDialog::HruTableDialog(QWidget* parent, const HruModel& hru, QString settingsFile, const Form& form)
    : XTableStateDialog(parent, 1, std::move(settingsFile)), m_hru(hru), m_form(form)
{
    m_SettingsGroup = form.settingsGroup;
    buildForm();
    // Names the table whose state the base class handles; without this flag m_stateTable is not
    // set here.
    if (form.keepsHeaderState)
        m_stateTable = table;
}

// The view and the proxy are child objects that outlive this body, so both let go of the model
// before it is deleted.
HruTableDialog::~HruTableDialog()
{
    table->setModel(nullptr);
    if (m_proxy)
        m_proxy->setSourceModel(nullptr);
    delete m_tableModel;
}

void HruTableDialog::buildForm()
{
    setWindowTitle(m_form.title);
    resize(m_form.size);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    auto* grid = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    top->addWidget(label);
    // The width controls exist only when the form has a label for them. Elsewhere a null sbWidth
    // means that the dialog has no width setting.
    if (!m_form.widthLabel.isEmpty()) {
        top->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
        cwlabel = new QLabel(m_form.widthLabel, this);
        cwlabel->setObjectName(QStringLiteral("cwlabel"));
        top->addWidget(cwlabel);
        sbWidth = new QSpinBox(this);
        sbWidth->setObjectName(QStringLiteral("sbWidth"));
        sbWidth->setMinimumWidth(60);
        sbWidth->setRange(20, 300);
        sbWidth->setSingleStep(10);
        sbWidth->setValue(80);
        const QString tip = tr("Width of the columns of the table.");
        sbWidth->setToolTip(tip);
        sbWidth->setWhatsThis(tip);
        top->addWidget(sbWidth);
    }
    grid->addLayout(top, 0, 0);

    table = new XTableView(this);
    table->setObjectName(QStringLiteral("table"));
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(26);
    table->setAlternatingRowColors(true);
    grid->addWidget(table, 1, 0);

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setSpacing(6);
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Buttons in a dialog are auto-default otherwise, and Return pressed while working in the
        // table could then trigger one of them.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    pbMoreActions = button(tr("More Actions"), "pbMoreActions");
    pbOK = button(tr("&OK"), "pbOK");
    pbCancel = button(tr("&Cancel"), "pbCancel");
    auto* spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    if (m_form.actionsFirst) {
        pbMoreActions->setMinimumWidth(120);
        m_buttonRow->addWidget(pbMoreActions);
        m_buttonRow->addItem(spacer);
    } else {
        m_buttonRow->addItem(spacer);
        m_buttonRow->addWidget(pbMoreActions);
    }
    m_buttonRow->addWidget(pbOK);
    m_buttonRow->addWidget(pbCancel);
    grid->addLayout(m_buttonRow, 2, 0);

    m_actionsMenu = new QMenu(this);
    connect(m_actionsMenu->addAction(tr("Load...")), &QAction::triggered, this, &HruTableDialog::loadClicked);
    connect(m_actionsMenu->addAction(tr("Save...")), &QAction::triggered, this, &HruTableDialog::saveClicked);
    pbMoreActions->setMenu(m_actionsMenu);
    connect(pbOK, &QPushButton::clicked, this, &HruTableDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &HruTableDialog::reject);
}

// The model comes first, because restoring the state and setting widths need its columns. The spin
// box is connected only after its stored value is in place, so widthChanged is called once by hand
// to apply it.
void HruTableDialog::finishConstruction()
{
    bool waitCursor = setWaitCursor();
    setUpTableModel();
    restoreState();
    if (sbWidth) {
        widthChanged();
        connect(sbWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, &HruTableDialog::widthChanged);
    }
    restoreWaitCursor(waitCursor);
}

// Runs at construction and after each successful load. The old model is detached from the view and
// the proxy before it is deleted, so neither is left pointing at it.
void HruTableDialog::setUpTableModel()
{
    table->setModel(nullptr);
    if (m_proxy)
        m_proxy->setSourceModel(nullptr);
    delete m_tableModel;
    m_tableModel = makeTableModel();
    if (m_proxy) {
        m_proxy->setSourceModel(m_tableModel);
        // The sort codes belong to the model, so the proxy needs them again whenever the model is
        // replaced.
        if (auto* sorting = dynamic_cast<XBaseTableProxyModel*>(m_proxy))
            sorting->m_SortTypes = m_tableModel->m_SortTypes;
        table->setModel(m_proxy);
    } else {
        table->setModel(m_tableModel);
    }
    // Done for the first model only. The flag also tells accept and widthChanged that there is a
    // model to work with.
    if (!m_columnsSized) {
        TableDialogSteps::applyColumnWidths(table, *m_tableModel);
        m_columnsSized = true;
    }
    table->setColumnHidden(0, m_form.hideKeyColumn);
    // Selected without moving the current cell: the view runs pending events when the current
    // cell moves, and a dialog being built must not.
    table->selectionModel()->select(table->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The earlier connection ended with the old model, so each new model needs its own.
    connect(m_tableModel, &QAbstractItemModel::dataChanged, this, &HruTableDialog::dataChangeSlot);
}

void HruTableDialog::setValueEditors(int firstColumn, int lastColumn, int valueType,
                                     const QPair<QVariant, QVariant>& range, int decimals, double step)
{
    for (int column = firstColumn; column <= lastColumn; ++column) {
        // Type 2 gets whole numbers in steps of 1 and uses neither decimals nor step; all other
        // types get the real number editor.
        if (valueType == 2)
            table->setItemDelegateForColumn(column, new SpinBoxDelegate(range.first.toInt(), range.second.toInt(), 1, table));
        else
            table->setItemDelegateForColumn(
                column, new DoubleSpinBoxDelegate(range.first.toDouble(), range.second.toDouble(),
                                                  step, table, decimals));
    }
}

void HruTableDialog::setChoiceEditors(int firstColumn, int lastColumn, const QMap<QString, QString>& choices)
{
    for (int column = firstColumn; column <= lastColumn; ++column) {
        auto* delegate = new ComboBoxDelegate(table);
        // Each item holds the visible text first and the stored key second. The map runs in the
        // text order of its keys, so "10" comes before "2".
        for (auto it = choices.cbegin(); it != choices.cend(); ++it)
            delegate->m_Items << qMakePair(QVariant(it.value()), QVariant(it.key()));
        delegate->UpdateDataList();
        table->setItemDelegateForColumn(column, delegate);
    }
}

// Finds for each value the fewest decimals, up to 10, that reproduce it, and returns the largest
// count found. The result is never below 6 or the designed number. For example, 0.25 needs 2 and
// leaves 6, while 0.12345678 needs 8 and raises the result to 8. A value such as 1/3 matches at no
// step and changes nothing.
int HruTableDialog::editorDecimals(int designed, const QList<double>& values)
{
    int decimals = std::max(designed, 6);
    for (const double value : values) {
        // Infinite or undefined values have no decimals to count, and magnitudes above 1e9 are
        // left out as well.
        if (!std::isfinite(value) || std::fabs(value) > 1e9)
            continue;
        for (int places = 0; places <= 10; ++places) {
            const double scale = std::pow(10.0, places);
            // The tolerance is absolute up to a magnitude of 1 and grows with the value above
            // that, as the rounding error of a double does.
            if (std::fabs(std::round(value * scale) / scale - value) <= 1e-12 * std::max(1.0, std::fabs(value))) {
                decimals = std::max(decimals, places);
                break;
            }
        }
    }
    return decimals;
}

// Line breaks and repeated blanks collapse to single blanks, and a text with nothing left hides
// the label.
void HruTableDialog::setLabelText(const QString& text)
{
    const QString simplified = text.simplified();
    label->setText(simplified);
    label->setVisible(!simplified.isEmpty());
}

// Copies the value of the edited cell to all selected value cells: with three cells selected,
// entering 0.5 in one sets all three. The slot is disconnected meanwhile so that it cannot call
// itself.
void HruTableDialog::dataChangeSlot(const QModelIndex& topLeft, const QModelIndex&)
{
    disconnect(m_tableModel, &QAbstractItemModel::dataChanged, this, &HruTableDialog::dataChangeSlot);
    QModelIndexList cells;
    // The selection is in proxy rows while the model writes by its own rows, so the indexes are
    // mapped back first.
    for (const QModelIndex& selected : table->selectionModel()->selectedIndexes())
        cells << (m_proxy ? m_proxy->mapToSource(selected) : selected);
    m_tableModel->setValueForIndexes(cells, m_tableModel->getValue(topLeft));
    connect(m_tableModel, &QAbstractItemModel::dataChanged, this, &HruTableDialog::dataChangeSlot);
    // The cells were written without change notifications, so the view has to be told to repaint.
    table->viewport()->update();
}

void HruTableDialog::widthChanged()
{
    if (!m_columnsSized || !sbWidth)
        return;
    // Columns before firstWidthColumn keep their own width.
    for (int column = m_form.firstWidthColumn; column < m_tableModel->columnCount(); ++column)
        table->setColumnWidth(column, sbWidth->value());
}

void HruTableDialog::accept()
{
    // The rows are taken before the dialog closes, because the caller reads them as soon as exec
    // returns.
    if (m_columnsSized)
        takeTableRows();
    XDialog::accept();
}

void HruTableDialog::restoreState()
{
    XTableStateDialog::restoreState();
    if (!sbWidth)
        return;
    // Without a settings file the spin box keeps the 80 it was built with.
    if (!settingsFilePath().isEmpty())
        sbWidth->setValue(SettingsFile(settingsFilePath()).value(InterfaceSettings::cellWidth, m_SettingsGroup));
}

void HruTableDialog::saveState()
{
    XTableStateDialog::saveState();
    if (!sbWidth)
        return;
    // Uses the same key and group as restoreState, so the width is found again the next time.
    if (!settingsFilePath().isEmpty())
        SettingsFile(settingsFilePath()).setValue(InterfaceSettings::cellWidth, sbWidth->value(), m_SettingsGroup);
}

QString HruTableDialog::chooseOpenFile()
{
    return QFileDialog::getOpenFileName(this, tr("Open File"), LastFolder(settingsFilePath()).path(), m_form.fileFilter);
}

QString HruTableDialog::chooseSaveFile()
{
    return QFileDialog::getSaveFileName(this, tr("Save File"), LastFolder(settingsFilePath()).path(), m_form.fileFilter);
}

void HruTableDialog::loadClicked()
{
    const QString name = chooseOpenFile();
    if (!name.isEmpty())
        loadFile(name);
}

void HruTableDialog::saveClicked()
{
    const QString name = chooseSaveFile();
    if (name.isEmpty())
        return;
    // Remembered before writing, so the next file dialog starts in this folder even if the write
    // fails.
    LastFolder(settingsFilePath()).remember(QFileInfo(name).absolutePath());
    saveFile(name);
}

bool HruTableDialog::loadFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() || !info.isReadable()) {
        showMessageBox(tr("Cannot read the selected file!"), this);
        return false;
    }
    QFile file(fileName);
    // readRows reports refused content itself. The table is rebuilt only after it succeeds, so a
    // refusal leaves the cells on display.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || !readRows(file))
        return false;
    setUpTableModel();
    return true;
}

bool HruTableDialog::saveFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    // A file that cannot be opened or written whole is reported as well, not passed over.
    if ((info.exists() && !info.isWritable())
        || TableDialogSteps::writeFile(fileName, fileText()) != TableDialogSteps::FileWrite::Written) {
        showMessageBox(tr("The selected file is not writable!"), this);
        return false;
    }
    return true;
}

// Returns true only if the user accepted and the store function succeeded. Cancel returns false
// without calling it, so nothing is stored, not even rows loaded from a file.
bool HruTableDialog::runAndStore(const QString& labelText, const std::function<bool()>& store)
{
    setLabelText(labelText);
    if (exec() != QDialog::Accepted)
        return false;
    if (store())
        return true;
    // This dialog is already closed here, so the message goes over its parent window.
    warnNotStored(parentWidget());
    return false;
}

void HruTableDialog::warnNotStored(QWidget* parent)
{
    showMessageBox(tr("The values could not be stored in the project."), parent);
}
