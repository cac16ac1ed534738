/*
 * Fills a two-column table from a package's notes and display settings and writes edits back into
 * the package. The constructor creates the rows, puts labels in column 0 and editors in column 1,
 * applies the stored fold states and connects the cell signals last. From then on CellClicked
 * folds the two groups, while ValueChanged reads the editor of the changed row, stores its value
 * and has the tree item redraw. Row numbers tie these steps together: the kind rows start at
 * FirstKindRow in the order of m_kinds, and the highlight row, if there is one, follows them.
 */
#include "gui/packages/list/XModflowListPackageSettingTable.h"

#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XColorPicker2.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XSliderControl.h"
#include "core/model/ZModflowPackage.h"
#include "gui/tree/XItem.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPixmap>

#include "gui/widgets/QtColorPicker.h"

namespace {

QPixmap groupIndicator(bool open)
{
    return QPixmap(open ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
}

// Every kind other than 0 and 1 ends at the third colour, here and in the three helpers below. The
// negative markers kAllColours and kLineWidth must therefore be sorted out by the caller first.
QColor kindColour(const ZModflowPackage& package, int kind)
{
    return kind == 0 ? package.color0() : kind == 1 ? package.color1() : package.color2();
}

bool kindShown(const ZModflowPackage& package, int kind)
{
    return kind == 0 ? package.isVisible0() : kind == 1 ? package.isVisible1() : package.isVisible2();
}

void setKindColour(ZModflowPackage& package, int kind, const QColor& colour)
{
    if (kind == 0)
        package.setColor0(colour);
    else if (kind == 1)
        package.setColor1(colour);
    else
        package.setColor2(colour);
}

void setKindShown(ZModflowPackage& package, int kind, bool shown)
{
    if (kind == 0)
        package.setVisible0(shown);
    else if (kind == 1)
        package.setVisible1(shown);
    else
        package.setVisible2(shown);
}

}  // namespace

XModflowListPackageSettingTable::XModflowListPackageSettingTable(QWidget* parent, XItem* item,
                                                                 const QList<KindRow>& kinds,
                                                                 const QStringList& highlightChoices,
                                                                 const QString& highlightToolTip)
    : XPropertyTableWidget(parent, item),
      m_package(item ? ZObjectData::packageOf(item->getData()) : nullptr),
      m_kinds(kinds),
      m_withHighlight(!highlightChoices.isEmpty())
{
    // lastRow() depends on m_kinds and m_withHighlight, which the initializers have set by now.
    // Three kinds with a highlight take rows 5 to 7 and 8, so 9 rows; without the highlight there
    // are 8.
    setUpSettingRows(lastRow() + 1);
    // Without a package the rows stay unfilled and no signal is connected.
    if (!m_package)
        return;
    QPixmap blank(QStringLiteral(":/images/indicatornothing.png"));
    setSection(General, QStringLiteral("General"), m_package->General_Expanded);
    SetLabelItem(Notes, 0, QStringLiteral("Notes"), true, &blank, QStringLiteral("notes about this package"));
    m_pNotesWidget = new XLabelPushButton(this, notesSummary(m_package->UserNotes),
                                          QStringLiteral("Click the [...] button to edit \nnotes about this package"), 0);
    setCellWidget(Notes, 1, m_pNotesWidget);
    connect(m_pNotesWidget, &XLabelPushButton::buttonClicked, this, &XPropertyTableWidget::DisplayNotes);

    setSection(DisplaySettings, QStringLiteral("Display Settings"), m_package->DisplaySettings_Expanded);
    const QString layerTip = QStringLiteral("The items with smaller values of Display Layer are drawn \n"
                                            "on top of the items with larger values.");
    SetLabelItem(DisplayLayer, 0, QStringLiteral("Display Layer"), true, &blank, layerTip);
    auto* layer = new XSliderControl(this, DisplayLayer, 1, 1, 1000, m_package->m_Layer);
    layer->setToolTip(layerTip);
    setCellWidget(DisplayLayer, 1, layer);
    SetLabelItem(Opacity, 0, QStringLiteral("Opacity"), true, &blank);
    setCellWidget(Opacity, 1, new XSliderControl(this, Opacity, 1, 0, 100, int(m_package->m_fOpacity)));
    // Entry i of the kinds sits in row FirstKindRow + i; ValueChanged goes back with row -
    // FirstKindRow, so both must use the same offset.
    for (int i = 0; i < m_kinds.size(); ++i) {
        const int row = FirstKindRow + i;
        SetLabelItem(row, 0, m_kinds.at(i).label, true, &blank);
        const int kind = m_kinds.at(i).colour;
        if (kind == kLineWidth)
            setCellWidget(row, 1, new XSliderControl(this, row, 1, 1, 10, m_package->LineWidth));
        else if (kind == kAllColours)
            setCellWidget(row, 1, new XColorPicker(this, row, 1, m_package->color0()));
        else
            setCellWidget(row, 1, new XColorPicker2(this, row, 1, kindColour(*m_package, kind), kindShown(*m_package, kind)));
    }
    if (m_withHighlight) {
        SetLabelItem(highlightRow(), 0, QStringLiteral("Highlight Parameter"), true, &blank);
        auto* highlight = new XComboBox(this, highlightRow(), 1);
        highlight->addItems(highlightChoices);
        // The package stores the position in the choice list, so the order of highlightChoices
        // must match the numbers the package uses.
        highlight->setCurrentIndex(m_package->floodFillParameter());
        highlight->setToolTip(highlightToolTip);
        setCellWidget(highlightRow(), 1, highlight);
    }

    // The ranges leave out the two heading rows, which stay visible so that a folded group can be
    // opened again.
    showGroup(Notes, Notes, m_package->General_Expanded);
    showGroup(DisplayLayer, lastRow(), m_package->DisplaySettings_Expanded);
    // Connected only after the table is filled, so that setting up the cells does not run
    // ValueChanged and mark the project as changed.
    connect(this, &QTableWidget::cellClicked, this, &XModflowListPackageSettingTable::CellClicked);
    connect(this, &QTableWidget::cellChanged, this, &XModflowListPackageSettingTable::ValueChanged);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    hide();
}

void XModflowListPackageSettingTable::setSection(int row, const QString& text, bool open)
{
    QPixmap icon = groupIndicator(open);
    SetLabelItem(row, 0, text, true, &icon);
    item(row, 0)->setBackground(QColor(240, 240, 240));
    // The heading covers both columns, so a click anywhere on it arrives as column 0, the column
    // CellClicked accepts.
    setSpan(row, 0, 1, 2);
}

// Both ends are included. Rows are hidden and not removed, which keeps the fixed row numbers
// valid.
void XModflowListPackageSettingTable::showGroup(int first, int last, bool open)
{
    for (int row = first; row <= last; ++row)
        setRowHidden(row, !open);
}

void XModflowListPackageSettingTable::CellClicked(int row, int column)
{
    if (column != 0 || !m_package || (row != General && row != DisplaySettings))
        return;
    // A reference into the package, so the flip below is stored there and the next table built for
    // this package opens with the same folding.
    bool& expanded = row == General ? m_package->General_Expanded : m_package->DisplaySettings_Expanded;
    expanded = !expanded;
    item(row, 0)->setData(Qt::DecorationRole, groupIndicator(expanded));
    if (row == General)
        showGroup(Notes, Notes, expanded);
    else
        showGroup(DisplayLayer, lastRow(), expanded);
}

void XModflowListPackageSettingTable::ValueChanged(int row, int column)
{
    // Only column 1 holds editors. Swapping a heading's icon in CellClicked changes an item in
    // column 0, and this test keeps that from marking the project as changed.
    if (column != 1 || !m_package)
        return;
    m_package->markProjectChanged();
    // In the branches for kind rows the range tests come before m_kinds.at, which needs a valid
    // index. highlightRow() is one past the last kind row even when there is no highlight row. The
    // line width and all-colours rows are taken before the general kind branch, whose helpers
    // would treat their negative numbers as the third kind.
    if (row == DisplayLayer) {
        auto* slider = dynamic_cast<XSliderControl*>(cellWidget(row, column));
        // The slider's value is compared as a whole number, so a signal that leaves the layer the
        // same causes no redraw.
        if (slider && int(slider->value()) != m_package->m_Layer) {
            m_package->m_Layer = int(slider->value());
            if (m_pItem)
                m_pItem->updateObject(false);
        }
    } else if (row == Opacity) {
        if (auto* slider = dynamic_cast<XSliderControl*>(cellWidget(row, column))) {
            // Opacity is passed straight to the tree item and needs no updateObject call, unlike
            // the other settings here.
            m_package->m_fOpacity = slider->value();
            if (XItem* item = XItem::of(m_pItem))
                item->setOpacity(m_package->m_fOpacity);
        }
    } else if (row >= FirstKindRow && row < highlightRow() && m_kinds.at(row - FirstKindRow).colour == kLineWidth) {
        if (auto* slider = dynamic_cast<XSliderControl*>(cellWidget(row, column))) {
            m_package->LineWidth = int(slider->value());
            if (m_pItem)
                m_pItem->updateObject(false);
        }
    } else if (row >= FirstKindRow && row < highlightRow() && m_kinds.at(row - FirstKindRow).colour == kAllColours) {
        if (auto* picker = dynamic_cast<XColorPicker*>(cellWidget(row, column))) {
            m_package->setAllColors(picker->m_pColorPicker->currentColor());
            if (m_pItem)
                m_pItem->updateObject(false);
        }
    } else if (row >= FirstKindRow && row < highlightRow()) {
        if (auto* picker = dynamic_cast<XColorPicker2*>(cellWidget(row, column))) {
            const int kind = m_kinds.at(row - FirstKindRow).colour;
            // The signal does not tell whether the check box or the colour was edited, so both are
            // written before the single redraw.
            setKindShown(*m_package, kind, picker->m_pCheckBox->isChecked());
            setKindColour(*m_package, kind, picker->m_pColorPicker->currentColor());
            if (m_pItem)
                m_pItem->updateObject(false);
        }
    } else if (m_withHighlight && row == highlightRow()) {
        if (auto* highlight = dynamic_cast<XComboBox*>(cellWidget(row, column))) {
            m_package->setFloodFillParameter(highlight->currentIndex());
            if (m_pItem)
                m_pItem->updateObject(false);
        }
    }
}

ModelUnitText XModflowListPackageSettingTable::unitsOf(XItem* item)
{
    // Static, so a caller can label its highlight choices with units before it constructs the
    // table. A null item or one without a package gives a default ModelUnitText.
    const ZModflowPackage* package = item ? ZObjectData::packageOf(item->getData()) : nullptr;
    return package ? ModelUnitText::of(package->modelServices().units()) : ModelUnitText();
}

QString XModflowListPackageSettingTable::averagedHighlightTip()
{
    // The line breaks belong to the text that translations are looked up by, so changing them here
    // loses an existing translation.
    return tr("When double-clicking on a cell, all cells with the same parameter value\n"
              "will be filled with a color. If multiple instances are assigned to a cell,\n"
              "the average parameter value is used.");
}
