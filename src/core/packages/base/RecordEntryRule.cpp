/*
 * Tests an entered text against a numeric rule. above and whole make a rule by changing the kind
 * of a plain minimum rule, orWhole returns a copy that takes one more whole number, and accepts
 * tries that number before the kind's own range.
 */
#include "core/packages/base/RecordEntryRule.h"

#include "core/values/ValueFunctions.h"

RecordEntryRule RecordEntryRule::above(double bound, const char* message)
{
    RecordEntryRule rule(bound, message);
    rule.m_kind = Kind::Above;
    return rule;
}

RecordEntryRule RecordEntryRule::whole(int minimum, int maximum, const char* message)
{
    RecordEntryRule rule(minimum, message);
    rule.m_kind = Kind::Whole;
    rule.m_wholeMaximum = maximum;
    return rule;
}

RecordEntryRule RecordEntryRule::orWhole(int value) const
{
    RecordEntryRule rule = *this;
    rule.m_hasAlso = true;
    rule.m_also = value;
    return rule;
}

bool RecordEntryRule::accepts(const QString& text) const
{
    const QString simplified = text.simplified();
    bool whole = false;
    // toInt gives 0 for a text that is no number, so with an extra value of 0 "abc" would pass if
    // whole were not tested too.
    if (m_hasAlso && simplified.toInt(&whole) == m_also && whole)
        return true;
    switch (m_kind) {
    case Kind::Whole:
        return isValidInt(simplified, int(m_minimum), m_wholeMaximum);
    case Kind::Above:
        return isValidDouble(simplified, m_minimum, kLargest) && simplified.toDouble() > m_minimum;
    case Kind::AtLeast:
        break;
    }
    return isValidDouble(simplified, m_minimum, kLargest);
}

QString RecordEntryRule::refusal(const QString& translated) const
{
    return m_kind == Kind::Whole && translated.contains(QLatin1String("%1")) ? translated.arg(m_wholeMaximum)
                                                                             : translated;
}
