/*
 * Builds the two-column table of a layer's settings and carries edits back to the layer. The
 * constructor fills the rows from the ZShapeData, a label in column 0 and an editor in column 1,
 * and connects the table's signals only afterwards. Edits in column 1 then arrive in ValueChanged,
 * which finds the editor by its row, writes the value to the layer and has the item redraw what
 * depends on it; notes and colours have slots of their own. Six collapsible sections group the
 * rows, and their open state is kept in the layer too.
 */
#include "gui/maps/XShapeSettingTable.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XColorPushButton2.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XPushButton.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/maps/ShapeSymbolDialog.h"
#include "gui/maps/ShapeSymbolImages.h"
#include "gui/maps/ShapeLayerKinds.h"
#include "gui/maps/VShapefile.h"
#include "gui/maps/XShapeItem.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"

#include <QHeaderView>
#include <QPixmap>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>


namespace {


// The position in this list is what m_identifyField and LabelField store, so the names have to
// stay in the order of the field descriptors, with none left out.
QStringList layerFieldNames(const ZShapeData& layer)
{
    QStringList names;
    for (const DbaseFieldDescriptor& field : layer.m_fieldDescriptors)
        names << shapeFieldName(field);
    return names;
}

// The symbol picture of the "Type" list: 10 pixels high, every pixel that is not fully
// transparent black painted opaque light blue.
QIcon symbolIcon(int number)
{
    // Smooth scaling leaves half-transparent pixels along the edges; the loop turns these opaque
    // as well.
    QImage image = shapeSymbolImage(number).scaledToHeight(10, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0)
                image.setPixel(x, y, qRgba(55, 170, 253, 255));
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

// Null for a row that is no section header. An entry names the header row, the last row and the
// layer's flag; the rows from row + 1 to last fold together, so the rows of a section have to be
// consecutive in the enumeration, and a row added at the end of one needs a new last here.
const XShapeSettingTable::Section* XShapeSettingTable::sectionAt(int row)
{
    static const Section sections[] = {
        {GeneralRow, TransformationRow, &ZShapeData::General_Expanded},
        {LegendRow, LegendResetRow, &ZShapeData::Legend_Expanded},
        {LabelRow, LabelColorRow, &ZShapeData::Label_Expanded},
        {PointRow, SymbolSizeRow, &ZShapeData::PointFeature_Expanded},
        {PolylineRow, LabelDistanceRow, &ZShapeData::PolylineFeature_Expanded},
        {PolygonRow, FillRow, &ZShapeData::PolygonFeature_Expanded},
    };
    for (const Section& section : sections)
        if (section.row == row)
            return &section;
    return nullptr;
}

// Returns the layer's own flag, not a copy, so the toggle in CellClicked goes straight into the
// stored settings.
bool& XShapeSettingTable::sectionFlag(const Section& section) const { return m_layer->*section.flag; }

// The item must already hold its ZShapeData, because the rows are read from it at once and m_layer
// is kept as a plain pointer.
XShapeSettingTable::XShapeSettingTable(XShapeItem* item, QWidget* parent)
    : XPropertyTableWidget(parent, item), m_shapeItem(item), m_layer(item->shapeData())
{
    setUpSettingRows(RowCount);
    buildGeneralRows();
    buildLegendRows();
    buildLabelRows();
    buildFeatureRows();
    applySectionStates();
    // Filling the cells emits cellChanged, so the connections come last, and ValueChanged ignores
    // calls until m_bInitialized is set. Otherwise building the table would count as editing it.
    connect(this, &QTableWidget::cellClicked, this, &XShapeSettingTable::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    connect(this, &QTableWidget::cellChanged, this, &XShapeSettingTable::ValueChanged);
    m_bInitialized = true;
    hide();
}

void XShapeSettingTable::setSectionRow(int row, const QString& text)
{
    setSpan(row, 0, 1, 2);
    // sectionAt is dereferenced unchecked: row has to be one of the section headers.
    QPixmap icon(sectionIndicator(sectionFlag(*sectionAt(row))));
    SetLabelItem(row, 0, text, true, &icon);
    item(row, 0)->setBackground(QColor(240, 240, 240));
}

void XShapeSettingTable::setSettingLabel(int row, const QString& text, const QString& toolTip, bool greyed)
{
    QPixmap icon(QStringLiteral(":/images/indicatornothing.png"));
    SetLabelItem(row, 0, text, true, &icon, toolTip, greyed);
}

void XShapeSettingTable::addCheckRow(int row, const QString& label, bool on, const QString& toolTip)
{
    setSettingLabel(row, label, toolTip);
    auto* check = new QInt32Item(on ? 1 : 0);
    // Without the editable flag the cell can be ticked but opens no text editor.
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    if (!toolTip.isEmpty())
        check->setToolTip(toolTip);
    setItem(row, 1, check);
}

XSliderControl* XShapeSettingTable::addSlider(int row, const QString& label, int minimum, int maximum, int value)
{
    setSettingLabel(row, label);
    auto* slider = new XSliderControl(this, row, 1, minimum, maximum, value);
    setCellWidget(row, 1, slider);
    return slider;
}

// The settings store the position of an entry, not its text, so inserting or moving an entry
// shifts the meaning of values already saved.
XComboBox* XShapeSettingTable::addCombo(int row, const QString& label, const QStringList& entries, int current)
{
    setSettingLabel(row, label);
    auto* combo = new XComboBox(this, row, 1);
    combo->addItems(entries);
    combo->setCurrentIndex(current);
    setCellWidget(row, 1, combo);
    return combo;
}

void XShapeSettingTable::buildGeneralRows()
{
    const ZShapeData& l = *m_layer;
    setSectionRow(GeneralRow, tr("General"));
    setSettingLabel(NameRow, tr("Name"));
    setItem(NameRow, 1, new QTableWidgetItem(l.m_qsDisplayName));
    setSettingLabel(SourceRow, tr("Source File"));
    setItem(SourceRow, 1, new QTableWidgetItem(l.m_qsDescription));
    setSettingLabel(NotesRow, tr("Notes"), tr("notes about this item"));
    m_pNotesWidget = new XLabelPushButton(this, notesSummary(l.UserNotes),
                                          tr("Click the [...] button to edit \nnotes about this item"), 0);
    setCellWidget(NotesRow, 1, m_pNotesWidget);
    // Notes go straight to DisplayNotes; ValueChanged has no case for this row.
    connect(m_pNotesWidget, &XLabelPushButton::buttonClicked, this, &XPropertyTableWidget::DisplayNotes);
    addCombo(IdentifyRow, tr("Identify By"), layerFieldNames(l), l.m_identifyField);
    addSlider(LayerRow, tr("Display Layer"), 1, 1000, l.m_Layer);
    addSlider(OpacityRow, tr("Opacity"), 0, 100, int(l.m_fOpacity));
    addSlider(LineWeightRow, tr("Line Weight"), 1, 10, l.m_LineWidth);
    setSettingLabel(ColorsRow, tr("Colors"));
    m_colorsButton = new XColorPushButton2(this);
    m_colorsButton->ShowSymbology(symbologyColors(l));
    setCellWidget(ColorsRow, 1, m_colorsButton);
    connect(m_colorsButton, &XColorPushButton2::changeColorClicked, this, &XShapeSettingTable::changeColor);
    addCheckRow(PickableRow, tr("Pickable"), l.m_bPickable);
    // In a geographic project the button stays in its row but is disabled, and the label's tool
    // tip tells why.
    const bool geographic = m_shapeItem->isGeographicProject();
    setSettingLabel(TransformationRow, tr("Transformation"),
                    geographic ? tr("Transformation is disabled when the \nGeographic Coordinate system is used.")
                               : QString());
    auto* transformation = new XPushButton(this, TransformationRow, 1, tr("Transformation"));
    transformation->setToolTip(tr("Click to edit transformation data."));
    transformation->setEnabled(!geographic);
    setCellWidget(TransformationRow, 1, transformation);
}

void XShapeSettingTable::buildLegendRows()
{
    const LogoData& legend = m_layer->m_LogoData;
    setSectionRow(LegendRow, tr("On-map Legend"));
    addCheckRow(LegendVisibleRow, tr("Visible"), legend.isOn, tr("Check/uncheck to turn on/off the legend."));
    addCheckRow(LegendInteractionRow, tr("Enable Interaction"), legend.isEnabled,
                tr("If this option is checked, you can use the mouse\nto drag and resize the legend."));
    addSlider(LegendOpacityRow, tr("Opacity"), 0, 100, int(legend.opacity));
    addSlider(LegendWidthRow, tr("Width"), 0, 100, legend.width);
    setSettingLabel(LegendResetRow, tr("Reset Legend"));
    setCellWidget(LegendResetRow, 1, new XPushButton(this, LegendResetRow, 1, tr("Reset")));
}

void XShapeSettingTable::buildLabelRows()
{
    const ZShapeData& l = *m_layer;
    setSectionRow(LabelRow, tr("Label"));
    addCheckRow(LabelVisibleRow, tr("Visible"), l.ShowLabel != 0);
    addCombo(LabelFieldRow, tr("Field"), layerFieldNames(l), l.LabelField);
    addCombo(LabelStyleRow, tr("Display Label"),
             {tr("When Mouseover a Feature"), tr("When Zoomed In"), tr("Always"), tr("Never")}, l.labelingStyle);
    addCombo(LabelSizeRow, tr("Size"), {tr("Tiny"), tr("Small"), tr("Regular"), tr("Large"), tr("Extra Large")},
             l.labelFontSize);
    setSettingLabel(LabelColorRow, tr("Color"));
    setCellWidget(LabelColorRow, 1, new XColorPicker(this, LabelColorRow, 1, l.labelColor));
}

void XShapeSettingTable::buildFeatureRows()
{
    const ZShapeData& l = *m_layer;
    setSectionRow(PointRow, tr("Point Feature"));
    setSettingLabel(SymbolRow, tr("Type"));
    auto* symbols = new XComboBox(this, SymbolRow, 1);
    const QStringList names = shapeSymbolNames();
    // The loop index serves as image number, list position and item data alike, and m_symbolNumber
    // stores the position, so names and images have to follow the same numbering.
    for (int i = 0; i < names.size(); ++i)
        symbols->addItem(symbolIcon(i), names[i], i);
    symbols->setCurrentIndex(l.m_symbolNumber);
    setCellWidget(SymbolRow, 1, symbols);
    m_symbolCombo = symbols;
    addCombo(SymbolSizeRow, tr("Size"), {tr("Dot"), tr("Tiny"), tr("Small"), tr("Medium"), tr("Large"), tr("XL"), tr("XXL")},
             l.m_symbolSize);
    setSectionRow(PolylineRow, tr("Polyline Feature"));
    addCombo(LabelDistanceRow, tr("Label Distance"), {tr("Short"), tr("Regular"), tr("Long"), tr("Very long")},
             l.polylineLabelDistance);
    setSectionRow(PolygonRow, tr("Polygon Feature"));
    addCheckRow(FillRow, tr("Fill Polygon"), l.m_fillPolygon);
}

// Hides the rows of the sections stored as closed. It runs once, after the rows are built; later
// changes go through CellClicked.
void XShapeSettingTable::applySectionStates()
{
    for (int row = 0; row < RowCount; ++row)
        if (const Section* section = sectionAt(row))
            for (int r = section->row + 1; r <= section->last; ++r)
                setRowHidden(r, !sectionFlag(*section));
}

SymbologyColors XShapeSettingTable::symbologyColors(const ZShapeData& layer)
{
    const ZSymbolData& s = *layer.m_symbolData;
    SymbologyColors colours;
    colours.showType = s.showType;
    colours.layerColor = layer.ColorFill;
    colours.numberOfUniqueValues = int(s.numberOfUniqueValues);
    colours.uniqueValueColors = s.uniqueColors.toList();
    colours.numberOfClasses = int(s.numberOfClasses);
    colours.classColors = s.classColors.toList();
    return colours;
}

// Null when the row's editor is of another kind or the row has no widget, which lets ValueChanged
// look up both kinds for any row and test the one it needs.
XSliderControl* XShapeSettingTable::slider(int row) const { return qobject_cast<XSliderControl*>(cellWidget(row, 1)); }
XComboBox* XShapeSettingTable::combo(int row) const { return qobject_cast<XComboBox*>(cellWidget(row, 1)); }

// The button's colours are taken afresh from the layer at each paint, so symbology changes made
// elsewhere show up too. This is also why the layer must outlive the table.
void XShapeSettingTable::paintEvent(QPaintEvent* event)
{
    XPropertyTableWidget::paintEvent(event);
    if (m_colorsButton)
        m_colorsButton->ShowSymbology(symbologyColors(*m_layer));
}

void XShapeSettingTable::CellClicked(int row, int column)
{
    // Only column 0 counts; a header spans both columns, so a click anywhere on it is reported as
    // column 0.
    const Section* section = column == 0 ? sectionAt(row) : nullptr;
    if (!section)
        return;
    bool& expanded = sectionFlag(*section);
    expanded = !expanded;
    // Changing the icon emits cellChanged for column 0, which ValueChanged ignores.
    if (QTableWidgetItem* header = item(row, 0))
        header->setIcon(QIcon(sectionIndicator(expanded)));
    for (int r = section->row + 1; r <= section->last; ++r)
        setRowHidden(r, !expanded);
}

// A missing cell counts as unchecked.
int XShapeSettingTable::checkValue(int row) const
{
    QTableWidgetItem* cell = item(row, 1);
    return cell && cell->checkState() == Qt::Checked ? 1 : 0;
}

void XShapeSettingTable::rebuild() { m_shapeItem->updateObject(true); }

void XShapeSettingTable::rename()
{
    QTableWidgetItem* cell = item(NameRow, 1);
    const QString name = cell ? cell->text().simplified() : QString();
    if (name.isEmpty()) {
        UserInteraction::warning(QStringLiteral("The name of the object may not be blank.\n\n"));
        if (cell) {
            // The table's signals are blocked, or putting the old name back would emit cellChanged
            // and run rename a second time.
            const bool blocked = blockSignals(true);
            cell->setText(m_layer->m_qsDisplayName);
            blockSignals(blocked);
        }
        return;
    }
    m_layer->m_qsDisplayName = name;
    m_shapeItem->setText(0, name);
    m_shapeItem->UpdateOnMapLegend();
}

// Works on the existing actors and renders, without the full rebuild that other settings use; 40
// percent sets 0.4. Props that are no vtkActor keep their opacity here. Without a drawing the
// value is only stored.
void XShapeSettingTable::changeOpacity(int percent)
{
    m_layer->m_fOpacity = percent;
    VShapefile* visual = m_shapeItem->shapeVisual();
    if (!visual)
        return;
    // Not quite opaque until the next rebuild: a fully opaque actor would change its draw pass.
    const double opacity = percent >= 100 ? 0.99 : percent / 100.0;
    vtkPropCollection* props = visual->m_props1;
    // The collection keeps its own cursor, which has to be reset before GetNextProp.
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp())
        if (auto* actor = vtkActor::SafeDownCast(prop))
            actor->GetProperty()->SetOpacity(opacity);
    if (MapView* view = XItem::viewOf(m_shapeItem))
        view->renderNow();
}

void XShapeSettingTable::changeLegendWidth(int width)
{
    LogoData& legend = m_layer->m_LogoData;
    // A legend of width 0 has lost its proportions: scale from the default width.
    const int old = legend.width > 0 ? legend.width : 15;
    legend.width = width;
    // Only p2.x follows the width, in proportion: going from 15 to 30 moves it from 150 to 300.
    // The cast avoids an integer division, which would give 0 for any narrower legend.
    legend.p2.x *= double(width) / old;
    m_shapeItem->UpdateOnMapLegend();
}

void XShapeSettingTable::resetLegend()
{
    LogoData& legend = m_layer->m_LogoData;
    // Stored before the sliders move: if a slider reports its new value to ValueChanged,
    // changeLegendWidth scales by 15 / 15 and p2 stays as set here.
    legend.width = 15;
    legend.p1 = ZPoint2D(10, 50);
    legend.p2 = ZPoint2D(150, 150);
    legend.opacity = 80;
    const bool blocked = blockSignals(true);
    slider(LegendOpacityRow)->setValue(80);
    slider(LegendWidthRow)->setValue(15);
    blockSignals(blocked);
    m_shapeItem->UpdateOnMapLegend();
}

// Every call that passes the first test marks the project as changed, even if a blank name is then
// refused. The row alone selects both the setting and the editor, so the cases have to match the
// kinds of editor the build methods put into the rows.
void XShapeSettingTable::ValueChanged(int row, int column)
{
    if (column != 1 || !m_bInitialized)
        return;
    m_shapeItem->markProjectChanged();
    ZShapeData& l = *m_layer;
    XSliderControl* rowSlider = slider(row);
    XComboBox* rowCombo = combo(row);
    switch (row) {
    case NameRow: rename(); break;
    case SourceRow:
        if (item(row, 1))
            l.m_qsDescription = item(row, 1)->text().simplified();
        break;
    case IdentifyRow:
        // Only stored: this choice triggers no redraw.
        if (rowCombo)
            l.m_identifyField = rowCombo->currentIndex();
        break;
    case LayerRow:
        if (rowSlider) {
            l.m_Layer = int(rowSlider->value());
            rebuild();
        }
        break;
    case OpacityRow:
        if (rowSlider)
            changeOpacity(int(rowSlider->value()));
        break;
    case LineWeightRow:
        if (rowSlider) {
            l.m_LineWidth = int(rowSlider->value());
            rebuild();
        }
        break;
    case PickableRow:
        l.m_bPickable = checkValue(row);
        rebuild();
        break;
    // This row holds a push button without a value; the call itself is the click, as for
    // LegendResetRow.
    case TransformationRow: m_shapeItem->editTransformation(); break;
    case LegendVisibleRow:
        // ToggleOnMapLegend takes no argument, so the new state has to be in the layer before the
        // call.
        l.m_LogoData.isOn = checkValue(row);
        m_shapeItem->ToggleOnMapLegend();
        break;
    case LegendInteractionRow:
        l.m_LogoData.isEnabled = checkValue(row);
        m_shapeItem->EnableOnMapLegendInteraction(l.m_LogoData.isEnabled);
        break;
    case LegendOpacityRow:
        // The percentage is handed to the item; no field of the layer is written here.
        if (rowSlider)
            m_shapeItem->LogoWidgetOpacityChanged(int(rowSlider->value()));
        break;
    case LegendWidthRow:
        if (rowSlider)
            changeLegendWidth(int(rowSlider->value()));
        break;
    case LegendResetRow: resetLegend(); break;
    case LabelVisibleRow:
        l.ShowLabel = checkValue(row);
        rebuild();
        break;
    case LabelFieldRow:
        if (rowCombo) {
            l.LabelField = rowCombo->currentIndex();
            rebuild();
        }
        break;
    case LabelStyleRow:
        // Choosing the same style again costs no rebuild, while the other label rows rebuild
        // without comparing.
        if (rowCombo && rowCombo->currentIndex() != l.labelingStyle) {
            l.labelingStyle = rowCombo->currentIndex();
            rebuild();
        }
        break;
    case LabelSizeRow:
        if (rowCombo) {
            l.labelFontSize = rowCombo->currentIndex();
            rebuild();
        }
        break;
    case LabelColorRow:
        if (auto* picker = qobject_cast<XColorPicker*>(cellWidget(row, 1))) {
            l.labelColor = picker->m_pColorPicker->currentColor();
            rebuild();
        }
        break;
    case SymbolRow:
        if (rowCombo) {
            l.m_symbolNumber = rowCombo->currentIndex();
            rebuild();
        }
        break;
    case SymbolSizeRow:
        if (rowCombo) {
            l.m_symbolSize = rowCombo->currentIndex();
            rebuild();
        }
        break;
    case LabelDistanceRow:
        if (rowCombo) {
            l.polylineLabelDistance = rowCombo->currentIndex();
            rebuild();
        }
        break;
    case FillRow:
        l.m_fillPolygon = checkValue(row);
        rebuild();
        break;
    default: break;
    }
}

void XShapeSettingTable::changeColor()
{
    ShapeSymbolDialog dialog(m_layer, window(),
                             Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint);
    if (!dialog.runModal())
        return;
    // The dialog may have changed the kind of symbology and the number of symbols, so the legend
    // children are rebuilt, not just recoloured; then come the button, the map and the on-map
    // legend. After a cancel none of them is touched.
    m_shapeItem->UpdateLegend();
    m_colorsButton->ShowSymbology(symbologyColors(*m_layer));
    m_shapeItem->updateObject(true);
    m_shapeItem->UpdateOnMapLegend();
}
