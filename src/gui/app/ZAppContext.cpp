/*
 * Keeps the run's context pointer: the first context built registers itself, and a later one
 * leaves it in place.
 */
#include "app/ZAppContext.h"

namespace {

ZAppContext* currentContext = nullptr;

}  // namespace

const double ZAppContext::worldLimit = 20037508.0;

ZAppContext* appContext() { return currentContext; }

void setAppContext(ZAppContext* context) { currentContext = context; }

ZAppContext::ZAppContext()
{
    if (!currentContext)
        currentContext = this;
}

ZAppContext::~ZAppContext()
{
    // Destroying an unregistered context leaves the registered one reachable.
    if (currentContext == this)
        currentContext = nullptr;
}
