// The options line of the recharge and evapotranspiration files read as the engine reads it:
// fixed columns of ten or free words, a word the line does not give read as 0, an option the
// engine stops on refused with its name and value.
#include "core/model/SmallGridProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "support/TestSupport.h"
#include "core/model/PackageInputImport.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <functional>
#include <ostream>
#include <memory>

namespace {

using Kind = PackageKind;

// The options the import keeps: the option as the file gives it (1, 2 or 3) and the budget unit.
struct KeptOptions {
    int option = -1;
    int unit = -1;
    bool operator==(const KeptOptions& other) const { return option == other.option && unit == other.unit; }
};

struct OptionCase {
    const char* what;
    Kind kind;
    bool freeFormat;
    const char* optionsLine;
    bool imported;
    KeptOptions kept;          // when imported
    const char* refusal;       // in the log, when refused
};

void PrintTo(const OptionCase& c, std::ostream* os)
{
    *os << c.what;
}

// One period of constant arrays, so that only the options line decides (the first period has
// nothing before it for the engine to reuse).
QString fileWith(Kind kind, const QString& optionsLine)
{
    const char* period = kind == Kind::RCH ? "         0\nCONSTANT 0.001"
                                           : "         0         0         0\nCONSTANT 1\nCONSTANT 0.001\nCONSTANT 1";
    return QStringLiteral("# options line\n%1\n%2\n").arg(optionsLine, QLatin1String(period));
}

class ArealOptionLineTest : public ::testing::TestWithParam<OptionCase>, public SmallGridProject
{
protected:
    ArealOptionLineTest() : SmallGridProject(1) { ::setPeriods(*dis, {1}); }

    // The package of the kind, made for the model, and the options it keeps once imported.
    std::pair<std::unique_ptr<ZModflowPackage>, std::function<KeptOptions()>> packageOf(Kind kind)
    {
        if (kind == Kind::RCH) {
            auto* rch = new ZModflowRCHPackage(model->packageParts(), nullptr);
            return {std::unique_ptr<ZModflowPackage>(rch), [rch] { return KeptOptions{rch->NRCHOP + 1, rch->IRCHCB}; }};
        }
        if (kind == Kind::EVT) {
            auto* evt = new ZModflowEVTPackage(model->packageParts(), nullptr);
            return {std::unique_ptr<ZModflowPackage>(evt), [evt] { return KeptOptions{evt->NEVTOP + 1, evt->IEVTCB}; }};
        }
        auto* ets = new ZModflowETSPackage(model->packageParts(), nullptr);
        return {std::unique_ptr<ZModflowPackage>(ets), [ets] { return KeptOptions{ets->NETSOP + 1, ets->IETSCB}; }};
    }

    BasicPackageClasses classes;
};

TEST_P(ArealOptionLineTest, ReadsTheOptionsAsTheEngineDoes)
{
    const OptionCase& c = GetParam();
    auto [package, kept] = packageOf(c.kind);
    model->runSettings().freeFormatInput = c.freeFormat;
    const QString path = folder.filePath("input");
    ASSERT_TRUE(testsupport::writeWholeFile(path, fileWith(c.kind, c.optionsLine).toLatin1()));
    QString log;
    QTextStream out(&log);
    ASSERT_NE(package->inputImport(), nullptr);
    const bool imported = package->inputImport()->ImportModflow2000File(out, path);
    out.flush();
    ASSERT_EQ(imported, c.imported) << log.toStdString();
    if (imported)
        EXPECT_TRUE(kept() == c.kept) << "option " << kept().option << ", unit " << kept().unit;
    else
        EXPECT_TRUE(log.contains(QLatin1String(c.refusal))) << log.toStdString();
}

// clang-format off
const OptionCase kOptionCases[] = {
    {"RchBoth",              Kind::RCH, true,  "3 50",                     true,  {3, 50}, nullptr},
    {"RchOptionAlone",       Kind::RCH, true,  "3",                        true,  {3, 0},  nullptr},
    {"RchFixedOptionAlone",  Kind::RCH, false, "         3",               true,  {3, 0},  nullptr},
    {"RchNoOption",          Kind::RCH, true,  "0 50",                     false, {},      "NRCHOP is 0; the engine takes 1, 2 or 3"},
    {"EvtBoth",              Kind::EVT, true,  "3 50",                     true,  {3, 50}, nullptr},
    {"EvtOptionAlone",       Kind::EVT, true,  "3",                        true,  {3, 0},  nullptr},
    {"EvtFixedOptionAlone",  Kind::EVT, false, "         3",               true,  {3, 0},  nullptr},
    {"EvtOptionFour",        Kind::EVT, true,  "4 50",                     false, {},      "NEVTOP is 4; the engine takes 1, 2 or 3"},
    {"EtsAllFour",           Kind::ETS, true,  "3 50 0 1",                 true,  {3, 50}, nullptr},
    {"EtsFixedAllFour",      Kind::ETS, false, "         3        50         0         1", true, {3, 50}, nullptr},
    {"EtsNoSegments",        Kind::ETS, true,  "3 50 0",                   false, {},      "NETSEG is 0; the engine takes 1 or more"},
    {"EtsOptionAlone",       Kind::ETS, true,  "3",                        false, {},      "NETSEG is 0; the engine takes 1 or more"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OptionLines, ArealOptionLineTest, ::testing::ValuesIn(kOptionCases),
                         [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.what); });

}  // namespace
