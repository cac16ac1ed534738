#include "packages/StreamReachChecks.h"

#include "common/ValueFunctions.h"
#include "packages/ListFieldCheck.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <limits>

namespace {

constexpr double kLargestChecked = std::numeric_limits<double>::max();

QString checkText(const char* text)
{
    return QCoreApplication::translate("StreamReachChecks", text);
}

bool anyNumber(QWidget* dialog, QLineEdit* field, const char* message)
{
    return ListFieldCheck::inRange(dialog, field, -kLargestChecked, checkText(message));
}

bool positive(QWidget* dialog, QLineEdit* field, const char* message)
{
    return isPositiveDouble(field->text(), kLargestChecked) || ListFieldCheck::refuse(dialog, field, checkText(message));
}

}  // namespace

bool StreamReachChecks::segmentInflow(QWidget* dialog, QLineEdit* field)
{
    const QString text = field->text().simplified();
    bool isInteger = false;
    if (isValidDouble(text, 0.0, kLargestChecked) || (text.toInt(&isInteger) == -1 && isInteger))
        return true;
    return ListFieldCheck::refuse(dialog, field, checkText("Inflow to Segment must be >= 0 or equal to -1."));
}

bool StreamReachChecks::stage(QWidget* dialog, QLineEdit* field)
{
    return anyNumber(dialog, field, "Stream Stage must be a numeric value.");
}

bool StreamReachChecks::conductance(QWidget* dialog, QLineEdit* field)
{
    return ListFieldCheck::inRange(dialog, field, 0.0, checkText("Streambed Hydraulic Conductance must be >= 0."));
}

bool StreamReachChecks::streambedTop(QWidget* dialog, QLineEdit* field)
{
    return anyNumber(dialog, field, "Elevation of the Streambed Top must be a numeric value.");
}

bool StreamReachChecks::streambedBottom(QWidget* dialog, QLineEdit* field)
{
    return anyNumber(dialog, field, "Elevation of the Streambed Bottom must be a numeric value.");
}

bool StreamReachChecks::width(QWidget* dialog, QLineEdit* field, bool calculated)
{
    return !calculated || positive(dialog, field, "Stream Width must be > 0.");
}

bool StreamReachChecks::slope(QWidget* dialog, QLineEdit* field, bool calculated)
{
    return !calculated || anyNumber(dialog, field, "Stream Slope must be a numeric value.");
}

bool StreamReachChecks::roughness(QWidget* dialog, QLineEdit* field, bool calculated)
{
    return !calculated || positive(dialog, field, "Manning's Roughness Coefficient must be > 0.");
}
