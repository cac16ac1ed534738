/*
 * Builds the PEST setup on first use through a registered factory and keeps it; without a setup or
 * factory, both getters return null.
 */
#include "core/model/ZModflowData.h"

#include "core/model/ZModflowPestSetup.h"

namespace {

ZModflowData::PestSetupFactory& pestSetupFactory()
{
    static ZModflowData::PestSetupFactory factory;
    return factory;
}

}  // namespace

void ZModflowData::registerPestSetupFactory(const PestSetupFactory& create)
{
    pestSetupFactory() = create;
}

ZModflowPestSetup* ZModflowData::GetPestSetup()
{
    if (!pestSetup && pestSetupFactory())
        pestSetup = pestSetupFactory()(*this);
    return pestSetup.get();
}

PestData* ZModflowData::GetPestData()
{
    ZModflowPestSetup* setup = GetPestSetup();
    return setup ? setup->pestData() : nullptr;
}

// Does not create the setup, so no parameter counts as active until GetPestSetup has made one.
bool ZModflowData::isActivePestParameter(const QString& name) const
{
    return pestSetup && pestSetup->activeParameterNames().contains(name);
}
