#include "app/InterfaceServices.h"

#include "common/MessageBoxInteraction.h"
#include "packages/VModflowPackage.h"

#include <memory>

namespace InterfaceServices {

void install()
{
    static MessageBoxInteraction interaction;
    UserInteraction::install(&interaction);
    ZModflowPackageDisplay::setFactory(
        [](ZModflowPackage& package) { return std::make_unique<VModflowPackage>(package); });
}

}  // namespace InterfaceServices
