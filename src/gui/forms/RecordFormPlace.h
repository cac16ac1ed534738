#pragma once

#include <utility>
#include <vector>

// Where and how one dialog shows a field of a list record: its row among the dialog's rows, the
// object names of its widget, label and apply button, the label, the tips, the What's This text
// where it is not the dialog's reading of the tip, the choices of a whole-number option, whether
// the form takes a whole number only and the field's place in the list the shape dialogs'
// SetValues takes, the tips of a choice list's entries and whether the dialog gives its entries.
// A table dialog's column (RecordFieldForm::column) says its header, tip and width, whether it is
// hidden and whether its box shows a flag's opposite. Null texts are "not given".
class RecordFormPlace
{
public:
    // A widget other than the one the field's kind gives: a real in a spin box of whole steps
    // (a percentage: it shows the value truncated and sets it only when changed), a real in a
    // spin box of decimals (set only when changed at those decimals), a flag as a checkable group
    // box titled by the label, holding the fields the dialog places in it. RecordFormWidget builds
    // them; the MNW1 cell dialog shows and reads back the spin boxes, RecordFormRows only the
    // widgets of the fields' kinds and the group.
    enum class Box { ByKind, WholeSteps, Decimals, Group };

    RecordFormPlace() = default;
    RecordFormPlace(int position, const char* name, const char* label)
        : m_position(position), m_name(name), m_label(label)
    {
    }

    RecordFormPlace& label(const char* text)
    {
        m_label = text;
        return *this;
    }
    // The unit of a label of the place's own (as dimensions, "L/T"), shown after it in the model's
    // units.
    RecordFormPlace& unit(const char* dimensions)
    {
        m_unit = dimensions;
        return *this;
    }
    RecordFormPlace& labelName(const char* name)
    {
        m_labelName = name;
        return *this;
    }
    RecordFormPlace& tip(const char* text)
    {
        m_tip = text;
        return *this;
    }
    RecordFormPlace& labelTip(const char* text)
    {
        m_labelTip = text;
        return *this;
    }
    RecordFormPlace& whatsThis(const char* text)
    {
        m_whatsThis = text;
        return *this;
    }
    // The label's What's This text, where it is not the dialog's reading of the label's tip.
    RecordFormPlace& labelWhatsThis(const char* text)
    {
        m_labelWhatsThis = text;
        return *this;
    }
    RecordFormPlace& apply(const char* buttonName)
    {
        m_applyName = buttonName;
        return *this;
    }
    RecordFormPlace& passed(int position)
    {
        m_passed = position;
        return *this;
    }
    RecordFormPlace& choices(std::vector<const char*> texts)
    {
        m_choices = std::move(texts);
        return *this;
    }
    RecordFormPlace& wholeNumber()
    {
        m_wholeNumber = true;
        return *this;
    }
    // The tips of a choice list's entries, in the field's order of its allowed values.
    RecordFormPlace& choiceTips(std::vector<const char*> texts)
    {
        m_choiceTips = std::move(texts);
        return *this;
    }
    // A choice list whose entries the dialog gives (the model's observation points), not the form.
    RecordFormPlace& dialogChoices()
    {
        m_dialogChoices = true;
        return *this;
    }
    // A whole number's spin box takes the field's range.
    RecordFormPlace& fieldRange()
    {
        m_fieldRange = true;
        return *this;
    }
    // The tip of the value's own widget, where the dialog shows the form's tip beside it (a
    // Variable / Value / Description table).
    RecordFormPlace& valueTip(const char* text)
    {
        m_valueTip = text;
        return *this;
    }
    // A spin box of steps of `step` with `suffix`, over the field's range.
    RecordFormPlace& wholeSteps(int step, const char* suffix)
    {
        m_box = Box::WholeSteps;
        m_step = step;
        m_suffix = suffix;
        return *this;
    }
    RecordFormPlace& decimals(int count, double lower, double upper)
    {
        m_box = Box::Decimals;
        m_decimals = count;
        m_lower = lower;
        m_upper = upper;
        return *this;
    }
    // A flag shown as a checkable group box titled with the label, which holds the rows the dialog
    // puts in it.
    RecordFormPlace& group()
    {
        m_box = Box::Group;
        return *this;
    }
    // A group drawn flat: its title over a line, without a frame.
    RecordFormPlace& flat()
    {
        m_flat = true;
        return *this;
    }
    // The field's "Edit..." button an auto-default button of its dialog: Enter presses it while it
    // has the focus. Otherwise Enter there goes to the dialog's default button.
    RecordFormPlace& autoDefaultButton()
    {
        m_autoDefault = true;
        return *this;
    }
    RecordFormPlace& width(int pixels)
    {
        m_width = pixels;
        return *this;
    }
    RecordFormPlace& hidden()
    {
        m_hidden = true;
        return *this;
    }
    RecordFormPlace& inverted()
    {
        m_inverted = true;
        return *this;
    }
    // The field's label shown a step in, under the row it belongs to.
    RecordFormPlace& indented()
    {
        m_indented = true;
        return *this;
    }

    int position() const { return m_position; }
    const char* name() const { return m_name; }
    const char* label() const { return m_label; }
    const char* unit() const { return m_unit; }
    const char* labelName() const { return m_labelName; }
    const char* tip() const { return m_tip; }
    const char* labelTip() const { return m_labelTip; }
    const char* whatsThis() const { return m_whatsThis; }
    const char* labelWhatsThis() const { return m_labelWhatsThis; }
    const char* applyName() const { return m_applyName; }
    int passed() const { return m_passed >= 0 ? m_passed : m_position; }
    const std::vector<const char*>& choices() const { return m_choices; }
    bool takesWholeNumber() const { return m_wholeNumber; }
    const std::vector<const char*>& choiceTips() const { return m_choiceTips; }
    bool takesDialogChoices() const { return m_dialogChoices; }
    const char* valueTip() const { return m_valueTip; }
    bool isGroup() const { return m_box == Box::Group; }
    bool takesFieldRange() const { return m_fieldRange; }
    bool isFlat() const { return m_flat; }
    bool isAutoDefault() const { return m_autoDefault; }
    Box box() const { return m_box; }
    int step() const { return m_step; }
    const char* suffix() const { return m_suffix; }
    int decimalCount() const { return m_decimals; }
    double lower() const { return m_lower; }
    double upper() const { return m_upper; }
    int width() const { return m_width; }
    bool isHidden() const { return m_hidden; }
    bool isInverted() const { return m_inverted; }
    bool isIndented() const { return m_indented; }

    // `base` with what this place gives in its stead (the polyline form over the polygon's).
    RecordFormPlace over(const RecordFormPlace& base) const
    {
        RecordFormPlace merged = base;
        for (auto [text, into] : {std::pair{m_name, &merged.m_name}, {m_label, &merged.m_label}, {m_unit, &merged.m_unit},
                                  {m_labelName, &merged.m_labelName}, {m_tip, &merged.m_tip},
                                  {m_labelTip, &merged.m_labelTip}, {m_whatsThis, &merged.m_whatsThis},
                                  {m_labelWhatsThis, &merged.m_labelWhatsThis}, {m_valueTip, &merged.m_valueTip}})
            if (text)
                *into = text;
        if (!m_choices.empty())
            merged.m_choices = m_choices;
        if (!m_choiceTips.empty())
            merged.m_choiceTips = m_choiceTips;
        if (m_box != Box::ByKind) {
            merged.m_box = m_box;
            merged.m_step = m_step;
            merged.m_suffix = m_suffix;
            merged.m_decimals = m_decimals;
            merged.m_lower = m_lower;
            merged.m_upper = m_upper;
        }
        merged.m_wholeNumber = merged.m_wholeNumber || m_wholeNumber;
        merged.m_dialogChoices = merged.m_dialogChoices || m_dialogChoices;
        merged.m_fieldRange = merged.m_fieldRange || m_fieldRange;
        merged.m_flat = merged.m_flat || m_flat;
        merged.m_autoDefault = merged.m_autoDefault || m_autoDefault;
        return merged;
    }

private:
    int m_position = -1;
    const char* m_name = nullptr;
    const char* m_label = nullptr;
    const char* m_unit = nullptr;
    const char* m_labelName = nullptr;
    const char* m_tip = nullptr;
    const char* m_labelTip = nullptr;
    const char* m_whatsThis = nullptr;
    const char* m_labelWhatsThis = nullptr;
    const char* m_applyName = nullptr;
    int m_passed = -1;
    std::vector<const char*> m_choices;
    bool m_wholeNumber = false;
    std::vector<const char*> m_choiceTips;
    bool m_dialogChoices = false;
    const char* m_valueTip = nullptr;
    bool m_fieldRange = false;
    bool m_flat = false;
    bool m_autoDefault = false;
    Box m_box = Box::ByKind;
    int m_step = 1;
    const char* m_suffix = nullptr;
    int m_decimals = 0;
    double m_lower = 0.0;
    double m_upper = 0.0;
    int m_width = -1;
    bool m_hidden = false;
    bool m_inverted = false;
    bool m_indented = false;
};
