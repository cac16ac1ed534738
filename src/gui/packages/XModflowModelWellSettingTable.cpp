#include "packages/XModflowModelWellSettingTable.h"

#include "common/ModelUnitText.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"
#include "packages/WELFieldForms.h"
#include "packages/ZModflowWell.h"
#include "tree/XItem.h"

namespace {

const ZModflowData* modelOf(XItem* item)
{
    const ZModflowPackage* package = item ? ZObjectData::packageOf(item->getData()) : nullptr;
    return package ? package->model : nullptr;
}

}  // namespace

XModflowModelWellSettingTable::XModflowModelWellSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Pumping Well"), 0}, {QStringLiteral("Injection Well"), 2}, {QStringLiteral("Inactive Well"), 1}},
          WELFieldForms::forms().highlightLabels(ZModflowWell::fields(), ModelUnitText::of(modelOf(item))),
          averagedHighlightTip())
{
}
