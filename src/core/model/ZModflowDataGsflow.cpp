/*
 * Creates the GSFLOW setup on first request through a registered factory and keeps it; without a
 * setup or factory, GetGsflowData returns null and a later call tries again.
 */
#include "core/model/ZModflowData.h"

#include "core/model/ZModflowGsflowSetup.h"

namespace {

ZModflowData::GsflowSetupFactory& gsflowSetupFactory()
{
    static ZModflowData::GsflowSetupFactory factory;
    return factory;
}

}  // namespace

void ZModflowData::registerGsflowSetupFactory(const GsflowSetupFactory& create)
{
    gsflowSetupFactory() = create;
}

GsflowData* ZModflowData::GetGsflowData()
{
    if (!gsflowSetup && gsflowSetupFactory())
        gsflowSetup = gsflowSetupFactory()(*this);
    return gsflowSetup ? gsflowSetup->gsflowData() : nullptr;
}
