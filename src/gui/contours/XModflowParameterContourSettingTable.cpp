#include "gui/contours/XModflowParameterContourSettingTable.h"

#include "gui/widgets/XComboBox.h"
#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

using ParameterRow = XContourSettingTableBase;

const QVector<ParameterRow::Role> kParameterTableRoles{
    ParameterRow::Header, ParameterRow::Name, ParameterRow::Notes, ParameterRow::Reference,
    ParameterRow::InvertReference, ParameterRow::DisplayLayer, ParameterRow::Resolution, ParameterRow::Levels,
    ParameterRow::Header, ParameterRow::Mode, ParameterRow::Period, ParameterRow::Layer, ParameterRow::Species,
    ParameterRow::Header, ParameterRow::FillVisible, ParameterRow::FillOpacity,
    ParameterRow::Header, ParameterRow::LineVisible, ParameterRow::LineOpacity, ParameterRow::LineWidth,
    ParameterRow::LineColor,
    ParameterRow::Header, ParameterRow::LabelVisible, ParameterRow::LabelCentered, ParameterRow::LabelOpacity,
    ParameterRow::LabelLineWidth, ParameterRow::LabelDistance,
    ParameterRow::LabelFontSize, ParameterRow::LabelColor, ParameterRow::LabelOrientation,
    ParameterRow::LabelFormat, ParameterRow::LabelPrecision,
    ParameterRow::Header, ParameterRow::LegendVisible, ParameterRow::LegendInteraction, ParameterRow::LegendOpacity,
    ParameterRow::LegendWidth, ParameterRow::LegendReset,
};

const QList<ParameterRow::Group> kParameterTableGroups{
    {0, "General", &ZObjectData::General_Expanded, 1, 7},
    {8, "Sync", &ZObjectData::Sync_Expanded, 9, 12},
    {13, "Color Fill", &ZObjectData::ColorFill_Expanded, 14, 15},
    {16, "Contour Lines", &ZObjectData::ContourLine_Expanded, 17, 20},
    {21, "Contour Labels", &ZObjectData::ContourLabel_Expanded, 22, 31},
    {32, "On-map Legend", &ZObjectData::Legend_Expanded, 33, 37},
};

XModflowParameterContourSettingTable::SpeciesSource& speciesSourceSlot()
{
    static XModflowParameterContourSettingTable::SpeciesSource source;
    return source;
}

QStringList parameterTableNumbers(int count)
{
    QStringList numbers;
    for (int n = 1; n <= count; ++n)
        numbers << QString::number(n);
    return numbers;
}

}  // namespace

void XModflowParameterContourSettingTable::setSpeciesSource(const SpeciesSource& source)
{
    speciesSourceSlot() = source;
}

XModflowParameterContourSettingTable::XModflowParameterContourSettingTable(XModflowContourItem* item, QWidget* parent)
    : XContourSettingTableBase(item, parent, kParameterTableRoles, kParameterTableGroups)
{
    if (!m_contour || !m_contour->grid() || !m_contour->grid()->discretization)
        return;
    QTableWidget::item(8, 0)->setToolTip(QStringLiteral("This group controls what data is displayed."));
    fillGeneralRows(false);
    fillSyncRows();
    fillDrawingRows();
    fillLegendRows();
    if (auto* precision = qobject_cast<XComboBox*>(cellWidget(rowOf(LabelPrecision), 1)))
        precision->setToolTip(QStringLiteral("For Decimal and Scienfitic Notations: maximum number of digits after the "
                                             "decimal point\nFor Compact Notation: maximum number of significant digits."));
    finishConstruction();
}

void XModflowParameterContourSettingTable::fillSyncRows()
{
    const ZModflowContour& c = *m_contour;
    setRowLabel(Mode, QStringLiteral("Mode"), QStringLiteral("Switch the Sync mode."));
    m_modeBox = setCombo(Mode, {"Locked", "Manual", "Auto"}, c.Sync);
    const QString periodTip = c.isTimeDependent ? QStringLiteral("The model parameter of this \nstress period is displayed.")
                                                : QStringLiteral("The model parameter is time-independent.");
    setRowLabel(Period, QStringLiteral("Stress Period"));
    m_periodBox = setCombo(Period, {}, 0, periodTip);
    const QString layerTip = c.is2D ? QStringLiteral("The model parameter is layer-independent.")
                                    : QStringLiteral("The model parameter of this \nlayer is displayed.");
    setRowLabel(Layer, QStringLiteral("Layer"));
    m_layerBox = setCombo(Layer, {}, 0, layerTip);
    const QString speciesTip = c.isMultiSpecies ? QStringLiteral("The model parameter of this \nspecies is displayed.")
                                                : QStringLiteral("The model parameter is species-independent.");
    setRowLabel(Species, QStringLiteral("Species"));
    m_speciesBox = setCombo(Species, {}, 0, speciesTip);
    fillSelectors();
    ApplySyncMode(c.Sync);
}

void XModflowParameterContourSettingTable::fillSelectors()
{
    const ZModflowContour& c = *m_contour;
    const ZModflowDiscretization& dis = *c.grid()->discretization;
    const QSignalBlocker periods(m_periodBox), layers(m_layerBox), species(m_speciesBox);
    m_periodBox->clear();
    m_periodBox->addItems(parameterTableNumbers(dis.NPER));
    m_periodBox->setCurrentIndex(c.stressPeriod);
    m_layerBox->clear();
    m_layerBox->addItems(parameterTableNumbers(dis.NLAY));
    m_layerBox->setCurrentIndex(c.layer);
    m_speciesBox->clear();
    if (speciesSourceSlot())
        for (const auto& entry : speciesSourceSlot()(*m_item->model()))
            m_speciesBox->addItem(entry.first, entry.second);
    m_speciesBox->setCurrentIndex(std::max(0, m_speciesBox->findData(c.speciesIndex)));
}

void XModflowParameterContourSettingTable::UpdateTimeRows()
{
    if (!m_contour || !m_periodBox)
        return;
    disconnect(this, &QTableWidget::cellChanged, this, &XContourSettingTableBase::ValueChanged);
    fillSelectors();
    viewport()->update();
    connect(this, &QTableWidget::cellChanged, this, &XContourSettingTableBase::ValueChanged);
}

void XModflowParameterContourSettingTable::ApplySyncMode(int mode)
{
    static const QStringList tips{
        QStringLiteral("The controls of this group are disabled and locked."),
        QStringLiteral("The controls of this group are enabled."),
        QStringLiteral("The controls of this group are disabled and synced \nwith the corresponding controls on the toolbar."),
    };
    if (mode >= 0 && mode < tips.size())
        m_modeBox->setToolTip(tips[mode]);
    const bool manual = mode == 1;
    m_periodBox->setEnabled(manual && m_contour->isTimeDependent);
    m_layerBox->setEnabled(manual && !m_contour->is2D);
    m_speciesBox->setEnabled(manual && m_contour->isMultiSpecies);
    viewport()->update();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void XModflowParameterContourSettingTable::SyncStateChanged(int mode)
{
    m_contour->Sync = mode;
    ApplySyncMode(mode);
    m_contour->m_bChanged = true;
    m_item->markProjectChanged();
    m_item->updateObject(false);
}

bool XModflowParameterContourSettingTable::applyOwnChange(Role role, int row)
{
    switch (role) {
    case Mode: SyncStateChanged(comboIndex(row)); return true;
    case Period: m_contour->stressPeriod = comboIndex(row); break;
    case Layer: m_contour->layer = comboIndex(row); break;
    case Species: m_contour->speciesIndex = comboData(row).toInt(); break;
    case LineColor:
    case LabelColor:
        (role == LineColor ? m_contour->m_contourLineColor : m_contour->m_contourLabelColor) = pickerColor(row);
        m_item->lineRefresh = true;
        m_item->updateObject(false);
        if (role == LineColor) {
            m_item->UpdateLegend();
            m_item->UpdateOnMapLegend();
        }
        return true;
    default: return false;
    }
    m_item->markForRefresh();
    m_item->updateObject(false);
    return true;
}

void XModflowParameterContourSettingTable::labelFormatChanged()
{
    m_item->updateObject(false);
    m_item->UpdateLegend();
    m_item->UpdateOnMapLegend();
}
