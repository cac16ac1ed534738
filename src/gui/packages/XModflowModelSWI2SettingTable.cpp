#include "packages/XModflowModelSWI2SettingTable.h"

#include "packages/ZModflowSWI2Package.h"
#include "tree/XItem.h"

namespace {

ZModflowSWI2Package* seawaterPackageOf(XItem* item)
{
    return item ? dynamic_cast<ZModflowSWI2Package*>(item->getData()) : nullptr;
}

QStringList fieldLabels(ZModflowSWI2Package* package)
{
    QStringList labels;
    if (package)
        for (const auto& variable : package->getVariables())
            labels << variable.first;
    return labels;
}

}  // namespace

XModflowModelSWI2SettingTable::XModflowModelSWI2SettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(seawaterPackageOf(item)))
{
    if (ZModflowSWI2Package* swi = seawater()) {
        // An index beyond the fields (a stored choice after NSRF was lowered) shows none.
        setHighlightChoices(fieldLabels(swi));
        connect(swi, &ZModflowSWI2Package::VariablesChanged, this, &XModflowModelSWI2SettingTable::UpdateTimeRows);
    }
}

ZModflowSWI2Package* XModflowModelSWI2SettingTable::seawater() const
{
    return dynamic_cast<ZModflowSWI2Package*>(package());
}

void XModflowModelSWI2SettingTable::UpdateTimeRows()
{
    if (ZModflowSWI2Package* swi = seawater())
        setHighlightChoices(fieldLabels(swi));
}
