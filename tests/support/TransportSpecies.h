#pragma once

#include "core/model/ZMt3dData.h"

#include <QStringList>

namespace testsupport {

// Makes the first species slots active under the given names and every other slot inactive.
inline void setActiveSpecies(ZMt3dData& transport, const QStringList& names)
{
    for (int i = 0; i < transport.speciesList.size(); ++i) {
        species* slot = transport.speciesList[i];
        slot->isActive = i < names.size();
        if (slot->isActive)
            slot->displayName = names.at(i);
    }
}

}  // namespace testsupport
