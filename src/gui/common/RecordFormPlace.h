#pragma once

#include <utility>
#include <vector>

// Where and how one dialog shows a field of a list record: its row among the dialog's rows, the
// object names of its widget, label and apply button, the label, the tips, the What's This text
// where it is not the dialog's reading of the tip, the choices of a whole-number option, whether
// the form takes a whole number only and the field's place in the list the shape dialogs'
// SetValues takes, the tips of a choice list's entries and whether the dialog gives its entries.
// Null texts are "not given".
class RecordFormPlace
{
public:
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
    // A flag shown as a checkable group box titled with the label, which holds the rows the dialog
    // puts in it.
    RecordFormPlace& group()
    {
        m_group = true;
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

    int position() const { return m_position; }
    const char* name() const { return m_name; }
    const char* label() const { return m_label; }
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
    bool isGroup() const { return m_group; }
    bool takesFieldRange() const { return m_fieldRange; }

    // `base` with what this place gives in its stead (the polyline form over the polygon's).
    RecordFormPlace over(const RecordFormPlace& base) const
    {
        RecordFormPlace merged = base;
        for (auto [text, into] : {std::pair{m_name, &merged.m_name}, {m_label, &merged.m_label},
                                  {m_labelName, &merged.m_labelName}, {m_tip, &merged.m_tip},
                                  {m_labelTip, &merged.m_labelTip}, {m_whatsThis, &merged.m_whatsThis},
                                  {m_labelWhatsThis, &merged.m_labelWhatsThis}, {m_valueTip, &merged.m_valueTip}})
            if (text)
                *into = text;
        if (!m_choices.empty())
            merged.m_choices = m_choices;
        if (!m_choiceTips.empty())
            merged.m_choiceTips = m_choiceTips;
        merged.m_wholeNumber = merged.m_wholeNumber || m_wholeNumber;
        merged.m_dialogChoices = merged.m_dialogChoices || m_dialogChoices;
        merged.m_group = merged.m_group || m_group;
        merged.m_fieldRange = merged.m_fieldRange || m_fieldRange;
        return merged;
    }

private:
    int m_position = -1;
    const char* m_name = nullptr;
    const char* m_label = nullptr;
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
    bool m_group = false;
    bool m_fieldRange = false;
};
