#pragma once

#include <QString>

#include <limits>

// What a dialog accepts as a field's value and what it says when it refuses a text: a number of
// at least a bound or above it, or a whole number in a range, perhaps with one more whole number
// beside them (the -1 of a segment's inflow). The rule given no bound takes any number.
class RecordEntryRule
{
public:
    static constexpr double kLargest = std::numeric_limits<double>::max();

    RecordEntryRule() = default;
    // A number from `minimum` to the largest double.
    RecordEntryRule(double minimum, const char* message) : m_minimum(minimum), m_message(message) {}
    // A number above `bound`.
    static RecordEntryRule above(double bound, const char* message);
    // A whole number from `minimum` to `maximum`; a "%1" in the message is the maximum.
    static RecordEntryRule whole(int minimum, int maximum, const char* message);
    // The rule that also accepts the whole number `value`.
    RecordEntryRule orWhole(int value) const;

    // Whether a message was given (a rule of the field's own).
    bool isGiven() const { return m_message != nullptr; }
    // Whether the text, its white space simplified, is acceptable.
    bool accepts(const QString& text) const;
    double minimum() const { return m_minimum; }
    const char* message() const { return m_message; }
    // The translated message with the whole range's maximum in place of "%1".
    QString refusal(const QString& translated) const;

private:
    enum class Kind { AtLeast, Above, Whole };

    Kind m_kind = Kind::AtLeast;
    double m_minimum = -kLargest;
    int m_wholeMaximum = std::numeric_limits<int>::max();
    bool m_hasAlso = false;
    int m_also = 0;
    const char* m_message = nullptr;
};
