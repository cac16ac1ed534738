#include "packages/XModflowModelWettingSettingTable.h"

#include "app/ZAppContext.h"
#include "common/XComboBox.h"
#include "common/XLabelPushButton.h"
#include "packages/ZModflowWetting.h"
#include "tree/XItem.h"

#include <QHeaderView>
#include <QPixmap>

namespace {

QPixmap indicator(bool open)
{
    return QPixmap(open ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png"));
}

}  // namespace

XModflowModelWettingSettingTable::XModflowModelWettingSettingTable(QWidget* parent, XItem* item)
    : XPropertyTableWidget(parent, item), m_wetting(item ? dynamic_cast<ZModflowWetting*>(item->getData()) : nullptr)
{
    setUpSettingRows(RowCount);
    if (!m_wetting)
        return;

    QPixmap blank(QStringLiteral(":/images/indicatornothing.png"));
    setSection(General, QStringLiteral("General"), m_wetting->General_Expanded);
    SetLabelItem(Notes, 0, QStringLiteral("Notes"), true, &blank, QStringLiteral("notes about this package"));
    m_pNotesWidget = new XLabelPushButton(this, notesSummary(m_wetting->UserNotes),
                                          QStringLiteral("Click the [...] button to edit \nnotes about this package"), 0);
    setCellWidget(Notes, 1, m_pNotesWidget);
    connect(m_pNotesWidget, &XLabelPushButton::buttonClicked, this, &XPropertyTableWidget::DisplayNotes);
    setRowHidden(Notes, !m_wetting->General_Expanded);

    setSection(DisplaySettings, QStringLiteral("Display Settings"), m_wetting->DisplaySettings_Expanded);
    SetLabelItem(HighlightParameter, 0, QStringLiteral("Highlight Parameter"), true, &blank);
    auto* highlight = new XComboBox(this, HighlightParameter, 1);
    highlight->addItem(QStringLiteral("Wetting threshold"));
    highlight->setCurrentIndex(m_wetting->FloodFillParameter);
    highlight->setToolTip(QStringLiteral("When double-clicking on a cell, all cells with the same parameter value\n"
                                         "will be filled with a color."));
    setCellWidget(HighlightParameter, 1, highlight);
    setRowHidden(HighlightParameter, !m_wetting->DisplaySettings_Expanded);

    connect(this, &QTableWidget::cellClicked, this, &XModflowModelWettingSettingTable::CellClicked);
    connect(this, &QTableWidget::cellChanged, this, &XModflowModelWettingSettingTable::ValueChanged);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
}

void XModflowModelWettingSettingTable::setSection(int row, const QString& text, bool open)
{
    QPixmap icon = indicator(open);
    SetLabelItem(row, 0, text, true, &icon);
    item(row, 0)->setBackground(QColor(240, 240, 240));
    setSpan(row, 0, 1, 2);
}

void XModflowModelWettingSettingTable::CellClicked(int row, int column)
{
    if (column != 0 || !m_wetting || (row != General && row != DisplaySettings))
        return;
    bool& expanded = row == General ? m_wetting->General_Expanded : m_wetting->DisplaySettings_Expanded;
    expanded = !expanded;
    item(row, 0)->setData(Qt::DecorationRole, indicator(expanded));
    setRowHidden(row + 1, !expanded);
}

void XModflowModelWettingSettingTable::ValueChanged(int row, int column)
{
    if (column != 1 || !m_wetting)
        return;
    if (appContext())
        appContext()->modified = true;
    if (row != HighlightParameter)
        return;
    if (auto* highlight = dynamic_cast<XComboBox*>(cellWidget(row, column))) {
        m_wetting->FloodFillParameter = highlight->currentIndex();
        if (m_pItem)
            m_pItem->updateObject(true);
    }
}
