#pragma once

#include "core/model/PackageKind.h"
#include "core/model/PackageKindTable.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/packages/base/PackageInterfaces.h"

namespace testsupport {

// The cell and shape editors of a kind's interface row, installed for the object's life and
// removed after it.
class InstalledKindEditors
{
public:
    explicit InstalledKindEditors(PackageKind kind) : m_kind(kind)
    {
        const PackageInterfaces::Row& row = PackageInterfaces::of(kind);
        if (row.cellEditor)
            row.cellEditor();
        if (row.shapeEditor)
            row.shapeEditor();
    }
    ~InstalledKindEditors()
    {
        PackageRecordEdits::set(m_kind, {});
        PackageRecordEdits::setShapeEditor(m_kind, {});
    }
    InstalledKindEditors(const InstalledKindEditors&) = delete;
    InstalledKindEditors& operator=(const InstalledKindEditors&) = delete;

private:
    PackageKind m_kind;
};

// The cell editors of the list kinds (those with a name-file type), as the interface installs
// them at start-up, kept for the rest of the test program.
inline void installListCellEditors()
{
    for (PackageKind kind :
         PackageKindTable::kindsWhere([](const PackageKindInfo& info) { return !info.fileType.isEmpty(); }))
        if (const PackageInterfaces::Installer& install = PackageInterfaces::of(kind).cellEditor)
            install();
}

}  // namespace testsupport
