#pragma once

#include "core/model/PackageKind.h"
#include "core/model/PackageKindInfo.h"

#include <QList>
#include <QString>

#include <functional>

// The package-kind table: one row (PackageKindInfo) per PackageKind, and the questions asked of
// it. Each kind has a factory that makes a package of it for a model; kinds whose classes are
// not built yet have none: a model then neither creates nor restores them, and its typed
// getters answer null.
class PackageKindTable
{
public:
    static constexpr int kCount = int(PackageKind::SIP) + 1;

    static const PackageKindInfo& info(PackageKind kind);
    // The row of the kind whose packages have the data type; an empty row for a type of no kind.
    static const PackageKindInfo& infoOfType(int dataType);
    // Sets (or, with an empty factory, removes) the factory of a kind.
    static void registerFactory(PackageKind kind, const PackageKindInfo::Factory& create);
    // The kinds whose row passes the test, in the order of PackageKind.
    static QList<PackageKind> kindsWhere(const std::function<bool(const PackageKindInfo&)>& test);
    // The kinds with a place (> 0) in the column, in the order of their places.
    static QList<PackageKind> kindsByPlace(int PackageKindInfo::*place);
    // The kind whose import reads entries of the name-file type (lower case); false for none.
    static bool kindOfImportType(const QString& type, PackageKind& kind);
    // The kind whose packages have the data type; false for a type without a typed pointer.
    static bool kindOfType(int dataType, PackageKind& kind);
    // The internal flow packages' kinds (BCF, LPF, UPW in the order of PackageKind), and the one
    // of a PrimaryFlowPackage number (ModflowRunSettings::FlowPackage; false for another number).
    static QList<PackageKind> flowPackageKinds();
    static bool flowPackageKind(int primaryFlowPackage, PackageKind& kind);
};
