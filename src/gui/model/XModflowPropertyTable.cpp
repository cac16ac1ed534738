/*
 * Fills a two-column table with collapsible groups: model facts, the array values of one cell,
 * rows for the package in edit and the checked maps of three folders. UpdateCellValues gathers the
 * cell's rows, has UpdateTable rebuild the nine fixed rows, then appends the other groups in a set
 * order and records their positions. groups() turns these into row ranges, which the click
 * handlers hide or show; the open flags are kept in the model. The array edit actions and the
 * object-row hook are statics shared by all tables. Buttons in the value column lead to editing,
 * notes or statistics.
 */
#include "gui/model/XModflowPropertyTable.h"

#include "core/app/Preferences.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "core/app/UnitConversions.h"
#include "core/app/XEnum.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XNoteDialog.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelParts.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/tree/XObjectList.h"
#include "core/model/ZModflowPackage.h"

#include <QCoreApplication>
#include <QAction>
#include <QHeaderView>
#include <QPointer>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

#include <utility>

const char* const XModflowPropertyTable::settingsGroupName = "Dialogs/XModflowPropertyTable";

namespace {

const QColor kHeaderBackground(240, 240, 240);
// Counts the group's header too: rows 0 to 8. The aquifer header follows directly at row 9, so a
// row added to the model information has to move both constants.
constexpr int kModelInfoRows = 9;
constexpr int kAquiferHeaderRow = 9;

// One candidate row of "Aquifer Parameters".
struct ArrayRow {
    // The units in brackets are placeholders; ModelUnitText::inBrackets is applied to the caption
    // before it is shown.
    const char* caption;
    int type;
    int numberType;  // the parameter-number array, -1 for none
    bool plane;      // read at the 2-D index
};

// The order here is the order on the table. The list also decides which types may have notes,
// through isNoteType, so a type taken out loses both its row and its notes dialog.
const ArrayRow kArrayRows[] = {
    {"IBOUND (flow) [-]", XEnum::MDT_IBOUND, -1, false},
    {"ICBUND (transport) [-]", XEnum::MDT_ICBOUND, -1, false},
    {"Top of Layer [L]", XEnum::MDT_CellTop, -1, false},
    {"Bottom of Layer [L]", XEnum::MDT_CellBottom, -1, false},
    {"Cell Geometry [L]", XEnum::MDT_CELLGEOMETRY, -1, false},
    {"Starting Head [L]", XEnum::MDT_StartingHead, -1, false},
    {"Horizontal K [L/T]", XEnum::MDT_HK, XEnum::MDT_HK_PN, false},
    {"Vertical K [L/T]", XEnum::MDT_VK, XEnum::MDT_VK_PN, false},
    {"Specific Storage [1/L]", XEnum::MDT_Ss, XEnum::MDT_Ss_PN, false},
    {"Horizontal Anisotropy [-]", XEnum::MDT_HANI, XEnum::MDT_HANI_PN, false},
    {"Vertical Anisotropy [-]", XEnum::MDT_VANI, XEnum::MDT_VANI_PN, false},
    {"Transmissivity [L^2/T]", XEnum::MDT_T, XEnum::MDT_T_PN, false},
    {"Vertical Leakance [1/T]", XEnum::MDT_VCONT, XEnum::MDT_VCONT_PN, false},
    {"Storage Coefficient [-]", XEnum::MDT_S, XEnum::MDT_S_PN, false},
    {"Specific Yield [-]", XEnum::MDT_Sy, XEnum::MDT_Sy_PN, false},
    {"Effective Porosity [-]", XEnum::MDT_Porosity, -1, false},
    {"Retardation Factor [-]", XEnum::MDT_RetardationFactor, -1, false},
    {"Longitudinal Dispersivity [L]", XEnum::MDT_MT3DDSP_AL, -1, false},
    {"Bulk Density [M/L^3]", XEnum::MDT_BulkDensity, -1, false},
    {"Stop Zone [-]", XEnum::MDT_StopZone, -1, false},
    {"Static Sandbox 1", XEnum::MDT_SandBox1, -1, false},
    {"Static Sandbox 2", XEnum::MDT_SandBox2, -1, false},
    {"Static Sandbox 3", XEnum::MDT_SandBox3, -1, false},
    {"Transient Sandbox 1", XEnum::MDT_TransientSandBox1, -1, false},
    {"Transient Sandbox 2", XEnum::MDT_TransientSandBox2, -1, false},
    {"Transient Sandbox 3", XEnum::MDT_TransientSandBox3, -1, false},
    {"Ground Surface Elevation [L]", XEnum::MDT_GSFLOW_SurfaceElevation, -1, true},
    {"HRU Index [-]", XEnum::MDT_GSFLOW_HRUIDXGRID, -1, true},
};

XModflowPropertyTable::ObjectRows& objectRowsHook()
{
    // One hook for the whole program: setting it changes the object rows of each table from its
    // next UpdateCellValues on.
    static XModflowPropertyTable::ObjectRows rows;
    return rows;
}

// A window's menus go with it: an entry of a closed window is no longer there.
QMap<int, QPointer<QAction>>& arrayEditActions()
{
    static QMap<int, QPointer<QAction>> actions;
    return actions;
}

bool editableArray(int type)
{
    // The pointer is null both for a type never entered and for one whose action has been
    // destroyed, so either kind falls back to notes.
    return !arrayEditActions().value(type).isNull();
}

// The largest double marks a cell without a value. Infinity and NaN fail the comparison as well
// and so count as absent.
bool present(double value) { return value < std::numeric_limits<double>::max(); }

QString general(double value, int digits) { return QString::number(value, 'g', digits); }

QString iso(const QDateTime& when) { return when.toString(Qt::ISODate); }

// "IBOUND (flow)" and "ICBUND (transport)": the value with its cell kind.
QString boundaryText(double value, bool transport)
{
    // Values from this bound up are shown as "--" without a kind. Below it the sign alone decides:
    // -1 gives "-1 (constant-head)", 0 gives "0 (no-flow)", and 1 with transport gives "1
    // (variable-concentration)".
    if (value >= 2147483646.0)
        return QStringLiteral("--");
    const char* kind = value < 0 ? (transport ? "constant-concentration" : "constant-head")
                       : value > 0 ? (transport ? "variable-concentration" : "variable-head")
                                   : (transport ? "no-transport" : "no-flow");
    return QStringLiteral("%1 (%2)").arg(general(value, 6), QLatin1String(kind));
}

QString noteKey(int type)
{
    // Cell geometry has a key spelled out by hand, the other types derive theirs from the type
    // name. Notes are looked up in the model by this text, so a changed key no longer finds the
    // notes stored under the old one.
    if (type == XEnum::MDT_CELLGEOMETRY)
        return QStringLiteral("MDT_CellGeometry_Description");
    return modelDataTypeName(type) + QStringLiteral("_Description");
}

bool isNoteType(int type)
{
    for (const ArrayRow& row : kArrayRows)
        if (row.type == type)
            return true;
    return false;
}

}  // namespace

void XModflowPropertyTable::setObjectRows(const ObjectRows& rows) { objectRowsHook() = rows; }

void XModflowPropertyTable::setArrayEditAction(int dataType, QAction* action)
{
    // A second action for the same type replaces the first, and a null one makes the array
    // read-only again.
    arrayEditActions().insert(dataType, action);
}

XModflowPropertyTable::ObjectRows XModflowPropertyTable::objectRows() { return objectRowsHook(); }

XModflowPropertyTable::XModflowPropertyTable(QWidget* parent, XModflowItem* modelItem, QString settingsFile)
    : XPropertyTableWidget(parent, modelItem), m_settingsFile(std::move(settingsFile)), m_modelItem(modelItem),
      m_openIcon(QStringLiteral(":/images/indicatoropen.png")),
      m_closedIcon(QStringLiteral(":/images/indicatorclose.png")),
      m_memberIcon(QStringLiteral(":/images/indicatornothing.png"))
{
    m_memberPixmap = m_memberIcon.pixmap(16, 16);
    setColumnCount(2);
    setHorizontalHeaderLabels({QCoreApplication::translate("@default", "Property"),
                               QCoreApplication::translate("@default", "Value")});
    for (int column = 0; column < 2; ++column)
        horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeaderItem(0)->setToolTip(QStringLiteral("Click to expand or collapse table."));
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setRowCount(0);
    // The width is restored once the columns exist and before sectionResized is connected, so that
    // setting it does not run SectionResized as if the user had dragged the column.
    restoreState();
    connect(this, &QTableWidget::cellClicked, this, &XModflowPropertyTable::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &XModflowPropertyTable::HorizontalHeaderClicked);
}

// The columns still exist at this point, since the base classes are destroyed afterwards, so the
// width can be read.
XModflowPropertyTable::~XModflowPropertyTable() { saveState(); }

// ---------------------------------------------------------------------------------------------
// Group flags

bool XModflowPropertyTable::expanded(const char* key) const
{
    const ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    // Without a model, or for a key the model has not stored yet, a group counts as open.
    return !model || model->propertyTableExpanded().value(QLatin1String(key), true);
}

void XModflowPropertyTable::setExpanded(const char* key, bool on)
{
    if (ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr)
        model->setPropertyTableExpanded(QLatin1String(key), on);
}

QList<XModflowPropertyTable::Group> XModflowPropertyTable::groups() const
{
    // Picks the first following group that is present, whose header row is where the group before
    // it ends. When none follows, the end of the last written group is taken.
    const auto firstOf = [this](std::initializer_list<int> rows) {
        for (int row : rows)
            if (row >= 0)
                return row;
        return m_lastGroupEnd;
    };
    // Each range runs from firstMember up to but not including end. Suppose the aquifer group ends
    // at 22, a parameter folder has its header at 22 with three maps, no result contours are shown
    // and the flow vectors have their header at 26: the parameter group then covers rows 23 to 25,
    // because -1 is skipped and 26 is taken as its end.
    QList<Group> list{{0, 1, kModelInfoRows, "DimensionExpanded"},
                      {kAquiferHeaderRow, kAquiferHeaderRow + 1, m_aquiferEnd, "CellValuesExpanded"}};
    if (m_objectFirst >= 0)
        list.append({m_objectFirst, m_objectFirst + 1, m_objectEnd, "CurrentPropertyExpanded"});
    if (m_parameterContourRow >= 0)
        list.append({m_parameterContourRow, m_parameterContourRow + 1,
                     firstOf({m_resultContourRow, m_flowVectorRow}), "ParameterContourExpanded"});
    if (m_resultContourRow >= 0)
        list.append({m_resultContourRow, m_resultContourRow + 1, firstOf({m_flowVectorRow}), "ResultContourExpanded"});
    if (m_flowVectorRow >= 0)
        list.append({m_flowVectorRow, m_flowVectorRow + 1, m_lastGroupEnd, "FlowVectorExpanded"});
    return list;
}

void XModflowPropertyTable::showGroup(const Group& group, bool open)
{
    if (QTableWidgetItem* header = item(group.header, 0))
        header->setIcon(open ? m_openIcon : m_closedIcon);
    // The row count bounds the loop because recorded positions can outlast the rows: UpdateTable
    // on its own cuts the table to nine rows while m_aquiferEnd keeps its value. The header item
    // is tested for the same reason.
    for (int row = group.firstMember; row < group.end && row < rowCount(); ++row)
        setRowHidden(row, !open);
}

void XModflowPropertyTable::CellClicked(int row, int column)
{
    // A header row spans both columns, and Qt reports a click on a span at its first cell, so a
    // click on either half arrives as column 0. Clicks on the captions of member rows match no
    // header and do nothing.
    if (column != 0)
        return;
    for (const Group& group : groups()) {
        if (group.header != row)
            continue;
        const bool open = !expanded(group.key);
        setExpanded(group.key, open);
        showGroup(group, open);
        return;
    }
}

void XModflowPropertyTable::HorizontalHeaderClicked(int column)
{
    if (column != 0)
        return;
    // The overall flag is flipped and then copied to each group, so groups opened or closed one by
    // one end up alike. With the overall flag still at its default of open, the first click closes
    // them all. Keys of groups not on the table at the moment are set as well and take effect when
    // those groups are next written.
    const bool open = !expanded("PropertiesExpanded");
    for (const char* key : {"PropertiesExpanded", "ModelIDExpanded", "DimensionExpanded", "CellValuesExpanded",
                            "CurrentPropertyExpanded", "ParameterContourExpanded", "ResultContourExpanded",
                            "FlowVectorExpanded"})
        setExpanded(key, open);
    for (const Group& group : groups())
        showGroup(group, open);
}

// ---------------------------------------------------------------------------------------------
// Rows

void XModflowPropertyTable::writeHeaderRow(int row, const QString& text, bool open, const QString& toolTip)
{
    SetLabelItem(row, 0, text, true, nullptr, toolTip);
    QTableWidgetItem* header = item(row, 0);
    header->setIcon(open ? m_openIcon : m_closedIcon);
    header->setBackground(kHeaderBackground);
    setSpan(row, 0, 1, 2);
    // Qt keeps the hidden state with the row position, and clearing the contents does not reset
    // it. A row that was a collapsed member before the rebuild may be a header now and would stay
    // out of sight without this.
    setRowHidden(row, false);
}

void XModflowPropertyTable::writeTimeRow(int row, const QString& caption, const QDateTime& when, double modelTime)
{
    // The model is used without a test, so callers must have checked it, as UpdateTable does.
    const ZModflowData* model = m_modelItem->model();
    const QString tip = QStringLiteral("The values are \"Date/Time (Simulation Time)\".\nSimulation Time is given "
                                       "in the unit of [%1].")
                            .arg(timeUnitName(model->timeUnit));
    // An invalid date drops the simulation time too and leaves "N/A" alone. For a valid one, a
    // modelTime of 30.5 appears as "(30.5)" after the date.
    const QString value =
        when.isValid() ? QStringLiteral("%1 (%2)").arg(iso(when), general(modelTime, 15)) : QStringLiteral("N/A");
    const bool open = expanded("DimensionExpanded");
    SetLabelItem(row, 0, caption, open, &m_memberPixmap, tip);
    SetLabelItem(row, 1, value, open, nullptr, tip);
}

void XModflowPropertyTable::UpdateTable()
{
    const ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    const ZModflowDiscretization* dis = model ? model->grid().discretization : nullptr;
    // Clearing resets the view, which also discards the widgets set in its cells; m_sizeEditor is
    // therefore nulled below before it can be used again. The spans need their own call, or an old
    // header would still cover the value column of a row that is now a member. Groups below the
    // ninth row are cut off and have to be written again by the caller.
    clearContents();
    clearSpans();
    setRowCount(kModelInfoRows);
    m_sizeEditor = nullptr;
    if (!dis)
        return;
    const bool open = expanded("DimensionExpanded");
    writeHeaderRow(0, QStringLiteral("Model Information"), open);

    const bool completed = model->ModflowTimeStamp.isValid();
    const QString complete = completed ? iso(model->ModflowTimeStamp.toLocalTime()) : QStringLiteral("N/A");
    // A start is shown only beside a completion: a valid start stamp without a valid completion
    // stamp gives "N/A" for both.
    const QString start = completed && model->ModflowTimeStampStart.isValid()
                              ? iso(model->ModflowTimeStampStart.toLocalTime())
                              : QStringLiteral("N/A");
    const QString stampTip =
        QStringLiteral("Time stamps (local time) of the last Modflow run.\nStart = %1\nComplete = %2").arg(start, complete);
    SetLabelItem(1, 0, QStringLiteral("Timestamp"), open, &m_memberPixmap, stampTip);
    SetLabelItem(1, 1, complete, open, nullptr, stampTip);
    SetLabelItem(2, 0, QStringLiteral("Time Unit [T]"), open, &m_memberPixmap, QStringLiteral("Time unit of the model"));
    SetLabelItem(2, 1, timeUnitName(model->timeUnit), open, nullptr, QStringLiteral("Time unit of the model"));
    SetLabelItem(3, 0, QStringLiteral("Length Unit [L]"), open, &m_memberPixmap,
                 QStringLiteral("Length unit of the model"));
    SetLabelItem(3, 1, lengthUnitName(model->lengthUnit), open, nullptr, QStringLiteral("Length unit of the model"));

    // The first factor is widened so that the whole product is computed in 64 bits: 100 layers of
    // 5000 by 5000 cells make 2,500,000,000, which is more than a 32-bit int holds.
    const QString sizeTip = QStringLiteral("Numbers of layers, rows, and columns.\nNumber of cells = %1\nClick the "
                                           "[...] button for more info.")
                                .arg(qint64(dis->NLAY) * dis->NROW * dis->NCOL);
    SetLabelItem(4, 0, QStringLiteral("NLAY, NROW, NCOL"), open, &m_memberPixmap, sizeTip);
    m_sizeEditor = new XLabelPushButton(
        this, QStringLiteral("[%1, %2, %3]").arg(dis->NLAY).arg(dis->NROW).arg(dis->NCOL), sizeTip, 0);
    // The table takes ownership of the button here; m_sizeEditor is just a reference to it.
    setCellWidget(4, 1, m_sizeEditor);
    connect(m_sizeEditor, &XLabelPushButton::buttonClicked, this, &XModflowPropertyTable::DisplayModelInfo);

    const int p = model->grid().currentStressPeriod;
    const int s = model->grid().currentTimeStep;
    // Each row pairs a date with the elapsed time of the same moment: 0.0 is passed for a start
    // and 1.0 for an end, and step -1 goes with the end of the whole period.
    writeTimeRow(5, QStringLiteral("Start of Current Period"), dis->GetTimeStepStartDateTime(p, 0),
                 dis->GetElapsedTime(p, 0, 0.0));
    writeTimeRow(6, QStringLiteral("End of Current Period"), dis->GetPeriodEndDateTime(p),
                 dis->GetElapsedTime(p, -1, 1.0));
    writeTimeRow(7, QStringLiteral("Start of Current Time Step"), dis->GetTimeStepStartDateTime(p, s),
                 dis->GetElapsedTime(p, s, 0.0));
    writeTimeRow(8, QStringLiteral("End of Current Time Step"), dis->GetTimeStepEndDateTime(p, s),
                 dis->GetElapsedTime(p, s, 1.0));
}

void XModflowPropertyTable::UpdateCellValues(int anyLayer, int cellIndex)
{
    // Positions from the previous cell are dropped first, because groups() takes any position from
    // 0 up as a group that is on the table.
    m_objectFirst = m_objectEnd = -1;
    m_parameterContourRow = m_resultContourRow = m_flowVectorRow = -1;
    ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    const ZModflowDiscretization* dis = model ? model->grid().discretization : nullptr;
    if (!dis || cellIndex < 0 || cellIndex >= dis->NCOL * dis->NROW * dis->NLAY)
        return;
    int column = 0, row = 0, layer = 0;
    model->grid().GetColumnRowLayer(column, row, layer, cellIndex);
    // Plane arrays hold one value per row and column whatever the layer, so they are read at this
    // index instead of the cell index.
    const int index2D = model->grid().GetCellIndex2D(column, row);
    const auto valueOf = [&](int type, bool plane) {
        return model->GetCellValue(plane ? index2D : cellIndex, modelDataTypeName(type));
    };
    const int precision = m_modelItem->preferences().displayPrecision;
    const auto displayValue = [precision](double value) { return general(value, precision); };
    const double top = valueOf(XEnum::MDT_CellTop, false);
    const double bottom = valueOf(XEnum::MDT_CellBottom, false);
    const double delr = column < dis->DELR.size() ? dis->DELR[column] : 0.0;
    const double delc = row < dis->DELC.size() ? dis->DELC[row] : 0.0;

    struct Written {
        const ArrayRow* row;
        QString text;
        QString tip;
    };
    // The rows are gathered before the table is touched, since arrays without a value get no row
    // and the count must be known first. Row numbers thus differ from cell to cell, which is why
    // each button carries its array type and not its row.
    QList<Written> rows;
    const ModelUnitText units = ModelUnitText::of(model);
    for (const ArrayRow& candidate : kArrayRows) {
        const QString caption = units.inBrackets(QString::fromLatin1(candidate.caption));
        const QString noteTip = editableArray(candidate.type)
                                    ? QStringLiteral("\nClick the [...] button to edit the value of this cell; "
                                                     "right-click for the notes of the array")
                                    : QStringLiteral("\nClick the [...] button to edit notes");
        if (candidate.type == XEnum::MDT_CELLGEOMETRY) {
            // Cell geometry has no value of its own and is put together here, even when the layer
            // elevations are absent. With a top of 35, a bottom of 20.5, a row width of 100 and a
            // column width of 50 it reads "14.5, 100, 50"; without a top it reads "--, 100, 50".
            // The tip names the three in the same order.
            const QString thickness = present(top) && present(bottom) ? displayValue(top - bottom) : QStringLiteral("--");
            rows.append({&candidate, QStringLiteral("%1, %2, %3").arg(thickness, displayValue(delc), displayValue(delr)),
                         units.inBrackets(QStringLiteral("[Thickness, Row Width, Column Width] [L]")) + noteTip});
            continue;
        }
        const double value = valueOf(candidate.type, candidate.plane);
        if (!present(value))
            continue;
        QString text = displayValue(value);
        QString tip = caption + noteTip;
        if (candidate.type == XEnum::MDT_IBOUND || candidate.type == XEnum::MDT_ICBOUND) {
            text = boundaryText(value, candidate.type == XEnum::MDT_ICBOUND);
        } else if (candidate.type == XEnum::MDT_StartingHead && present(bottom)) {
            // The second number is the head above the layer bottom: a head of 25 over a bottom of
            // 20.5 reads "25 | 4.5". Without a bottom the condition fails and the plain head is
            // shown.
            text = QStringLiteral("%1 | %2").arg(displayValue(value), displayValue(value - bottom));
            tip = units.inBrackets(QStringLiteral("Starting Head | [Starting Head - Bottom of Layer] [L]")) + noteTip;
        } else if (candidate.numberType >= 0) {
            const double number = valueOf(candidate.numberType, false);
            // A missing parameter number does not hide the value: 0.001 with parameter 3 reads
            // "0.001 | 3", and without one "0.001 | --".
            const QString numberText = present(number) ? QString::number(number, 'g', 6) : QStringLiteral("--");
            text = QStringLiteral("%1 | %2").arg(displayValue(value), numberText);
            tip = caption + QStringLiteral(" | Parameter Number") + noteTip;
        }
        rows.append({&candidate, text, tip});
    }

    // This has to come before the row count is set, as it shrinks the table to nine rows. With 12
    // gathered rows the count then becomes 9 + 1 + 12 = 22.
    UpdateTable();
    setRowCount(kAquiferHeaderRow + 1 + rows.size());
    const bool open = expanded("CellValuesExpanded");
    // Indices are zero-based inside and one-based on screen: cell index 0 is shown as "[1, 1, 1] -
    // [1]".
    writeHeaderRow(kAquiferHeaderRow,
                   QStringLiteral("Aquifer Parameters at [%1, %2, %3] - [%4]")
                       .arg(layer + 1)
                       .arg(row + 1)
                       .arg(column + 1)
                       .arg(cellIndex + 1),
                   open, QStringLiteral("Cell location in [layer, row, column] and [Cell Number]."));
    const int editedType =
        model->packageSet().editingData ? XEnum::modelDataTypeFromKey(model->packageSet().editingData->m_qsObjectType) : -1;
    int tableRow = kAquiferHeaderRow + 1;
    for (const Written& written : rows) {
        const QString caption = units.inBrackets(QString::fromLatin1(written.row->caption));
        SetLabelItem(tableRow, 0, caption, open, &m_memberPixmap);
        auto* editor = new XLabelPushButton(this, written.text, written.tip, written.row->type);
        editor->setToolTip(written.tip);
        setCellWidget(tableRow, 1, editor);
        resizeRowToContents(tableRow);
        // The button of an editable array is taken up by editing, so its notes move to the
        // right-click menu; for the other arrays the button opens the notes directly.
        if (editableArray(written.row->type)) {
            connect(editor, &XLabelPushButton::buttonClicked2, this, &XModflowPropertyTable::EditValue);
            offerNotes(editor, written.row->type, caption);
        } else {
            connect(editor, &XLabelPushButton::buttonClicked2, this, &XModflowPropertyTable::DisplayNotes);
        }
        if (written.row->type == editedType && editedType != XEnum::MDT_CELLGEOMETRY) {
            item(tableRow, 0)->setBackground(QColor(Qt::yellow));
            // The palette colour is painted behind the widget only when auto fill is on, so both
            // are needed for the yellow.
            editor->setAutoFillBackground(true);
            QPalette palette = editor->palette();
            palette.setColor(editor->backgroundRole(), Qt::yellow);
            editor->setPalette(palette);
            editor->setBackgroundColor(Qt::yellow);
        }
        ++tableRow;
    }
    m_aquiferEnd = tableRow;

    if (model->packageSet().editingData && objectRowsHook()) {
        int objectRow = m_aquiferEnd;
        // The hook writes into the table itself and moves objectRow past its last row. The first
        // row it writes serves as the group's header, and an unmoved objectRow means that there is
        // no object group.
        objectRowsHook()(model->packageSet().editingData, anyLayer, cellIndex, this, &objectRow,
                         expanded("CurrentPropertyExpanded"));
        if (objectRow > m_aquiferEnd) {
            m_objectFirst = m_aquiferEnd;
            m_objectEnd = objectRow;
        }
    }
    m_lastGroupEnd = rowCount();
    // The three calls must stay in this order: each appends at the bottom and moves
    // m_lastGroupEnd, and groups() takes the end of one group from the header of the next.
    m_parameterContourRow =
        appendFolderGroup(QStringLiteral("ParameterContourFolder"), "ParameterContourExpanded", anyLayer, cellIndex);
    m_resultContourRow = appendFolderGroup(QStringLiteral("ContourFolder"), "ResultContourExpanded", anyLayer, cellIndex);
    m_flowVectorRow = appendFolderGroup(QStringLiteral("FlowVectorFolder"), "FlowVectorExpanded", anyLayer, cellIndex);
}

// A shown folder with checked maps: its header row, then one row per shown map.
int XModflowPropertyTable::appendFolderGroup(const QString& folderKey, const char* flag, int anyLayer, int cellIndex)
{
    XItem* folder = m_modelItem->childFolder(folderKey);
    if (!folder || !folder->isVisibleInTree())
        return -1;
    int checked = 0;
    for (int i = 0; i < folder->childCount(); ++i)
        if (folder->child(i)->checkState(0) == Qt::Checked)
            ++checked;
    // A folder without checked maps gets no header either, and the -1 keeps it out of groups().
    if (checked == 0)
        return -1;
    const int header = rowCount();
    const bool open = expanded(flag);
    setRowCount(header + 1);
    writeHeaderRow(header, folder->text(0), open);
    folder->appendCellValueRows(anyLayer, this, cellIndex, open);
    // This counts on the folder adding one row for each checked child: a header at row 22 with
    // three checked maps gives an end of 26, where the next group's header goes.
    m_lastGroupEnd = header + checked + 1;
    return header;
}

// ---------------------------------------------------------------------------------------------
// Dialogs

QString XModflowPropertyTable::modelStatistics() const
{
    const ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    auto* dis = model ? model->grid().discretization : nullptr;
    if (!dis)
        return QString();
    const int layer = model->grid().currentLayer;
    const QString length = lengthUnitName(model->lengthUnit);
    QString text;
    const auto line = [&text](const QString& line) { text += line + QStringLiteral("\r\n"); };
    line(QStringLiteral("Numbers of layers = %1").arg(dis->NLAY));
    line(QStringLiteral("Numbers of rows = %1").arg(dis->NROW));
    line(QStringLiteral("Numbers of columns = %1").arg(dis->NCOL));
    line(QStringLiteral("Numbers of stress periods = %1").arg(dis->NPER));
    line(QStringLiteral("Numbers of time steps = %1").arg(dis->GetTotalNumberOfTimeSteps()));
    line(QStringLiteral("Numbers of all cells = %1").arg(qint64(dis->NLAY) * dis->NROW * dis->NCOL));
    line(QStringLiteral("Numbers of constant-head cells of the model = %1").arg(dis->GetNumberOfFixedHeadCells()));
    line(QStringLiteral("Numbers of variable-head (active) cells of the model = %1").arg(dis->GetNumberOfActiveCells()));
    line(QStringLiteral("Numbers of no-flow (inactive) cells of the model = %1").arg(dis->GetNumberOfInactiveCells()));
    // The first arg() fills %1 although %2 stands before it in the text, so the count comes first
    // and the layer second: 120 cells in layer index 0 read "in layer 1 = 120".
    line(QStringLiteral("Numbers of constant-head cells in layer %2 = %1")
             .arg(static_cast<const ZModflowDiscretization*>(dis)->GetNumberOfFixedHeadCells(layer))
             .arg(layer + 1));
    line(QStringLiteral("Numbers of variable-head (active) cells in layer %2 = %1")
             .arg(static_cast<const ZModflowDiscretization*>(dis)->GetNumberOfActiveCells(layer))
             .arg(layer + 1));
    line(QStringLiteral("Numbers of no-flow (inactive) cells in layer %2 = %1")
             .arg(static_cast<const ZModflowDiscretization*>(dis)->GetNumberOfInactiveCells(layer))
             .arg(layer + 1));
    line(QStringLiteral("Model start date/time = %1").arg(iso(dis->GetStartDateTime())));
    line(QStringLiteral("Model end date/time = %1").arg(iso(dis->GetEndDateTime())));
    line(QStringLiteral("Simulation length %1 [%2]")
             .arg(general(dis->GetSimulationLength(), 15), timeUnitName(model->timeUnit)));
    line(QStringLiteral("Width of the model domain along rows %1 [%2]").arg(general(dis->GetTotalColumnWidth(true), 6), length));
    line(QStringLiteral("Width of the model domain along columns %1 [%2]").arg(general(dis->GetTotalRowWidth(true), 6), length));
    line(QStringLiteral("Top elevation of the model domain %1 [%2]").arg(general(dis->GetMaximumTop(), 6), length));
    line(QStringLiteral("Bottom elevation of the model domain %1 [%2]").arg(general(dis->GetMinimumBottom(), 6), length));
    return text;
}

void XModflowPropertyTable::DisplayModelInfo()
{
    bool cursorSet = setWaitCursor();
    const QString text = modelStatistics();
    // The cursor is restored before the dialog opens, because exec() blocks and would otherwise
    // leave the user reading under the wait cursor.
    restoreWaitCursor(cursorSet);
    XNoteDialog dialog(this, m_settingsFile);
    dialog.setWindowTitle(QStringLiteral("Model Statistics"));
    dialog.text->setPlainText(text);
    dialog.text->setReadOnly(true);
    dialog.pbCancel->hide();
    dialog.exec();
}

void XModflowPropertyTable::offerNotes(XLabelPushButton* editor, int type, const QString& caption)
{
    // Type and caption are captured by value because the menu is asked for long after this call
    // has returned.
    const auto offer = [this, type, caption](QWidget* on) {
        QMenu menu(on);
        menu.addAction(QStringLiteral("Notes of %1...").arg(caption), this, [this, type] { DisplayNotes(type); });
        XObjectList::execMenu(menu);
    };
    // The line edit covers part of the button widget and would answer a right-click with its own
    // standard menu, so both get the custom one. Each passes itself on as the parent of the menu.
    for (QWidget* part : {static_cast<QWidget*>(editor), static_cast<QWidget*>(editor->m_pLineEdit)}) {
        part->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(part, &QWidget::customContextMenuRequested, this, [offer, part] { offer(part); });
    }
}

bool XModflowPropertyTable::editsArray(int type) const
{
    const ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    return model && model->packageSet().editingData && XEnum::modelDataTypeFromKey(model->packageSet().editingData->m_qsObjectType) == type;
}

void XModflowPropertyTable::EditValue(int type)
{
    ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    if (!model)
        return;
    // When another array or none is in edit, the array's own action is used to start editing it.
    // An array without such an action shows its notes instead.
    if (!editsArray(type)) {
        QAction* start = arrayEditActions().value(type);
        if (!start) {
            DisplayNotes(type);
            return;
        }
        if (start->isEnabled())
            start->trigger();
        // The action may be disabled or may not lead to editing, so the state is checked again;
        // going on regardless would open the editor for whatever package is in edit.
        if (!editsArray(type))
            return;
    }
    // When this function is set it takes the place of the record editor below.
    if (m_shownCellEditor) {
        m_shownCellEditor();
        return;
    }
    if (ZModflowPackage* edited = packagesOf(model)->editedPackage())
        PackageRecordEdits::editCurrentCell(*edited, window());
}

void XModflowPropertyTable::DisplayNotes(int type)
{
    ZModflowData* model = m_modelItem ? m_modelItem->model() : nullptr;
    // Types outside the table are refused, so no note is stored under a key that none of the rows
    // could show again.
    if (!model || !isNoteType(type))
        return;
    const QString key = noteKey(type);
    XNoteDialog dialog(this, m_settingsFile);
    dialog.setWindowTitle(QStringLiteral("Notes"));
    dialog.text->setPlainText(model->descriptions().value(key));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString note = dialog.text->toPlainText();
    // Accepting an unchanged text returns here, so that merely reading a note does not mark the
    // project as changed.
    if (note == model->descriptions().value(key))
        return;
    model->setDescription(key, note);
    // The note is part of the model's document: without these marks a close would drop it.
    model->m_bChanged = true;
    m_modelItem->markProjectChanged();
}

// ---------------------------------------------------------------------------------------------
// Column width

void XModflowPropertyTable::restoreState()
{
    // A width of 0 is the default's.
    const int width = SettingsFile(m_settingsFile).value(InterfaceSettings::propertyColumnWidth, settingsGroupName);
    setColumnWidth(0, width == 0 ? InterfaceSettings::propertyColumnWidth.defaultValue() : width);
}

void XModflowPropertyTable::saveState()
{
    // Tables that use the same settings file share this one entry, so the last one destroyed
    // decides the width the next one starts with.
    SettingsFile(m_settingsFile).setValue(InterfaceSettings::propertyColumnWidth, columnWidth(0), settingsGroupName);
}
