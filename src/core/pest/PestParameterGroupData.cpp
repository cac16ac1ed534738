/*
 * Holds the parameter groups and writes those that parameters refer to. Which groups are in use is
 * not stored here but asked of the owner's parameter list on each call, so the count and the
 * written lines agree as long as no parameter changes group in between.
 */
#include "core/pest/PestParameterGroupData.h"

#include "core/values/RecordXml.h"
#include "core/interaction/UserInteraction.h"
#include "core/pest/PestData.h"
#include "core/pest/PestDocument.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestText.h"

#include <QTextStream>

PestParameterGroupData::PestParameterGroupData(PestData* owner) : owner(owner)
{
    for (int i = 0; i < kGroupCount; ++i)
        groups.append(PestParameterGroup());
}

int PestParameterGroupData::CountUsedGroups() const
{
    return owner->parameters->GetUsedGroupIndices().size();
}

bool PestParameterGroupData::WriteParameterGroups(QTextStream* log, QTextStream& out)
{
    const QList<int> used = owner->parameters->GetUsedGroupIndices();
    // Returns before the heading is written, so a failure leaves the output untouched.
    if (used.isEmpty()) {
        UserInteraction::warning(PestText::translated("No parameter group has been assign to any of the parameters."));
        return false;
    }
    out << "* parameter groups\r\n";
    // The indices were checked against the size of groups. Index 4 is written as PG5, the number a
    // parameter carries in PARGP.
    for (const int index : used)
        out << groups[index].controlFileLine(index + 1) << "\r\n";
    return true;
}

bool PestParameterGroupData::writeXML()
{
    return PestDocument::storeList(owner->modelObject(), typeKey, dataVersion, groups);
}

bool PestParameterGroupData::readXML()
{
    return PestDocument::readList(owner->modelObject(), typeKey, QStringLiteral("PestParameterGroupData::readXML"), QStringLiteral("PestParameterGroup"), dataVersion,
                                  groups);
}
