/*
 * Shows a package's shapes in a sortable table and passes edits on to the package while the dialog
 * is open. Rows come in two numberings: the view uses the proxy's sorted rows, while the signals
 * and the package use source rows, so indexes are mapped at each crossing. A cell edit travels
 * from the model's dataChanged to dataChangeSlot(), which updates the shape and announces its row.
 * OK writes the whole list back and Cancel returns the saved one.
 */
#include "gui/shapes/ShapeTableDialog.h"

#include "core/app/ApplicationInfo.h"
#include "gui/widgets/XTableView.h"
#include "gui/shapes/ShapeTableModel.h"
#include "core/shapes/ZShapeCollection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QSizeGrip>
#include <QSortFilterProxyModel>
#include <QSpacerItem>

#include <utility>

// Only the widgets are made here. The model comes from makeModel(), a pure virtual that cannot be
// reached from a base constructor, so the subclass calls initialise() later.
ShapeTableDialog::ShapeTableDialog(QWidget* parent, ZShapeCollection* package, const QString& objectName,
                                   const QSize& size, const QString& zoomToolTip, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_Package(package)
{
    setObjectName(objectName);
    resize(size);
    QFont dialogFont = font();
    dialogFont.setPointSize(9);
    setFont(dialogFont);
    setSizeGripEnabled(true);

    auto* grid = new QGridLayout(this);
    table = new XTableView(this);
    table->setObjectName(QStringLiteral("table"));
    table->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSortingEnabled(true);
    table->horizontalHeader()->setSortIndicatorShown(false);
    grid->addWidget(table, 0, 0);

    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(484, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbZoomTo = new QPushButton(tr("&Zoom to"), this);
    pbZoomTo->setObjectName(QStringLiteral("pbZoomTo"));
    pbZoomTo->setToolTip(zoomToolTip);
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setAutoDefault(false);
    buttons->addWidget(pbZoomTo);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    grid->addLayout(buttons, 1, 0);
    setTabOrder(table, pbOK);
    setTabOrder(pbOK, pbCancel);
}

// The proxy has to be set before UpdateTableModel() uses it, and the ID column can be hidden only
// once a model supplies columns. The view is connected after that, so the first selection is not
// announced.
void ShapeTableDialog::initialise(QSortFilterProxyModel* proxyModel)
{
    m_Proxy = proxyModel;
    m_Proxy->setDynamicSortFilter(true);
    UpdateTableModel();
    table->setColumnHidden(m_Model->idColumn(), true);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &ShapeTableDialog::horizontalHeaderClicked);
    connect(table, &XTableView::currentChangedSignal, this, &ShapeTableDialog::currentChanged);
    connect(pbZoomTo, &QPushButton::clicked, this, &ShapeTableDialog::ZoomToClicked);
    connect(pbOK, &QPushButton::clicked, this, &ShapeTableDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &ShapeTableDialog::CancelClicked);
    restoreState();
}

void ShapeTableDialog::UpdateTableModel()
{
    ShapeTableModel* old = m_Model;
    m_Model = makeModel();
    m_Proxy->setSourceModel(m_Model);
    table->setModel(m_Proxy);
    // The old model is deleted only after the proxy has moved to the new one, so the proxy never
    // refers to a deleted source.
    delete old;
    // Widths are applied with the first model only; later rebuilds keep the widths the user has
    // dragged.
    if (!m_WidthsApplied) {
        for (int c = 0; c < m_Model->m_ColumnWidths.size(); ++c)
            table->setColumnWidth(c, m_Model->m_ColumnWidths.at(c));
        m_WidthsApplied = true;
    }
    const int current = packageCurrentIndex();
    if (m_Model->rowCount() > 0 && current >= 0 && current < m_Model->rowCount()) {
        // The package's index is a source row. With three shapes sorted in reverse, source row 0
        // is shown, and must be selected, at view row 2.
        table->selectRow(m_Proxy->mapFromSource(m_Model->index(current, 0)).row());
        m_CurrentRow = current;  // the selected row is the current one, even before any click
    }
    connect(m_Model, &QAbstractItemModel::dataChanged, this, &ShapeTableDialog::dataChangeSlot);
}

void ShapeTableDialog::currentChanged(const QModelIndex& current, const QModelIndex&)
{
    // During a cell edit dataChangeSlot() selects the row and sends the signal itself, so the
    // selection change it causes is ignored here.
    if (!m_Model || m_InDataChange)
        return;
    m_CurrentRow = m_Proxy->mapToSource(current).row();
    if (m_CurrentRow >= 0)
        emit currentChangedSignal(m_CurrentRow);
}

void ShapeTableDialog::dataChangeSlot(const QModelIndex& topLeft, const QModelIndex&)
{
    const int row = topLeft.row();
    const int column = topLeft.column();
    // The row is used as an index into the package's list, so one outside that list is dropped.
    if (row < 0 || row >= shapeCount())
        return;
    m_InDataChange = true;
    const QVariant value = m_Model->getValue(topLeft);
    if (m_Model->isCheckColumn(column)) {
        applyCheck(row, column, value.toInt() == 1);
        table->selectRow(m_Proxy->mapFromSource(topLeft).row());
        emit currentChangedSignal(row);
    } else if (column == m_Model->priorityColumn()) {
        // Priority and check boxes take effect at once; an edited name matches neither branch and
        // reaches the package on OK.
        applyPriority(row, value.toInt());
        emit currentChangedSignal(row);
    }
    m_InDataChange = false;
}

void ShapeTableDialog::ZoomToClicked()
{
    if (!m_Model || m_Model->rowCount() == 0)
        return;
    // Without a current cell the mapped index is invalid and its row is -1, so no zoom is sent.
    const int row = m_Proxy->mapToSource(table->currentIndex()).row();
    if (row >= 0)
        emitZoom(row);
}

bool ShapeTableDialog::askOnOff(const QString& question, bool& on)
{
    bool ok = false;
    const QString title = ApplicationInfo::applicationName();
    const QString answer =
        QInputDialog::getItem(this, title, question, QStringList{"On", "Off"}, 0, false, &ok);
    // The flag is written even after a cancel, so callers must test the returned value before
    // using it.
    on = answer == QLatin1String("On");
    return ok;
}

void ShapeTableDialog::horizontalHeaderClicked(int section)
{
    const QString question = headerQuestion(section);
    if (question.isEmpty() || !m_Model)
        return;
    bool on = false;
    if (!askOnOff(question, on))
        return;
    const bool quiet = bulkChangesOnlyDifferingRows();
    // The package's shapes get the new state through the dataChanged signals this call sends.
    // Polylines are done after it; polygons go on to announce every row, including those that
    // already had the state.
    m_Model->setColumnForAll(section, on, quiet);
    if (quiet)
        return;
    for (int row = 0; row < m_Model->rowCount(); ++row)
        emit currentChangedSignal(row);
}

void ShapeTableDialog::OKClicked()
{
    writeBack();
    // An empty list has no current shape.
    setPackageCurrentIndex(m_Model && m_Model->rowCount() > 0 ? m_CurrentRow : -1);
    XDialog::accept();
}

void ShapeTableDialog::CancelClicked()
{
    // Edits have already reached the package's shapes, so the saved list must go back before the
    // dialog closes.
    restoreSaved();
    XDialog::reject();
}
