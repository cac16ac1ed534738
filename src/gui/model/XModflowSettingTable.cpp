/*
 * Fills a two-column table with one model's settings and writes the user's edits back into that
 * model. The constructor builds the rows from the model and connects the cell signals afterwards,
 * so filling does not count as editing. An edited cell then arrives in ValueChanged, which picks
 * the action by row number, while the start date, the notes and the georeference check box have
 * slots of their own. The model stays the authority: a refused name, ID or default value is
 * replaced in the cell by the stored one. The expanded state of the groups also lives in the
 * model, and CellClicked changes it there. Row numbers tie everything together, so the row order
 * must agree with the defaults table, the group ranges and the offsets used below.
 */
#include "gui/model/XModflowSettingTable.h"

#include "core/app/XEnum.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/widgets/QInt32Item.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XCheckDoubleSpinBox.h"
#include "gui/widgets/XCheckboxPushButton.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XPushButton.h"
#include "gui/model/GeoreferenceDialog.h"
#include "core/files/ProjectPaths.h"
#include "core/model/ModelIdRename.h"
#include "gui/model/ModelMapRotation.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/VModflowGrid.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/model/PackageKindSeenTable.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/project/ProjectSession.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QPixmap>

#include <limits>

namespace {

// What one default value needs for display and checking. The caption and the long name pass
// through the model's unit text before they are shown, the message is the warning for a refused
// entry, and dataType selects the packages to mark after a change.
struct DefaultRow {
    const char* caption;
    const char* longName;
    const char* message;
    int dataType;
    bool fraction;  // 0 < value <= 1
};

// The position in this array is the row's offset from FirstDefault, and the same offsets are
// written as numbers in defaultValue, defaultPropertyValue and ValueChanged. "ne" sits at 9, "R"
// at 10 and Bulk Density at 11, so an entry inserted before them means changing those three
// methods as well.
const DefaultRow kDefaults[] = {
    {"HK [L/T]", "Horizontal Hydraulic Conductivity [L/T]", "HK must be > 0.\n\n", XEnum::MDT_HK, false},
    {"VK [L/T]", "Vertical Hydraulic Conductivity [L/T]", "VK must be > 0.\n\n", XEnum::MDT_VK, false},
    {"T [L^2/T]", "Transmissivity [L^2/T]", "T must be > 0.\n\n", XEnum::MDT_T, false},
    {"HANI [-]", "Horizontal Anisotropy [-]", "HANI must be > 0.\n\n", XEnum::MDT_HANI, false},
    {"VANI [-]", "Vertical Anisotropy [-]", "VANI must be > 0.\n\n", XEnum::MDT_VANI, false},
    {"VCONT [1/T]", "Vertical Leakance [1/T]", "VCONT must be > 0.\n\n", XEnum::MDT_VCONT, false},
    {"Ss [1/L]", "Specific Storage [1/L]", "Ss must be > 0.\n\n", XEnum::MDT_Ss, false},
    {"Sy [-]", "Specific Yield [-]", "Valid range of Sy is 0 < Sy <= 1.\n\n", XEnum::MDT_Sy, true},
    {"S [-]", "Storage Coefficient [-]", "S must be > 0.\n\n", XEnum::MDT_S, false},
    {"ne [-]", "Effective Porosity [-]", "Valid range of ne is 0 < ne <= 1.\n\n", XEnum::MDT_Porosity, true},
    {"R [-]", "Retardation Factor [-]", "R must be > 0.\n\n", XEnum::MDT_RetardationFactor, false},
    {"Bulk Density [M/L^3]", "Bulk Density [M/L^3]", "Bulk Density must be > 0.\n\n", XEnum::MDT_BulkDensity, false},
};

// There is no bounds check: the row must lie between FirstDefault and LastDefault. Callers either
// loop over that range or test it first.
const DefaultRow& defaultRow(int row)
{
    return kDefaults[row - XModflowSettingTable::FirstDefault];
}

// Fifteen significant digits hide the binary tail of a double: 0.1 is shown as 0.1, and 0.00001 as
// 1e-05.
QString general15(double value)
{
    return QString::number(value, 'g', 15);
}

// The kind completes a resource name: "open" loads :/images/indicatoropen.png.
QPixmap indicator(const char* kind)
{
    return QPixmap(QStringLiteral(":/images/indicator%1.png").arg(QLatin1String(kind)));
}

// Key of a group's expanded state in the model's settingTableExpanded map. The callers treat the
// General group apart, because its state is the model's own member General_Expanded. A row that is
// none of the three named headers gets the key of the default values.
const char* groupFlag(int header)
{
    switch (header) {
    case XModflowSettingTable::GeneralHeader: return "General_Expanded";
    case XModflowSettingTable::SpaceTimeHeader: return "SpaceTimeExpanded";
    case XModflowSettingTable::FlowHeader: return "Misc_Expanded";
    default: return "DefaultValue_Expanded";
    }
}

// The last row of a group, inclusive. Together with header + 1 it gives the range showGroup hides,
// so a row added at the end of a group must be returned here or it stays visible when the group is
// closed.
int lastMemberOf(int header)
{
    switch (header) {
    case XModflowSettingTable::GeneralHeader: return XModflowSettingTable::WrapArrays;
    case XModflowSettingTable::SpaceTimeHeader: return XModflowSettingTable::StartDate;
    case XModflowSettingTable::FlowHeader: return XModflowSettingTable::PrintTime;
    default: return XModflowSettingTable::LastDefault;
    }
}

// A setting changed: the project of the model item's tree changed.
void markModified(const XItem* item)
{
    // A table can be built without a model item, and then there is no tree to tell.
    if (item)
        item->markProjectChanged();
}

}  // namespace

XModflowSettingTable::XModflowSettingTable(XModflowItem* item, QWidget* parent)
    : XPropertyTableWidget(parent, item), m_modelItem(item), m_model(item ? item->model() : nullptr)
{
    setUpSettingRows(RowCount);
    // Without a model the rows stay empty and none of the signals below is connected, which
    // matters because CellClicked uses the model without testing it.
    if (!m_model)
        return;
    fillRows();
    // The height of the first row stands for the others: if it is under 26 pixels, every row is
    // set to 26.
    if (rowHeight(0) < 26)
        for (int row = 0; row < RowCount; ++row)
            setRowHeight(row, 26);
    connect(this, &QTableWidget::cellClicked, this, &XModflowSettingTable::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    // Connected after fillRows, since setItem raises cellChanged and ValueChanged would mark the
    // project as changed while the table is still being filled.
    connect(this, &QTableWidget::cellChanged, this, &XModflowSettingTable::ValueChanged);
    m_bInitialized = true;
    hide();
}

void XModflowSettingTable::setGroupHeader(int row, const QString& text, bool open, const QString& toolTip)
{
    QPixmap icon = indicator(open ? "open" : "close");
    SetLabelItem(row, 0, text, true, &icon, toolTip);
    item(row, 0)->setBackground(QColor(240, 240, 240));
    // The header covers both columns, so a click on its right half is also reported as column 0,
    // the column CellClicked accepts.
    setSpan(row, 0, 1, 2);
}

void XModflowSettingTable::setMemberLabel(int row, const QString& text, const QString& toolTip)
{
    QPixmap blank = indicator("nothing");
    SetLabelItem(row, 0, text, true, &blank, toolTip);
}

// Creates the item or editor widget of each row from the model's current values. It runs once,
// from the constructor, and ends by hiding the members of closed groups and by enabling the rows
// that depend on the flow package.
void XModflowSettingTable::fillRows()
{
    const QMap<QString, bool>& groups = m_model->settingTableExpanded();
    // A group whose key is not in the map counts as open. CellClicked uses the same default, so
    // the first click on such a group closes it.
    auto isOpen = [&groups, this](int header) {
        return header == GeneralHeader ? m_model->General_Expanded : groups.value(QLatin1String(groupFlag(header)), true);
    };
    setGroupHeader(GeneralHeader, QStringLiteral("General"), isOpen(GeneralHeader));
    setMemberLabel(Name, QStringLiteral("Name"), QStringLiteral("Name of the model."));
    setItem(Name, 1, new QTableWidgetItem(m_model->m_qsDisplayName));
    setMemberLabel(ModelId, QStringLiteral("Model ID"),
                   QStringLiteral("Model ID is the unique identifier of the model and is used as the name\nof the "
                                  "folder where model input files and results are stored."));
    setItem(ModelId, 1, new QTableWidgetItem(m_model->m_id));
    setMemberLabel(Notes, QStringLiteral("Notes"), QStringLiteral("model notes"));
    m_pNotesWidget = new XLabelPushButton(this, notesSummary(m_model->m_qsDescription),
                                          QStringLiteral("Click the [...] button to edit model notes"), 0);
    setCellWidget(Notes, 1, m_pNotesWidget);
    connect(m_pNotesWidget, &XLabelPushButton::buttonClicked, this, &XModflowSettingTable::DisplayModelNotes);
    setMemberLabel(WrapArrays, QStringLiteral("Wrap Arrays"), QString());
    auto* wrap = new XComboBox(this, WrapArrays, 1);
    // The position in this list is what the model stores as its wrap option: "every 20 columns" is
    // stored as 2. Reordering the texts would change the meaning of stored options.
    wrap->addItems({"Do not wrap arrays", "Wrap arrays every 10 columns", "Wrap arrays every 20 columns",
                    "Wrap arrays every 50 columns", "Wrap arrays every 100 columns"});
    wrap->setCurrentIndex(m_model->wrapOption());
    wrap->setToolTip(QStringLiteral("The arrays in the generated model input files will be \nwrapped according to the selected option."));
    setCellWidget(WrapArrays, 1, wrap);

    setGroupHeader(SpaceTimeHeader, QStringLiteral("Space and Time"), isOpen(SpaceTimeHeader));
    setMemberLabel(Georeference, QStringLiteral("Georeference"), QString());
    m_georeference = new XCheckboxPushButton(this, Georeference, 1, false, QStringLiteral("Edit"));
    m_georeference->m_pButton->setToolTip(QStringLiteral("Click to edit the georeference data \nof the model grid."));
    m_georeference->m_pCheckBox->setToolTip(QStringLiteral(
        "Check this box to display the Georeference Widget\nClear this box to hide the Georeference Widget"));
    setCellWidget(Georeference, 1, m_georeference);
    connect(m_georeference->m_pCheckBox, &QCheckBox::stateChanged, this, &XModflowSettingTable::GeorefernceWidgetStateChanged);
    setMemberLabel(StartDate, QStringLiteral("Start Date"), QString());
    m_startDate = new QDateTimeEdit(m_model->m_startDateTime, this);
    m_startDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_startDate->setTimeSpec(Qt::LocalTime);
    m_startDate->setToolTip(QStringLiteral("Model start date/time."));
    setCellWidget(StartDate, 1, m_startDate);
    // editingFinished comes when the entry is completed, so the time steps are not recalculated
    // for each digit typed.
    connect(m_startDate, &QDateTimeEdit::editingFinished, this, &XModflowSettingTable::startDateTimeEditFinished);

    const QString flowTip = QStringLiteral("A groundwater flow package defines the aquifer properties \nsuch as hydraulic conductivity or transmissivity.");
    setGroupHeader(FlowHeader, QStringLiteral("Groundwater Flow Package"), isOpen(FlowHeader), flowTip);
    setMemberLabel(ActivePackage, QStringLiteral("Active Package"), QString());
    auto* flow = new XComboBox(this, ActivePackage, 1);
    // The index of the choice is stored as PrimaryFlowPackage, so the order of flowChoices must
    // match the numbers PackageKindTable::flowPackageKind takes.
    flow->addItems(PackageKindSeenTable::flowChoices());
    flow->setCurrentIndex(m_model->runSettings().PrimaryFlowPackage);
    flow->setToolTip(flowTip);
    setCellWidget(ActivePackage, 1, flow);
    const QString wettingTip = QStringLiteral("Switch on/off the wetting capability of the BCF or LPF package.\nSpecify the Wetting Threshold first to enable this option.");
    setMemberLabel(Wetting, QStringLiteral("Wetting Capability"), wettingTip);
    // Without a discretization the row shows 0, and ValueChanged then has nowhere to store an edit
    // and leaves it out.
    auto* wetting = new QInt32Item(m_model->grid().discretization ? m_model->grid().discretization->IWDFLG : 0);
    wetting->setToolTip(wettingTip);
    setItem(Wetting, 1, wetting);
    setMemberLabel(StopError, QStringLiteral("STOPERROR/STOPER"), QString());
    auto* stop = new XCheckDoubleSpinBox(this, StopError, 1, m_model->runSettings().STOPERROR, m_model->runSettings().STOPER, false, 0, 100);
    stop->setToolTip(QStringLiteral("Check this box to allow the model run to continue to the next \ntime step, if it "
                                    "failed to converge and the budget percent \ndiscrepancy is less than the given value."));
    setCellWidget(StopError, 1, stop);
    setOptionRow(ConstantHeadFlows, QStringLiteral("CHTOCH"), m_model->runSettings().CHTOCH,
                 QStringLiteral("Check this box to compute the flows between adjacent constant-head cells\n"
                                "(the basic package's option CHTOCH); the budget file then carries them."));
    setOptionRow(PrintTime, QStringLiteral("PRINTTIME"), m_model->runSettings().PRINTTIME,
                 QStringLiteral("Check this box to print the start, end and elapsed time of the run\n"
                                "in the listing file (the basic package's option PRINTTIME)."));

    setGroupHeader(DefaultsHeader, QStringLiteral("Default Values"), isOpen(DefaultsHeader),
                   QStringLiteral("The default values are used in the simulation, if\nthe respective parameters are not specified."));
    const ModelUnitText units = ModelUnitText::of(m_model);
    for (int row = FirstDefault; row <= LastDefault; ++row) {
        const QString longName = units.inBrackets(QLatin1String(defaultRow(row).longName));
        setMemberLabel(row, units.inBrackets(QLatin1String(defaultRow(row).caption)), longName);
        auto* value = new QTableWidgetItem(general15(defaultValue(row)));
        value->setToolTip(longName);
        setItem(row, 1, value);
    }
    // The rows are hidden by the same isOpen test that chose the header icons, so icon and rows
    // agree from the start.
    for (int header : {int(GeneralHeader), int(SpaceTimeHeader), int(FlowHeader), int(DefaultsHeader)})
        showGroup(header, isOpen(header));
    applyFlowPackageEnabling();
}

// An on/off option held as the number 1 or 0 in a checkable item instead of a cell widget.
// takeOptionRow reads it back.
void XModflowSettingTable::setOptionRow(int row, const QString& label, bool checked, const QString& toolTip)
{
    setMemberLabel(row, label, toolTip);
    auto* option = new QInt32Item(checked ? 1 : 0);
    // The editable flag is left out, so the value can be toggled but not typed over.
    option->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    option->setToolTip(toolTip);
    setItem(row, 1, option);
}

// The option is a reference into the run settings and is written in place. With CHTOCH false and
// the item at 1, the two differ, so true is stored and the basic package is marked. If they agree,
// nothing is marked.
void XModflowSettingTable::takeOptionRow(int row, bool& option)
{
    auto* shown = dynamic_cast<QInt32Item*>(item(row, 1));
    if (!shown || option == (shown->value() != 0))
        return;
    option = shown->value() != 0;
    if (ZModflowPackage* basic = m_model->packageSet().typedPackage(PackageKind::Basic))
        basic->setStatus(ZModflowPackage::DataChanged);
}

// Porosity (offset 9) and the retardation factor (offset 10) have their own accessors in the
// model. The other ten values come from its DefaultPropertyValues.
double XModflowSettingTable::defaultValue(int row) const
{
    if (row - FirstDefault == 9)
        return m_model->defaultPorosity();
    if (row - FirstDefault == 10)
        return m_model->defaultRetardationFactor();
    // A local copy, because defaultPropertyValue hands out a writable reference.
    DefaultPropertyValues values = m_model->defaultValues();
    return defaultPropertyValue(values, row);
}

// Returns a reference into v, so that one mapping from row to field serves both reading and
// storing. Offsets 9 and 10 must be handled by the caller beforehand: here they would fall into
// the default branch and yield BulkDensity.
double& XModflowSettingTable::defaultPropertyValue(DefaultPropertyValues& v, int row)
{
    switch (row - FirstDefault) {
    case 0: return v.HK;
    case 1: return v.VK;
    case 2: return v.T;
    case 3: return v.HANI;
    case 4: return v.VANI;
    case 5: return v.VCONT;
    case 6: return v.Ss;
    case 7: return v.Sy;
    case 8: return v.S;
    default: return v.BulkDensity;
    }
}

// Returns the warning to show, or an empty string when the text is acceptable or the row is not a
// default value. In the Sy row "1.5" is refused because the upper limit is 1, while the same text
// in the HK row is accepted.
QString XModflowSettingTable::defaultValueProblem(int row, const QString& text)
{
    if (row < FirstDefault || row > LastDefault)
        return QString();
    const DefaultRow& entry = defaultRow(row);
    const double top = entry.fraction ? 1.0 : std::numeric_limits<double>::max();
    const QString simplified = text.simplified();
    // The second test refuses 0 itself, however the range check treats its lower bound.
    if (!isValidDouble(simplified, 0.0, top) || !(simplified.toDouble() > 0.0))
        return QLatin1String(entry.message);
    return QString();
}

// setText raises cellChanged, so the caller blocks the table's signals first.
void XModflowSettingTable::showDefaultValue(int row)
{
    item(row, 1)->setText(general15(defaultValue(row)));
}

// The header row itself is never hidden, so a closed group can be opened again.
void XModflowSettingTable::showGroup(int header, bool open)
{
    for (int row = header + 1; row <= lastMemberOf(header); ++row)
        setRowHidden(row, !open);
}

bool XModflowSettingTable::isGeoreferenceWidgetChecked() const
{
    // The null test covers a table built without a model, which has no such widget.
    return m_georeference && m_georeference->m_pCheckBox->isChecked();
}

// True when the data store holds the entry named after the MDT_WETDRY data type plus the suffix.
// Until then the wetting row cannot be checked.
bool XModflowSettingTable::wettingSettingsExist() const
{
    return ModelDataStore::modelDataExists(m_model, modelDataTypeName(XEnum::MDT_WETDRY) + QStringLiteral("_BasicSettingsXML"),
                                            -1, -1, -1);
}

// Called after filling and after each change of the active package, because both rows depend on
// it: wetting needs stored settings and a package that can rewet, and the STOPERROR editor is
// disabled while UPW is in use.
void XModflowSettingTable::applyFlowPackageEnabling()
{
    if (QTableWidgetItem* wetting = item(Wetting, 1)) {
        // setFlags raises cellChanged too. Unblocked, it would run ValueChanged for the wetting
        // row and mark the project and the rewetting packages as changed without any edit.
        QSignalBlocker quiet(this);
        PackageKind flow;
        // flow has no value until flowPackageKind succeeds, so that call must stay on the left of
        // the &&.
        const bool rewetting = PackageKindTable::flowPackageKind(m_model->runSettings().PrimaryFlowPackage, flow) &&
                               PackageKindTable::info(flow).flowRewetting;
        const bool checkable = wettingSettingsExist() && rewetting;
        // An empty flag set greys the cell out. The stored IWDFLG is not touched.
        wetting->setFlags(checkable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemFlags());
    }
    if (QWidget* stop = cellWidget(StopError, 1))
        stop->setEnabled(!m_model->runSettings().UsesUPW());
}

// Opens or closes a group when its header is clicked; clicks on other rows do nothing here. The
// new state is stored in the model first, then shown by the icon and the rows.
void XModflowSettingTable::CellClicked(int row, int column)
{
    if (column != 0 || (row != GeneralHeader && row != SpaceTimeHeader && row != FlowHeader && row != DefaultsHeader))
        return;
    bool open = false;
    if (row == GeneralHeader) {
        m_model->General_Expanded = !m_model->General_Expanded;
        open = m_model->General_Expanded;
    } else {
        const QString flag = QLatin1String(groupFlag(row));
        open = !m_model->settingTableExpanded().value(flag, true);
        m_model->setSettingTableExpanded(flag, open);
    }
    // This raises cellChanged for column 0, which ValueChanged ignores, so folding a group does
    // not count as a change of the project.
    item(row, 0)->setData(Qt::DecorationRole, indicator(open ? "open" : "close"));
    showGroup(row, open);
}

// Takes over an edit of column 1. Text rows are read from their item and widget rows from their
// cell widget; the default values, being a range of rows, are handled after the switch.
void XModflowSettingTable::ValueChanged(int row, int column)
{
    if (column != 1 || !m_model)
        return;
    markModified(m_modelItem);
    switch (row) {
    case Name: {
        // simplified() trims the ends and joins inner blanks, so "  My   model " is stored as "My
        // model".
        const QString name = item(Name, 1)->text().simplified();
        if (name.isEmpty()) {
            UserInteraction::warning(QStringLiteral("The name of the object may not be blank.\n\n"));
            // This write raises cellChanged again, so the slot runs once more with the stored
            // name.
            item(Name, 1)->setText(m_model->m_qsDisplayName);
            return;
        }
        m_model->m_qsDisplayName = name;
        if (m_modelItem)
            m_modelItem->setText(0, name);
        return;
    }
    case ModelId:
        renameModelId();
        return;
    case WrapArrays:
        if (auto* wrap = dynamic_cast<XComboBox*>(cellWidget(WrapArrays, 1))) {
            m_model->setWrapOption(wrap->currentIndex());
            m_model->MarkPackagesModified(XEnum::MDT_TIME);
        }
        return;
    case Georeference: {
        ZModflowData* model = m_model;
        // The function captures the model pointer and not the table. The dialog receives it to
        // apply the georeference, and the grid view is refreshed if the dialog returns true.
        const auto apply = [model] { ModelMapRotation::applyGeoreference(*model); };
        if (GeoreferenceDialog::edit(*model, model->sessionLink().isGeographicProject(), apply,
                                     m_modelItem ? m_modelItem->settingsFilePath() : QString())
            && m_modelItem)
            m_modelItem->RefreshGridView();
        return;
    }
    case ActivePackage:
        if (auto* flow = dynamic_cast<XComboBox*>(cellWidget(ActivePackage, 1))) {
            // The choice has to be stored before applyFlowPackageEnabling runs, since that method
            // reads it back from the run settings.
            m_model->runSettings().PrimaryFlowPackage = flow->currentIndex();
            m_model->CreateRequiredPackages();
            if (ModelSelection* selection = m_modelItem ? m_modelItem->modelSelection() : nullptr)
                selection->announceModelMenusChanged(m_modelItem);
            applyFlowPackageEnabling();
        }
        return;
    case Wetting:
        if (auto* wetting = dynamic_cast<QInt32Item*>(item(Wetting, 1)); wetting && m_model->grid().discretization) {
            m_model->grid().discretization->IWDFLG = wetting->value();
            // IWDFLG is a single flag of the discretization, so each package in the set that can
            // rewet is marked, not just the active one.
            for (PackageKind kind : PackageKindTable::kindsWhere([](const PackageKindInfo& info) { return info.flowRewetting; }))
                if (ZModflowPackage* package = m_model->packageSet().typedPackage(kind))
                    package->setStatus(ZModflowPackage::DataChanged);
        }
        return;
    case ConstantHeadFlows:
        takeOptionRow(ConstantHeadFlows, m_model->runSettings().CHTOCH);
        return;
    case PrintTime:
        takeOptionRow(PrintTime, m_model->runSettings().PRINTTIME);
        return;
    case StopError:
        if (auto* stop = dynamic_cast<XCheckDoubleSpinBox*>(cellWidget(StopError, 1))) {
            // The check box and the number share one row, so a change of either stores both.
            m_model->runSettings().STOPERROR = stop->m_pCheckBox->isChecked();
            m_model->runSettings().STOPER = stop->m_pSpinBox->value();
            if (ZModflowPackage* basic = m_model->packageSet().typedPackage(PackageKind::Basic))
                basic->setStatus(ZModflowPackage::DataChanged);
        }
        return;
    default:
        break;
    }
    // Rows without a case that are not default values, such as the headers, the notes and the
    // start date, end here.
    if (row < FirstDefault || row > LastDefault)
        return;
    const QString problem = defaultValueProblem(row, item(row, 1)->text());
    if (!problem.isEmpty()) {
        UserInteraction::warning(problem);
        // Keeps the restored value from being checked as if it were a new entry.
        QSignalBlocker quiet(this);
        showDefaultValue(row);
        return;
    }
    const double value = item(row, 1)->text().simplified().toDouble();
    // Numbers are compared, not texts: typing "1.0" over a stored 1 leaves the packages unmarked.
    if (value == defaultValue(row))
        return;
    // These two offsets must be taken out before storeDefaultPropertyValue, which would write them
    // into BulkDensity.
    if (row - FirstDefault == 9)
        m_model->setDefaultPorosity(value);
    else if (row - FirstDefault == 10)
        m_model->setDefaultRetardationFactor(value);
    else
        storeDefaultPropertyValue(row, value);
    m_model->MarkPackagesModified(defaultRow(row).dataType);
}

// Reads the whole set, replaces one field and hands the set back, so the other values are kept.
void XModflowSettingTable::storeDefaultPropertyValue(int row, double value)
{
    DefaultPropertyValues values = m_model->defaultValues();
    defaultPropertyValue(values, row) = value;
    m_model->setDefaultValues(values);
}

// Undoes a refused ID in the cell. renameModelId has the signals blocked when it calls this.
void XModflowSettingTable::showStoredId()
{
    item(ModelId, 1)->setText(m_model->m_id);
}

// The ID names the model's folder and keys its stored rows: it must be a plain folder name that
// no stored row carries, and the folder and the rows are renamed together.
void XModflowSettingTable::renameModelId()
{
    // Writing the old ID back raises no change while the rename runs.
    QSignalBlocker quiet(this);
    // The model keeps the old ID until the rename has succeeded, so any return before that only
    // has to restore the cell.
    const QString newId = item(ModelId, 1)->text().simplified();
    const QString oldId = m_model->m_id;
    if (newId.isEmpty()) {
        UserInteraction::warning(QStringLiteral("Model ID may not be blank.\n\n"));
        showStoredId();
        return;
    }
    // The limit counts bytes, so a name with letters outside ASCII can reach it with fewer
    // characters.
    if (!ProjectPaths::fitsNameLength(newId)) {
        UserInteraction::warning(QStringLiteral("The Model ID '%1' is longer than the %2 bytes a folder name may have.\n\n")
                                     .arg(newId).arg(ProjectPaths::kMostNameBytes));
        showStoredId();
        return;
    }
    if (!ModelIdRename::isPlainFolderName(newId)) {
        UserInteraction::warning(QStringLiteral("The Model ID '%1' cannot name a folder.\nUse no \\ / : * ? \" ' < > | and not \".\" or \"..\".\n\n").arg(newId));
        showStoredId();
        return;
    }
    ProjectSession* session = m_model->sessionLink().session();
    const QString projectPath = session ? session->projectPath : QString();
    if (ModelIdRename::storedRowCount(projectPath, newId) > 0) {
        UserInteraction::warning(QStringLiteral("The Model ID '%1' has already been used.").arg(newId));
        showStoredId();
        return;
    }
    const QString projectFolder = m_model->projectFolderPath();
    const QString newFolder = projectFolder + QLatin1Char('/') + newId;
    const QString oldFolder = projectFolder + QLatin1Char('/') + oldId;
    bool moveFolder = false;
    // If the target folder exists, the user may go on with it, but moveFolder stays false and the
    // old folder remains where it is. The question about moving is asked only when the target is
    // absent and the old folder exists.
    if (QFileInfo::exists(newFolder)) {
        if (!UserInteraction::askYesNo(QStringLiteral("The folder %1 already exists.\n\nIf you proceed, the contents of this "
                                                      "folder will be overwritten during a model run. Do you want to continue?")
                                           .arg(newFolder),
                                       UserInteraction::No)) {
            showStoredId();
            return;
        }
    } else if (QFileInfo::exists(oldFolder)) {
        // Answering no keeps the folder under its old name; the ID is still changed.
        moveFolder = UserInteraction::askYesNo(
            QStringLiteral("Do you want to rename the data folder \nfrom %1 to %2?").arg(oldId, newId));
    }
    ModelIdRename::Outcome outcome;
    {
        // The inner braces end the WaitScope before a message box opens.
        WaitScope wait;
        outcome = ModelIdRename::rename(projectPath, projectFolder, oldId, newId, moveFolder);
    }
    if (!outcome.renamed) {
        UserInteraction::warning(outcome.message);
        showStoredId();
        return;
    }
    if (moveFolder)
        UserInteraction::information(QStringLiteral("The folder has been renamed."));
    m_model->m_id = newId;
    ModelSelection* selection = m_modelItem ? m_modelItem->modelSelection() : nullptr;
    // The session is compared with oldId because it still holds the former ID at this point,
    // although the model already has the new one. Either sign of being active, in the selection or
    // in the session, is enough to carry the new ID over.
    if (session && ((selection && selection->isActive(m_modelItem)) || session->activeModelId == oldId)) {
        if (selection)
            selection->setActiveModel(m_modelItem);
        session->activeModelId = newId;
    }
    // The tree item keeps its own copy of the ID, which must follow the model's.
    if (m_modelItem)
        m_modelItem->m_objectId = newId;
    m_model->m_bChanged = true;
    markModified(m_modelItem);
}

void XModflowSettingTable::startDateTimeEditFinished()
{
    QDateTime start = m_startDate->dateTime();
    // Drops the milliseconds, which the editor does not show: 08:30:15.250 becomes 08:30:15.
    start.setTime(QTime(start.time().hour(), start.time().minute(), start.time().second()));
    // editingFinished also comes when the editor merely loses the focus, and an unchanged date
    // must not mark the project as changed.
    if (start == m_model->m_startDateTime)
        return;
    m_model->m_startDateTime = start;
    if (m_model->grid().discretization) {
        // The time steps are updated before the end date is read, since both follow from the new
        // start.
        m_model->grid().discretization->UpdateTimeSteps();
        m_model->m_endDateTime = m_model->grid().discretization->GetEndDateTime();
    }
    markModified(m_modelItem);
}

void XModflowSettingTable::DisplayModelNotes()
{
    // The editor works on a copy, so the model's notes stay as they were when editNotes returns
    // false.
    QString notes = m_model->m_qsDescription;
    if (!editNotes(notes))
        return;
    m_model->m_qsDescription = notes;
    m_pNotesWidget->setText(notesSummary(notes));
    markModified(m_modelItem);
}

void XModflowSettingTable::GeorefernceWidgetStateChanged(int state)
{
    // The Edit button and editing through the widget exclude each other. Checking the box gives
    // state 2, which disables the button and turns georeference editing on; clearing it gives 0
    // and reverses both.
    m_georeference->m_pButton->setEnabled(state == 0);
    if (m_modelItem)
        m_modelItem->SetGeoreferenceEditing(state != 0);
}
