/*
 * Holds the one registered display factory and builds package displays with it, falling back to
 * the base class, whose methods show nothing.
 */
#include "core/model/ZModflowPackageDisplay.h"

namespace {

ZModflowPackageDisplay::Factory& registeredFactory()
{
    // Built on first use, so registration does not depend on static initialisation order.
    static ZModflowPackageDisplay::Factory factory;
    return factory;
}

}  // namespace

ZModflowPackageDisplay::~ZModflowPackageDisplay() = default;

void ZModflowPackageDisplay::setFactory(Factory factory)
{
    registeredFactory() = std::move(factory);
}

std::unique_ptr<ZModflowPackageDisplay> ZModflowPackageDisplay::create(ZModflowPackage& package)
{
    if (registeredFactory())
        if (auto display = registeredFactory()(package))
            return display;
    return std::make_unique<ZModflowPackageDisplay>();
}
