/*
 * Keeps the one shared set of openers, built on the first call.
 */
#include "gui/model/ModelItemOpeners.h"

ModelItemOpeners& ModelItemOpeners::installed()
{
    static ModelItemOpeners openers;
    return openers;
}
