#pragma once

#include "core/values/ValueFunctions.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

#include <type_traits>

// A spin box that keeps what the user typed. A plain spin box drops every key that cannot lead
// to a number in its range ("-100" becomes 100 in a box starting at 1, "1e5x" becomes 15) and
// puts the last value back when the focus leaves a text it cannot take ("0" quietly reverts).
// Here any text may be typed and stays until the program or the user changes it; value() holds
// the last number in range, and the dialog refuses the rest by asking problem() on OK. The
// arrows and the program's setValue work as in the plain box.
template <class Box>
class TypedNumberBox : public Box
{
public:
    using Number = std::conditional_t<std::is_same_v<Box, QSpinBox>, int, double>;

    explicit TypedNumberBox(QWidget* parent = nullptr) : Box(parent) {}

    // The typed text as a number in range; false when it is not one.
    bool typedNumber(Number* number = nullptr) const
    {
        Number n{};
        if (!parse(Box::lineEdit()->displayText(), n) || n < Box::minimum() || n > Box::maximum())
            return false;
        if (number)
            *number = n;
        return true;
    }

    // Empty while the text is a number in range, else the range message naming the field.
    QString problem(const QString& label) const
    {
        if (typedNumber())
            return QString();
        return rangeMessage(label, Box::minimum(), Box::maximum());
    }

protected:
    QValidator::State validate(QString& text, int&) const override
    {
        Number n{};
        return parse(text, n) && n >= Box::minimum() && n <= Box::maximum() ? QValidator::Acceptable
                                                                           : QValidator::Intermediate;
    }
    void fixup(QString&) const override {}

    Number valueFromText(const QString& text) const override
    {
        Number n{};
        return parse(text, n) ? n : Box::value();
    }

    QString textFromValue(Number value) const override
    {
        // While the box tidies its text (focus out, hide, show, Enter), a text it cannot take
        // stays as typed instead of the last value taking its place.
        if (m_keepTyped && !typedNumber())
            return Box::lineEdit()->displayText();
        return Box::textFromValue(value);
    }

    void focusOutEvent(QFocusEvent* event) override { keepTyped([&] { Box::focusOutEvent(event); }); }
    void hideEvent(QHideEvent* event) override { keepTyped([&] { Box::hideEvent(event); }); }
    void showEvent(QShowEvent* event) override { keepTyped([&] { Box::showEvent(event); }); }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
            keepTyped([&] { Box::keyPressEvent(event); });
        else
            Box::keyPressEvent(event);
    }

private:
    // In the box's locale, as it shows its values.
    bool parse(const QString& text, Number& number) const
    {
        bool ok = false;
        const QString trimmed = text.trimmed();
        if constexpr (std::is_same_v<Number, int>)
            number = Box::locale().toInt(trimmed, &ok);
        else
            number = Box::locale().toDouble(trimmed, &ok);
        return ok;
    }

    template <class Step>
    void keepTyped(Step step)
    {
        m_keepTyped = true;
        step();
        m_keepTyped = false;
    }

    bool m_keepTyped = false;
};

using XTypedSpinBox = TypedNumberBox<QSpinBox>;
using XTypedDoubleSpinBox = TypedNumberBox<QDoubleSpinBox>;
