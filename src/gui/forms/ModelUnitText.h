#pragma once

#include "core/model/ModelUnits.h"

#include <QString>

class ZFDModel;

// A field's unit as a person reads it: its dimensions ("L^3/T", "M/L^3", "-") with the model's
// length and time units put in ("m^3/d"). Without a model, or for a unit code the model does not
// define, the letter stays. Mass has no unit of the model's and stays M.
class ModelUnitText
{
public:
    ModelUnitText() = default;
    ModelUnitText(int lengthUnit, int timeUnit) : m_lengthUnit(lengthUnit), m_timeUnit(timeUnit) {}
    // The units of `model`; the bare dimensions for none.
    static ModelUnitText of(const ZFDModel* model);
    static ModelUnitText of(const ModelUnits& units) { return ModelUnitText(units.length, units.time); }

    QString shown(const char* dimensions) const;
    // A label with its dimensions in brackets ("STAGE [L]", "RNF [L^3/T] or [-]") in the model's
    // units ("STAGE [m]"); a bracket that holds anything but dimensions ("[Layer, Row]") stays.
    QString inBrackets(const QString& label) const;

private:
    int m_lengthUnit = -1;
    int m_timeUnit = -1;
};
