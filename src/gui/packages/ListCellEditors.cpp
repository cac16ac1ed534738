#include "packages/ListCellEditors.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "packages/PackageInterfaces.h"

QWidget* listCellDialogParent()
{
    return gAppData ? gAppData->mainWidget() : nullptr;
}

void registerListCellEditors()
{
    using Info = PackageKindInfo;
    for (PackageKind kind :
         PackageKindTable::kindsWhere([](const Info& info) { return !info.fileType.isEmpty(); }))
        if (const PackageInterfaces::Installer& install = PackageInterfaces::of(kind).cellEditor)
            install();
}
