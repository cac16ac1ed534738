/*
 * Supplies, checks and converts the default values of a new model as texts, then writes the
 * accepted numbers into the model. The texts sit in an array indexed by Field, and the rule table,
 * the initial texts and the names rely on that same order, so a new field needs an entry at the
 * same place in each. A change of units rewrites the texts in place. applyTo checks nothing
 * itself: it takes numbers from a callback, so the checks have to run before it.
 */
#include "core/model/NewModelValues.h"

#include "core/app/UnitConversions.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ZModflowData.h"

#include <QLocale>

#include <limits>

namespace {

const double kLargest = std::numeric_limits<double>::max();
const double kHeadLimit = 1e35;

// One field's check. min and max are the bounds given to isValidDouble; positive adds the strict
// test above 0, which HNOFLOW and HDRY go without because they may be negative.
struct Rule {
    double min;
    double max;
    bool positive;
    const char* message;
};

// Indexed by NewModelValues::Field.
const Rule kRules[NewModelValues::FieldCount] = {
    {0, kLargest, true, "HK must be > 0.\n\n"},
    {0, kLargest, true, "T must be > 0.\n\n"},
    {0, kLargest, true, "VK must be > 0.\n\n"},
    {0, kLargest, true, "VCONT must be > 0.\n\n"},
    {0, kLargest, true, "HANI must be > 0.\n\n"},
    {0, kLargest, true, "VANI must be > 0.\n\n"},
    {0, kLargest, true, "Ss must be > 0.\n\n"},
    {0, kLargest, true, "S must be > 0.\n\n"},
    {0, kLargest, true, "R must be > 0.\n\n"},
    {0, 1, true, "Valid range of Sy is 0 < Sy <= 1.\n\n"},
    {0, 1, true, "Valid range of ne is 0 < ne <= 1.\n\n"},
    {0, kLargest, true, "BD must be > 0.\n\n"},
    {-kHeadLimit, kHeadLimit, false, "HNOFLOW must be between -1E35 and +1E35.\n\n"},
    {-kHeadLimit, kHeadLimit, false, "HDRY must be between -1E35 and +1E35.\n\n"},
};

bool passes(const QString& text, const Rule& rule)
{
    if (!isValidDouble(text, rule.min, rule.max))
        return false;
    // QLocale gives 0 for a text it cannot read, so such a text fails a positive rule just as a
    // typed 0 does.
    return !rule.positive || QLocale().toDouble(text.simplified()) > 0.0;
}

bool usable(double factor)
{
    // A factor of 0 would wipe out the values or be divided by, and -1 would turn their signs;
    // with either, the texts stay as typed.
    return factor != 0.0 && factor != -1.0;
}

}  // namespace

NewModelValues::Texts NewModelValues::initialTexts(double hnoflow, double hdry)
{
    // One text for each Field in enum order: the ninth, "1", is R and the twelfth, "2000", is BD.
    return {"0.0001", "0.001", "0.00001", "0.000001", "1", "1", "0.0001", "0.001", "1", "0.2", "0.2", "2000",
            QString::number(hnoflow, 'g', 12), QString::number(hdry, 'g', 12)};
}

QString NewModelValues::checkSimulationLength(const QString& text)
{
    // This rule can go without a message because passes never reads it.
    if (passes(text, {0, kLargest, true, nullptr}))
        return QString();
    return QStringLiteral("Length of Simulation must be > 0.\n\n");
}

int NewModelValues::firstInvalidDefault(const Texts& texts, QString* message)
{
    // Stops at the first failure, so one warning is given at a time and the returned index tells
    // which field it belongs to.
    for (int field = 0; field < FieldCount; ++field) {
        if (passes(texts[field], kRules[field]))
            continue;
        if (message)
            *message = QString::fromLatin1(kRules[field].message);
        return field;
    }
    return -1;
}

QString NewModelValues::scaled(const QString& text, double factor)
{
    return QString::number(text.toDouble() * factor, 'g', 6);
}

QString NewModelValues::nameOf(Field field)
{
    static const char* const names[FieldCount] = {"HK", "T",  "VK", "VCONT", "HANI", "VANI",    "Ss",
                                                  "S",  "R",  "Sy", "ne",    "BD",   "HNOFLOW", "HDRY"};
    return QString::fromLatin1(names[field]);
}

QString NewModelValues::unitOf(Field field, int timeUnit, int lengthUnit)
{
    const QString time = timeUnitName(timeUnit);
    const QString length = lengthUnitName(lengthUnit);
    switch (field) {
    case HK:
    case VK:
        return length + QLatin1Char('/') + time;
    case T:
        return length + QString::fromUtf8("²/") + time;
    case VCONT:
        return QStringLiteral("1/") + time;
    case Ss:
        return QStringLiteral("1/") + length;
    case BD:
        return QStringLiteral("mass/") + length + QString::fromUtf8("³");
    case HNOFLOW:
    case HDRY:
        return length;
    // HANI, VANI, S, R, Sy and Ne end here. convertDefaults leaves the same fields alone, so a
    // unit added here needs its conversion there.
    default:
        return QString();
    }
}

void NewModelValues::convertDefaults(Texts& texts, int fromTime, int toTime, int fromLength, int toLength)
{
    if (fromTime != toTime) {
        // Time is in the denominator of these four, hence the reciprocal: with f = 24, an HK of
        // "0.0001" becomes "4.16667e-06".
        const double f = timeUnitFactor(fromTime, toTime);
        if (usable(f))
            for (Field field : {HK, T, VK, VCONT})
                texts[field] = scaled(texts[field], 1.0 / f);
    }
    if (fromLength != toLength) {
        const double g = lengthUnitFactor(fromLength, toLength);
        // The power of g follows the power of length in unitOf. With g = 2, a T of "0.001" becomes
        // "0.004" and a BD of "2000" becomes "250". When both units change, HK, T and VK have
        // already been through the time step and are rounded to six digits a second time.
        if (usable(g)) {
            texts[HK] = scaled(texts[HK], g);
            texts[T] = scaled(texts[T], g * g);
            texts[VK] = scaled(texts[VK], g);
            texts[Ss] = scaled(texts[Ss], 1.0 / g);
            texts[BD] = scaled(texts[BD], 1.0 / (g * g * g));
        }
    }
}

void NewModelValues::applyTo(ZModflowData& model, const std::function<double(Field)>& value, bool retardation)
{
    // Starting from the model's present defaults keeps the members that are not assigned below.
    DefaultPropertyValues defaults = model.defaultValues();
    defaults.HK = value(HK);
    defaults.T = value(T);
    defaults.VK = value(VK);
    defaults.VCONT = value(VCONT);
    defaults.HANI = value(HANI);
    defaults.VANI = value(VANI);
    defaults.Ss = value(Ss);
    defaults.S = value(S);
    defaults.Sy = value(Sy);
    model.setDefaultPorosity(value(Ne));
    if (retardation)
        model.setDefaultRetardationFactor(value(R));
    defaults.BulkDensity = value(BD);
    model.setDefaultValues(defaults);
    model.runSettings().HDRY = value(HDRY);
    model.runSettings().HNOFLOW = value(HNOFLOW);
}
