#include "packages/ListCellEditors.h"

#include "common/DialogParent.h"
#include "packages/PackageInterfaces.h"

QWidget* listCellDialogParent()
{
    return dialogParent();
}

void registerListCellEditors()
{
    using Info = PackageKindInfo;
    for (PackageKind kind :
         PackageKindTable::kindsWhere([](const Info& info) { return !info.fileType.isEmpty(); }))
        if (const PackageInterfaces::Installer& install = PackageInterfaces::of(kind).cellEditor)
            install();
}
