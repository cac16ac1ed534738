#pragma once

// The units a model's quantities are given in, as a value (ZFDModel::units): for what writes or
// shows quantities and needs nothing else of the model. Codes as the model stores them; the
// defaults are a model object's before it is given any.
struct ModelUnits
{
    int length = 1;         // 0 foot, 1 meter, 2 centimeter
    int time = 0;           // 0 second, 1 minute, 2 hour, 3 day, 4 year
    int mass = 0;
    int concentration = 1;
};
