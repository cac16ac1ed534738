#pragma once

#include <QString>

#include <array>
#include <functional>

class ZModflowData;

// The typed values of the new-model dialog that OK checks, and the re-expression of its default
// values when the time or length unit changes. Texts in, texts out: the dialog shows what these
// give, so the rules can be tried without a window.
class NewModelValues
{
public:
    // The default values, in the order in which OK checks them.
    enum Field { HK, T, VK, VCONT, HANI, VANI, Ss, S, R, Sy, Ne, BD, HNOFLOW, HDRY, FieldCount };
    using Texts = std::array<QString, FieldCount>;

    // The texts a fresh dialog shows; HNOFLOW and HDRY are the model's, 12 significant digits.
    static Texts initialTexts(double hnoflow, double hdry);

    // The warning for a simulation length that is not a number above 0; empty when it passes.
    static QString checkSimulationLength(const QString& text);
    // The first default value that fails, with its warning; -1 (message untouched) when all pass.
    static int firstInvalidDefault(const Texts& texts, QString* message);

    // Re-expresses the rate, storage and density values typed in one pair of units in another:
    // HK, T, VK and VCONT per time; HK, T, VK, Ss and BD per length (VCONT is a rate per time
    // only). A unit pair without a factor converts nothing.
    static void convertDefaults(Texts& texts, int fromTime, int toTime, int fromLength, int toLength);
    // factor × the number in text, in general notation with 6 significant digits.
    static QString scaled(const QString& text, double factor);
    // The field's short name as its label gives it ("HK", "Ss").
    static QString nameOf(Field field);
    // The unit of a field's value in the given time and length units ("Meter/Day", "1/Foot"),
    // empty for a value without one.
    static QString unitOf(Field field, int timeUnit, int lengthUnit);

    // Writes the values (value of each field) into the model: the default property values,
    // porosity, bulk density, HNOFLOW and HDRY, and the retardation factor only when asked (the
    // new-model dialog sets it; an imported model's set-up shows it without setting it).
    static void applyTo(ZModflowData& model, const std::function<double(Field)>& value, bool retardation);
};
