/*
 * Keeps conc, aux1 and aux2 in step, one entry per species slot.
 */
#include "model/cell.h"

#include "shapes/ShapeValues.h"

cell::cell()
{
    for (int i = 0; i < ShapeValues::speciesSlots; ++i) {
        conc.append(ShapeValues::noValue);
        aux1.append(0.0);
        aux2.append(0.0);
    }
}
