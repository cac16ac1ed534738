#pragma once

#include "gui/tree/XGeneralSettingTable.h"

class XCaptionItem;
class XColorPicker;
class XComboBox;
class XSliderControl;

// Settings of a caption: name, text with its placeholders, mouse interaction, opacity, colour
// and font. Every change but the name's and the opacity's redraws the caption.
class XCaptionSettingTable : public XGeneralSettingTable
{
    Q_OBJECT

public:
    enum Row { NameRow = 1, TextRow, InteractionRow, OpacityRow, ColorRow, FamilyRow, WeightRow, StyleRow,
               AlignmentRow, ShadowRow, RowCount };

    XCaptionSettingTable(XCaptionItem* item, QWidget* parent);

    XSliderControl* opacitySlider() const { return m_pSlider; }
    XColorPicker* colorPicker() const { return m_pColorPicker; }
    XComboBox* comboAt(int row) const;

public slots:
    void ValueChanged(int row, int column);

private:
    void addCombo(int row, const QString& label, const QStringList& items, int index);
    void acceptCaptionText();
    void acceptName();
    // Stores a combo row's index in field; true when it changed.
    bool acceptIndex(int row, qint32& field);

    XCaptionItem* m_pCaptionItem;
    XSliderControl* m_pSlider = nullptr;
    XColorPicker* m_pColorPicker = nullptr;
};
