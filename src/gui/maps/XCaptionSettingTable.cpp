/*
 * Shows a caption's data in an editable table and writes each edit back into that data. The
 * constructor fills the rows from the data and only then connects cellChanged, after which
 * ValueChanged dispatches by row. The combo rows go through acceptIndex, which reports real
 * changes only. The text row redraws the caption itself, the opacity row uses the lighter
 * applyOpacity, and the remaining drawn properties share one redraw at the end of ValueChanged.
 */
#include "gui/maps/XCaptionSettingTable.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/maps/XCaptionItem.h"
#include "core/maps/ZCaptionData.h"
#include "gui/model/ActiveModelAccess.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZFDModel.h"

namespace {

const char* const kCaptionInteractionTip = "If this option is checked, you can use the mouse\nto drag and resize the caption.";
const char* const kTextTip =
    "The following codes will be replaced by the data of the active model:\n\\n = line separator.\n"
    "{yyyy} = year. {m} = month. {d} = day.\n{hh} = hour. {mm} = minute. {ss} = second.\n"
    "{sm} = short month. {lm} = long month.\n{p} = stress period. {t} = time step. {l} = layer";

// The value is kept as 1 or 0, which ValueChanged reads back as a boolean. The flags leave out
// editing, so the cell can be ticked but not typed into, even though the table opens editors on
// every trigger.
QInt32Item* captionCheckItem(bool checked, const QString& toolTip = QString())
{
    auto* check = new QInt32Item(checked ? 1 : 0);
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    if (!toolTip.isEmpty())
        check->setToolTip(toolTip);
    return check;
}

}  // namespace

XCaptionSettingTable::XCaptionSettingTable(XCaptionItem* item, QWidget* parent)
    : XGeneralSettingTable(item, parent, RowCount), m_pCaptionItem(item)
{
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setWordWrap(false);
    const ZCaptionData& c = *item->captionData();
    setLabelRow(NameRow, tr("Name"));
    setEditableItem(NameRow, 1, c.m_qsDisplayName);
    setLabelRow(TextRow, tr("Caption Text"));
    setEditableItem(TextRow, 1, c.m_qsDescription);
    this->item(TextRow, 1)->setToolTip(tr(kTextTip));
    setLabelRow(InteractionRow, tr("Enable Interaction"), tr(kCaptionInteractionTip));
    setItem(InteractionRow, 1, captionCheckItem(c.isEnabled, tr(kCaptionInteractionTip)));
    setLabelRow(OpacityRow, tr("Opacity"));
    m_pSlider = new XSliderControl(this, OpacityRow, 1, 0, 100, int(c.m_fOpacity));
    setCellWidget(OpacityRow, 1, m_pSlider);
    setLabelRow(ColorRow, tr("Color"));
    m_pColorPicker = new XColorPicker(this, ColorRow, 1, c.color);
    setCellWidget(ColorRow, 1, m_pColorPicker);
    // The order of the entries matters in the combo rows: the index is stored as it is and handed
    // to the VTK text property. Arial, Courier and Times are 0, 1 and 2 there, as are left,
    // centered and right for the alignment. Reordering a list would change the meaning of stored
    // captions.
    addCombo(FamilyRow, tr("Font Family"), {tr("Arial"), tr("Courier"), tr("Times")}, c.FontFamily);
    addCombo(WeightRow, tr("Font Weight"), {tr("Normal"), tr("Bold")}, c.FontWeight);
    addCombo(StyleRow, tr("Font Style"), {tr("Normal"), tr("Italic")}, c.FontStyle);
    addCombo(AlignmentRow, tr("Text Alignment"), {tr("Left"), tr("Centered"), tr("Right")}, c.TextAlignment);
    setLabelRow(ShadowRow, tr("Text Shadow"));
    setItem(ShadowRow, 1, captionCheckItem(c.TextShadow));
    // Connected after the cells are filled, so that filling them does not count as an edit by the
    // user. ValueChanged also returns early until m_bBuilt is set.
    connect(this, &QTableWidget::cellChanged, this, &XCaptionSettingTable::ValueChanged);
    m_bBuilt = true;
    m_bInitialized = true;
}

void XCaptionSettingTable::addCombo(int row, const QString& label, const QStringList& items, int index)
{
    setLabelRow(row, label);
    auto* combo = new XComboBox(this, row, 1);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    setCellWidget(row, 1, combo);
}

XComboBox* XCaptionSettingTable::comboAt(int row) const
{
    return qobject_cast<XComboBox*>(cellWidget(row, 1));
}

// A missing combo or an unchanged index returns false, which spares the caption a redraw. With
// field at 0 and the combo at 1, field becomes 1 and the result is true.
bool XCaptionSettingTable::acceptIndex(int row, qint32& field)
{
    XComboBox* combo = comboAt(row);
    if (!combo || combo->currentIndex() == field)
        return false;
    field = combo->currentIndex();
    return true;
}

void XCaptionSettingTable::acceptName()
{
    ZCaptionData* c = m_pCaptionItem->captionData();
    const QString name = acceptedName(NameRow, c->m_qsDisplayName);
    // An empty result means that there is no name to take over, so the data and the tree text keep
    // the old one.
    if (name.isEmpty())
        return;
    c->m_qsDisplayName = name;
    m_pCaptionItem->setText(0, name);
}

void XCaptionSettingTable::acceptCaptionText()
{
    ZCaptionData* c = m_pCaptionItem->captionData();
    // simplified trims the ends and turns inner runs of white space, line breaks included, into
    // one space. A line break in the caption therefore has to be written as the \n code.
    const QString text = item(TextRow, 1) ? item(TextRow, 1)->text().simplified() : QString();
    if (text.isEmpty()) {
        showMessageBox(tr("The caption text may not be blank.\n\n"));
        // Signals are blocked while the old text is put back, otherwise the cell change would lead
        // into ValueChanged again.
        const bool blocked = blockSignals(true);
        item(TextRow, 1)->setText(c->m_qsDescription);
        blockSignals(blocked);
        return;
    }
    c->m_qsDescription = text;
    const ModelSelection* selection = m_pCaptionItem->modelSelection();
    // The time has to be handed over before updateObject, which fills the date placeholders from
    // it. Without an active model the caption keeps the time it had.
    if (const ZFDModel* active = selection ? ActiveModelAccess::modelObject(*selection) : nullptr)
        m_pCaptionItem->setDateTime(active->m_currentDateTime);
    m_pCaptionItem->updateObject(true);
}

void XCaptionSettingTable::ValueChanged(int row, int column)
{
    // Column 0 holds the labels, so changes there carry no setting.
    if (!m_bBuilt || column == 0)
        return;
    ZCaptionData* c = m_pCaptionItem->captionData();
    bool redraw = false;
    switch (row) {
    case NameRow:
        acceptName();
        break;
    case TextRow:
        acceptCaptionText();
        break;
    case InteractionRow:
        // The cast relies on the constructor having put a QInt32Item into this cell; the shadow
        // row does the same.
        c->isEnabled = static_cast<QInt32Item*>(item(row, 1))->value() != 0;
        redraw = true;
        break;
    case OpacityRow:
        c->m_fOpacity = m_pSlider->value();
        m_pCaptionItem->applyOpacity();
        break;
    case ColorRow:
        c->color = m_pColorPicker->m_pColorPicker->currentColor();
        redraw = true;
        break;
    case FamilyRow:
        redraw = acceptIndex(row, c->FontFamily);
        break;
    case WeightRow:
        redraw = acceptIndex(row, c->FontWeight);
        break;
    case StyleRow:
        redraw = acceptIndex(row, c->FontStyle);
        break;
    case AlignmentRow:
        redraw = acceptIndex(row, c->TextAlignment);
        break;
    case ShadowRow:
        c->TextShadow = static_cast<QInt32Item*>(item(row, 1))->value() != 0;
        redraw = true;
        break;
    default:
        break;
    }
    if (redraw)
        m_pCaptionItem->updateObject(true);
}
