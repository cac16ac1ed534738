/*
 * Edits the per-layer flow and transport options of a model in a table with one row per layer. The
 * primary flow package, read once at construction, decides which choices the columns offer and
 * which cells are greyed out. Rows are filled from the discretization's layers and stay a working
 * copy until OK, when the whole table is checked, compared with the layers and then written back.
 * Cell values are stored as integer codes, while the column delegates supply the texts for them.
 */
#include "gui/model/LayerPropertyDialog.h"

#include "core/app/XEnum.h"
#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/model/PackageKindSeenTable.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZFDModel.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace {

using Flow = ModflowRunSettings;
const int kTableStateVersion = 3;
const int kRowHeight = 26;
const double kDispersivityMax = 99999999.0;

// One entry of a drop-down column: the text the user sees, the code kept in the cell and the
// layer, and a tool tip.
struct Choice {
    const char* text;
    int value;
    const char* toolTip;
};

// Items and tool tips are appended in step, so the same index in both lists belongs to the same
// choice. The delegate's data list is updated once both are complete. The parent matters because a
// table does not take ownership of a column delegate.
ComboBoxDelegate* delegateOf(QObject* parent, const QList<Choice>& choices)
{
    auto* delegate = new ComboBoxDelegate(parent);
    for (const Choice& c : choices) {
        delegate->m_Items.append({QString(c.text), c.value});
        delegate->m_ToolTips.append(QString(c.toolTip));
    }
    delegate->UpdateDataList();
    return delegate;
}

QTableWidgetItem* valueItem(int value)
{
    auto* item = new QTableWidgetItem;
    // The code is stored as an integer under the edit role, the same role cellValue reads, so the
    // drop-down text never has to be translated back.
    item->setData(Qt::EditRole, value);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return item;
}

// Returns 0 for a cell without an item, and also for content that does not convert to an integer.
int cellValue(QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->data(Qt::EditRole).toInt() : 0;
}

// Clearing the flags greys the cell and blocks editing, but its value stays. writeRow still reads
// it, so an option that does not apply to the current package goes back to the layer instead of
// being lost.
void disableCell(QTableWidget* table, int row, int column)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setFlags(Qt::NoItemFlags);
}

}  // namespace

// Without a model the dialog falls back to LPF and shows an empty table. buildForm has to run
// first because it creates the table that the next two steps fill. The state is restored only once
// columns and rows exist.
LayerPropertyDialog::LayerPropertyDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model)
    : XTableStateDialog(parent, kTableStateVersion, settingsFile), m_model(model),
      m_flowPackage(model ? runSettingsOf(model)->PrimaryFlowPackage : Flow::LpfFlowPackage)
{
    bool waitSet = setWaitCursor();
    m_SettingsGroup = "Dialogs/LayerPropertyDialog";
    buildForm();
    setUpColumns();
    fillTable();
    restoreState();
    connect(table, &QTableWidget::cellDoubleClicked, this, &LayerPropertyDialog::CellDoubleClicked);
    restoreWaitCursor(waitSet);
}

void LayerPropertyDialog::buildForm()
{
    setWindowTitle("Layer Property");
    setWindowModality(Qt::WindowModal);
    resize(769, 503);
    const QFont font("Segoe UI", 9);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    // This text is provisional: setUpColumns replaces it when it finds a kind for the flow
    // package.
    label = new QLabel("Internal Flow Package: Block-Centered Flow (BCF)", this);
    label->setObjectName("PrimaryFlowPackage");
    label->setFont(font);
    grid->addWidget(label, 0, 0);
    table = new XTableWidget(this);
    // The base class is told which table it works with, and this has to happen before restoreState
    // runs in the constructor.
    m_stateTable = table;
    table->setObjectName("table");
    table->setFont(font);
    grid->addWidget(table, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName("horizontalLayout");
    buttons->addStretch();
    pbOK = new QPushButton("&OK", this);
    pbOK->setObjectName("pbOK");
    pbCancel = new QPushButton("&Cancel", this);
    pbCancel->setObjectName("pbCancel");
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    grid->addLayout(buttons, 2, 0);
    setTabOrder(table, pbOK);
    setTabOrder(pbOK, pbCancel);
    connect(pbOK, &QPushButton::clicked, this, &LayerPropertyDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &LayerPropertyDialog::reject);
}

void LayerPropertyDialog::setUpColumns()
{
    struct Header {
        const char* text;
        const char* toolTip;
        const char* whatsThis;  // null: the tool tip
    };
    // The position in this array is the column number, so the entries must keep the order of the
    // column constants used for the cells. The tool tips contain line breaks for display, and the
    // third text repeats the wording without them.
    const Header headers[ColumnCount] = {
        {"Layer", "Layer number. Model layers are numbered from the top down.", nullptr},
        {"Layer Type", "For LPF and UPW, all layers (except those set as Confined) \nare convertible between confined and unconfined.",
         "For LPF and UPW, all layers (except those set as Confined) are convertible between confined and unconfined."},
        {"Method", "Method of calculating interblock transmissivity.", nullptr},
        {"Color", "Used observation points and pathlines.", nullptr},
        {"HANI", "The ratio of the horizontal hydraulic conductivity (HK) \nalong columns to HK along rows.",
         "The ratio of the horizontal hydraulic conductivity (HK) along columns to HK along rows."},
        {"VK/VANI", "VK indicates that vertical hydraulic conductivity is used.\nVANI indicates that vertical anisotropy is used.",
         "VK indicates that vertical hydraulic conductivity is used. VANI indicates that vertical anisotropy is used."},
        {"T", "BCF requires the input of transmissivity (T) values for confined layers. \nThis option determines whether user-speficied or calculated T values \nshould be used. For the latter, T = HK * LayerThickness.",
         "BCF requires the input of transmissivity (T) values for confined layers. This option determines whether user-speficied or calculated T values should be used. For the latter, T = HK * LayerThickness."},
        {"VCONT", "BCF requires the input of vertical leakance (VCONT) values except the bottom layer.\nThis option determines whether user-speficied or calculated VCONT values should \nbe used. For the latter, VCONT is calculated based on VK and layer thickness.",
         "BCF requires the input of vertical leakance (VCONT) values except the bottom layer. This option determines whether user-specified or calculated VCONT values should be used. For the latter, VCONT is calculated based on VK and layer thickness."},
        {"S", "BCF requires the input of storage coefficient (S) values for confined layers.\nThis option determines whether user-speficied or calculated S values should \nbe used. For the latter, S is calculated based on specific storage (Ss) and \nlayer thickness.",
         "BCF requires the input of storage coefficient (S) values for confined layers. This option determines whether user-speficied or calculated S values should be used. For the latter, S is calculated based on specific storage (Ss) and layer thickness."},
        {"IBS", "When the Interbed Storage package is activated, this option turns on/off \nthe calculation of storage changes and compaction for specific layers.",
         "When the Interbed Storage package is activated, this option turns on/off the calculation of storage changes and compaction for specific layers."},
        {"TRPT", "TRPT is the ratio of the horizontal transverse dispersivity to the \nlongitudinal dispersivity. TRPT is used by MT3D and other \ntransport models.",
         "TRPT is the ratio of the horizontal transverse dispersivity to the longitudinal dispersivity. TRPT is used by MT3D and other transport models."},
        {"TRPV", "TRPV is the ratio of the vertical transverse dispersivity to the \nlongitudinal dispersivity. TRPV is used by MT3D and other \ntransport models.",
         "TRPV is the ratio of the vertical transverse dispersivity to the longitudinal dispersivity. TRPV is used by MT3D and other transport models."},
    };
    table->setColumnCount(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c) {
        auto* item = new QTableWidgetItem(headers[c].text);
        item->setToolTip(headers[c].toolTip);
        item->setWhatsThis(headers[c].whatsThis ? headers[c].whatsThis : headers[c].toolTip);
        table->setHorizontalHeaderItem(c, item);
        table->setColumnWidth(c, c == 0 ? 50 : c == 1 ? 200 : c == 2 ? 140 : c == 3 ? 60 : 90);
    }
    table->verticalHeader()->hide();
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // With every trigger enabled an editor opens as soon as a cell becomes current or is clicked,
    // so the drop-downs need no double click. Cells without the editable flag, such as the layer
    // number and the colour, are not affected.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setHighlightSections(false);

    const char* confined = "The layer is confined.";
    const char* convertible = "The layer is convertible between confined and unconfied.";
    // The codes are the same for all packages, but LPF and UPW offer only 0 and 3. fillRow maps
    // stored values onto that pair, because a code outside the list would have no matching choice.
    // Under any other package the column keeps the table's default delegate.
    if (m_flowPackage == Flow::BcfFlowPackage) {
        table->setItemDelegateForColumn(ColType, delegateOf(this, {
            {"Confined", 0, confined},
            {"Unconfined", 1, "The layer is unconfined and is valid only for layer 1."},
            {"Limited Convertible", 2, "The layer is partially convertible between confined and unconfied."},
            {"Full Convertible", 3, convertible}}));
    } else if (m_flowPackage == Flow::LpfFlowPackage || m_flowPackage == Flow::UpwFlowPackage) {
        table->setItemDelegateForColumn(ColType, delegateOf(this, {{"Confined", 0, confined}, {"Convertible", 3, convertible}}));
    }
    QList<Choice> methods = {
        {"Harmonic mean", 0, "This is most appropriate for confined and unconfined aquifers with \nabrupt boundaries in transmissivity at the cell boundaries or for \nconfined aquifers with uniform hydraulic conductivity."},
        {"Logarithmic mean", 1, "This is most appropriate for confined aquifers with \ngradually varying transmissivities."},
        {"Mixed", 2, "Arithmetic mean of saturated thickness and logarithmic-mean hydraulic \nconductivity. This is most appropriate for unconfined aquifers with \ngradually varying transmissivities."}};
    // Code 3 exists only for BCF, so fillRow shows a stored 3 as 2 (Mixed) under the other
    // packages.
    if (m_flowPackage == Flow::BcfFlowPackage)
        methods.append({"Arithmetic", 3, "This is most appropriate for unconfined aquifers \nwith uniform hydraulic conductivities."});
    table->setItemDelegateForColumn(ColMethod, delegateOf(this, methods));
    table->setItemDelegateForColumn(ColVka, delegateOf(this, {{"VK", 0, ""}, {"VANI", 1, ""}}));
    for (int c : {ColT, ColVcont, ColS})
        table->setItemDelegateForColumn(c, delegateOf(this, {{"User-specified", 0, ""}, {"Calculated", 1, ""}}));

    // The variable flow is set by the lookup and may be read only when that returns true.
    if (PackageKind flow; PackageKindTable::flowPackageKind(m_flowPackage, flow))
        label->setText(QStringLiteral("Groundwater Flow Package: ") + PackageKindSeenTable::of(flow).flowChoice);
}

// A missing model or discretization gives zero rows, so fillRow can rely on both being there.
void LayerPropertyDialog::fillTable()
{
    ZModflowDiscretization* dis = m_model ? gridOf(m_model)->discretization : nullptr;
    const int rows = dis ? dis->layers.size() : 0;
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        fillRow(row);
    if (rows > 0) {
        // Vertical leakance links a layer to the one beneath it, so the bottom layer has none to
        // choose. With three layers this greys row index 2. It must follow the loop, since fillRow
        // puts new items into the cells.
        disableCell(table, rows - 1, ColVcont);
        table->setCurrentCell(0, 0);
    }
}

void LayerPropertyDialog::fillRow(int row)
{
    const Layer& layer = gridOf(m_model)->discretization->layers[row];
    const bool bcf = m_flowPackage == Flow::BcfFlowPackage;

    auto* number = new QTableWidgetItem(QString::number(row + 1));
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, ColLayer, number);
    // Outside BCF any type other than 0 counts as convertible: a stored 1 or 2 is shown as 3 and
    // written as 3 on OK. This also keeps the check in refusal, which looks for code 1 below the
    // first layer, from rejecting a layer that was unconfined under BCF.
    table->setItem(row, ColType, valueItem(bcf ? layer.LAYTYP : (layer.LAYTYP == 0 ? 0 : 3)));
    table->setItem(row, ColMethod, valueItem(!bcf && layer.LAYAVG == 3 ? 2 : layer.LAYAVG));

    auto* color = new QTableWidgetItem;
    // The background brush is the only place the cell keeps its colour. rowDiffers and writeRow
    // read it from there, so nothing else may restyle this cell.
    color->setBackground(layer.Color);
    color->setToolTip("Used by Observation Points and Pathlines");
    color->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, ColColor, color);

    // Twelve significant digits keep the text short: 0.1 appears as 0.1, without the trailing
    // digits of its binary form.
    auto* hani = new QTableWidgetItem(QString::number(layer.CHANI, 'g', 12));
    hani->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    table->setItem(row, ColHani, hani);

    table->setItem(row, ColVka, valueItem(layer.LAYVKA));
    table->setItem(row, ColT, valueItem(layer.LAY_T));
    table->setItem(row, ColVcont, valueItem(layer.LAY_VCONT));
    table->setItem(row, ColS, valueItem(layer.LAY_S));

    // A stored value of 1 or more appears as a ticked box.
    auto* ibs = new QInt32Item(layer.LAY_IBS1 >= 1 ? 1 : 0);
    ZModflowPackage* ibsPackage = packagesOf(m_model)->typedPackage(PackageKind::IBS);
    const bool ibsActive = ibsPackage && ibsPackage->Active;
    // Without an active IBS package the box loses its enabled flag but still shows the stored
    // choice.
    ibs->setFlags(ibsActive ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable
                            : Qt::ItemIsUserCheckable);
    table->setItem(row, ColIbs, ibs);

    // The two dispersivity ratios are edited in spin boxes placed in the cells, so their values
    // are read back through the matching spin box helper and not from table items.
    setCellDoubleSpinBox(table, row, ColTrpt, layer.TRPT, 0.0, kDispersivityMax, 3);
    setCellDoubleSpinBox(table, row, ColTrpv, layer.TRPV, 0.0, kDispersivityMax, 3);

    // LPF and UPW have no use for the transmissivity, leakance and storage choices, which describe
    // BCF input. For the remaining packages the VK/VANI choice is the one greyed out.
    if (m_flowPackage == Flow::LpfFlowPackage || m_flowPackage == Flow::UpwFlowPackage) {
        for (int c : {ColT, ColVcont, ColS})
            disableCell(table, row, c);
    } else {
        disableCell(table, row, ColVka);
    }
    table->setRowHeight(row, kRowHeight);
}

// Returns the first problem found as a message for the user, or an empty string when the table may
// be written. It changes nothing itself.
QString LayerPropertyDialog::refusal() const
{
    // The loop starts at index 1 because the top layer may be unconfined. A code 1 at index 1 is
    // reported as layer 2. Under LPF and UPW the cells hold 0 or 3, so it finds nothing there.
    for (int row = 1; row < table->rowCount(); ++row) {
        if (cellValue(table, row, ColType) == 1)
            return QString("Layer %1 may not be unconfined.\nOnly the first layer may be unconfined.").arg(row + 1);
    }
    // A HANI that is not a number would silently become 0, which LPF reads as "an array follows".
    const double limit = std::numeric_limits<double>::max();
    for (int row = 0; row < table->rowCount(); ++row) {
        // The limits span the full range of finite doubles, so neither the sign nor the size of
        // the number is restricted here.
        if (!isValidDouble(getCellText(table, row, ColHani), -limit, limit))
            return QString("HANI of layer %1 must be a number.").arg(row + 1);
    }
    return QString();
}

// Compares the row with the layer as it is still stored, so it is meaningful only before writeRow
// has run for that row. The comparisons are exact, also for decimal numbers. A new column has to
// be added here as well as in fillRow and writeRow, or a change to it would go unnoticed.
bool LayerPropertyDialog::rowDiffers(int row) const
{
    const Layer& layer = gridOf(m_model)->discretization->layers[row];
    auto* t = table;
    return cellValue(t, row, ColType) != layer.LAYTYP || cellValue(t, row, ColMethod) != layer.LAYAVG
        || t->item(row, ColColor)->background().color() != layer.Color
        || toDoubleOrZero(getCellText(t, row, ColHani)) != layer.CHANI
        || cellValue(t, row, ColVka) != layer.LAYVKA || cellValue(t, row, ColT) != layer.LAY_T
        || cellValue(t, row, ColVcont) != layer.LAY_VCONT || cellValue(t, row, ColS) != layer.LAY_S
        || getCellCheckItem(t, row, ColIbs) != layer.LAY_IBS1
        || getCellDoubleSpinBoxValue(t, row, ColTrpt) != layer.TRPT
        || getCellDoubleSpinBoxValue(t, row, ColTrpv) != layer.TRPV;
}

// Copies every editable column, greyed cells included. The caller must have had the table accepted
// by refusal first, because HANI text that is no number would turn into 0 here.
void LayerPropertyDialog::writeRow(int row)
{
    Layer& layer = gridOf(m_model)->discretization->layers[row];
    layer.LAYTYP = cellValue(table, row, ColType);
    layer.LAYAVG = cellValue(table, row, ColMethod);
    layer.Color = table->item(row, ColColor)->background().color();
    layer.CHANI = toDoubleOrZero(getCellText(table, row, ColHani));
    layer.LAYVKA = cellValue(table, row, ColVka);
    layer.LAY_T = cellValue(table, row, ColT);
    layer.LAY_VCONT = cellValue(table, row, ColVcont);
    layer.LAY_S = cellValue(table, row, ColS);
    layer.LAY_IBS1 = getCellCheckItem(table, row, ColIbs);
    layer.TRPT = getCellDoubleSpinBoxValue(table, row, ColTrpt);
    layer.TRPV = getCellDoubleSpinBoxValue(table, row, ColTrpv);
}

void LayerPropertyDialog::accept()
{
    // The whole table is checked before anything is written, so a refusal leaves all layers
    // untouched and the dialog open.
    const QString problem = refusal();
    if (!problem.isEmpty()) {
        showMessageBox(problem, this);
        return;
    }
    if (m_model && gridOf(m_model)->discretization) {
        bool changed = false;
        // The search ends at the first differing row. It has to finish before the write loop
        // below, after which table and layers would no longer differ.
        for (int row = 0; row < table->rowCount() && !changed; ++row)
            changed = rowDiffers(row);
        for (int row = 0; row < table->rowCount(); ++row)
            writeRow(row);
        // The model and the project are marked as changed only for a real difference, so pressing
        // OK on an untouched table does not by itself ask for a save.
        if (changed) {
            modelObjectOf(m_model)->m_bChanged = true;
            if (m_model)
                sessionOf(m_model)->markProjectChanged();
        }
        // In contrast to the change marks above, this runs on each accepted OK when there is a
        // discretization, whether or not a row differed.
        markPackagesModified(m_model, XEnum::MDT_LAYER_PROPERTIES);
    }
    XDialog::accept();
}

// Only the colour cells react, since the other columns have their own editors. The new colour goes
// into the cell alone and reaches the layer on OK, so Cancel discards it.
void LayerPropertyDialog::CellDoubleClicked(int row, int column)
{
    if (column != ColColor)
        return;
    QTableWidgetItem* item = table->item(row, column);
    const QColor chosen = chooseColor(item->background().color());
    // An invalid colour means the colour dialog was cancelled, and the cell keeps the one it had.
    if (chosen.isValid())
        item->setBackground(chosen);
}

QColor LayerPropertyDialog::chooseColor(const QColor& initial)
{
    return QColorDialog::getColor(initial, this, QString());
}
