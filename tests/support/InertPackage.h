#pragma once

#include "core/model/PackageInputImport.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ZModflowPackage.h"

#include <QString>
#include <QTextStream>

namespace testsupport {

// The least concrete package: its data operations keep nothing and succeed. Tests derive from
// it and override what they record.
class InertPackage : public ZModflowPackage, public PackageInputImport, public PackageLayerData
{
public:
    explicit InertPackage(const PackageParts& parts = PackageParts{})
        : ZModflowPackage(parts, nullptr, 0.0, true, -1e30, 1e30, 1)
    {
    }
    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return true; }
    bool LoadData(int, int, int, bool, bool) override { return true; }
    bool RemovePeriodData(int) override { return true; }
    bool ImportModflow1996File(QTextStream&, const QString&) override { return true; }
    bool ImportModflow2000File(QTextStream&, const QString&) override { return true; }
};

}  // namespace testsupport
