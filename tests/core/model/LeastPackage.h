#pragma once

#include "core/app/XEnum.h"
#include "core/model/ZModflowData.h"
#include "core/model/PackageInputImport.h"
#include "core/model/ZModflowPackage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <limits>
#include <utility>

// The least package of one kind: it registers itself with the model as the package classes do,
// and its input file is built in `steps` steps, each starting with the build hook, that write
// one line each into `written`.
class LeastPackage : public ZModflowPackage, public PackageInputImport
{
public:
    LeastPackage(const PackageParts& parts, PackageKind kind, const QString& displayName)
        : ZModflowPackage(parts, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::max(), 1)
    {
        m_Type = PackageKindTable::info(kind).dataType;
        setKey(modelDataTypeName(m_Type));
        m_qsObjectType = key();
        m_qsDisplayName = displayName;
        if (!parts.isEmpty())
            packageSet().registerPackage(kind, this);
    }

    bool ImportModflow1996File(QTextStream&, const QString&) override { return true; }
    bool ImportModflow2000File(QTextStream&, const QString&) override { return true; }

    int WriteInputFile(QTextStream* log, const QString&) override
    {
        for (int step = 0; step < steps; ++step) {
            if (StartWriteInputFile(log))
                return 0;
            written << QStringLiteral("step %1").arg(step + 1);
        }
        setStatus(FileBuilt);
        return 1;
    }
    bool CheckModelData(QTextStream* report) override { return !StartCheckModelData(report); }

    int steps = 2;
    QStringList written;
};

// Factories of least packages for the given kinds while it lives (display name of each), as the
// package classes register theirs; the factories are removed again when it goes.
class LeastPackageKinds
{
public:
    explicit LeastPackageKinds(QList<std::pair<PackageKind, QString>> kinds) : m_kinds(std::move(kinds))
    {
        for (const auto& [kind, name] : m_kinds) {
            const PackageKind k = kind;
            const QString displayName = name;
            PackageKindTable::registerFactory(
                k, [k, displayName](ZModflowData& model) { return new LeastPackage(model.packageParts(), k, displayName); });
        }
    }
    ~LeastPackageKinds()
    {
        for (const auto& entry : m_kinds)
            PackageKindTable::registerFactory(entry.first, {});
    }
    LeastPackageKinds(const LeastPackageKinds&) = delete;
    LeastPackageKinds& operator=(const LeastPackageKinds&) = delete;

private:
    QList<std::pair<PackageKind, QString>> m_kinds;
};
