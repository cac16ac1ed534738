// The formats each kind that is no list package offers to export to, from its row of the
// package-kind table: an array kind's in their order, the Surfer grid on a grid of equal cells
// only, the shapefile in a geographic project only; a boundary kind without a row of its own
// offering what it imports; the reservoirs and streams their record file alone.
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/model/ModelParts.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"

#include "core/model/SmallGridProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct ExportCase {
    const char* kind;
    std::function<ZModflowPackage*(ZModflowData*)> make;  // the package is the model's
    QList<int> uniformCartesian;     // the codes on a grid of equal cells in a Cartesian project
    QList<int> unequalGeographic;    // on a grid of unequal cells in a geographic project
    const char* matrixPatterns;      // the 2-D matrix's filter
};

template <class Package>
ZModflowPackage* made(ZModflowData* model)
{
    return new Package(packagePartsOf(model), nullptr);
}

// The codes: 0 2-D matrix, 1 MODFLOW 2-D array, 2 its 3-D form, 3 Surfer grid, 4 ASCII raster,
// 5 CSV points, 6 shapefile.
const std::vector<ExportCase>& exportCases()
{
    static const std::vector<ExportCase> cases = {
        {"EVT", made<ZModflowEVTPackage>, {0, 1, 3, 5, 4}, {0, 1, 5, 4}, "*.2DMatrix *.txt"},
        {"ETS", made<ZModflowETSPackage>, {0, 1, 3, 5, 4}, {0, 1, 5, 4}, "*.2DMatrix *.txt"},
        {"RCH", made<ZModflowRCHPackage>, {0, 1, 3, 5, 4}, {0, 1, 5, 4}, "*.2DMatrix *.txt"},
        {"SUB", made<ZModflowSUBPackage>, {0, 1, 3, 5, 4}, {0, 1, 5, 4}, "*.2DMatrix *.txt"},
        {"SWI2", made<ZModflowSWI2Package>, {0, 1, 3, 5, 4}, {0, 1, 5, 4}, "*.2DMatrix *.txt"},
        {"UZF", made<ZModflowUZFPackage>, {0, 1, 3, 5, 4}, {0, 1, 5, 4, 6}, "*.2DMatrix *.txt"},
        {"LAK", made<ZModflowLAKPackage>, {0, 1, 2, 3, 5, 4}, {0, 1, 2, 5, 4}, "*.2DMatrix *.txt"},
        {"IBS", made<ZModflowIBSPackage>, {0, 1, 2, 3, 5, 4}, {0, 1, 2, 5, 4}, "*.2DMatrix *.txt"},
        {"FHB", made<ZModflowFHBPackage>, {0, 1, 2, 3, 5, 4}, {0, 1, 2, 5, 4, 6}, "*.2DMatrix"},
    };
    return cases;
}

QList<int> codes(const ZObjectData::FilterFormatList& formats)
{
    QList<int> result;
    for (const ExchangeFormat& format : formats)
        result << format.code;
    return result;
}

TEST(ArrayKindExportFormats, FollowTheKindsRowTheGridAndTheProject)
{
    SmallGridProject project{2};
    for (const ExportCase& c : exportCases()) {
        project.session.coordinateSystemId = 1;
        project.dis->DELR = {10.0, 10.0, 10.0};
        project.dis->DELC = {10.0, 10.0};
        ZModflowPackage* package = c.make(project.model.get());
        const ZObjectData::FilterFormatList formats = package->getExportFormats();
        EXPECT_EQ(codes(formats), c.uniformCartesian) << c.kind;
        ASSERT_FALSE(formats.isEmpty()) << c.kind;
        EXPECT_EQ(formats.first().patterns, c.matrixPatterns) << c.kind;
        project.session.coordinateSystemId = 0;
        project.dis->DELR[1] = 20.0;
        EXPECT_EQ(codes(package->getExportFormats()), c.unequalGeographic) << c.kind;
    }
}

// The unsaturated zone imports the files its export writes, with the same filters, but no shapefile.
TEST(ArrayKindExportFormats, UnsaturatedZoneImportsWhatItExportsButTheShapefile)
{
    SmallGridProject project{2};
    project.session.coordinateSystemId = 0;
    auto* uzf = new ZModflowUZFPackage(project.model->packageParts(), nullptr);
    EXPECT_EQ(codes(uzf->getImportFormats()), (QList<int>{0, 1, 3, 5, 4}));
    EXPECT_EQ(uzf->getImportFormats().first().patterns, "*.2DMatrix *.txt");
}

// A record file is offered whatever the grid and the project; the import offers it first, then
// the matrix and the MODFLOW array.
TEST(ArrayKindExportFormats, RecordFileKindsExportTheirRecordFileAlone)
{
    const struct {
        const char* kind;
        std::function<ZModflowPackage*(ZModflowData*)> make;
        const char* subject;
        const char* patterns;
    } cases[] = {
        {"RES", made<ZModflowRESPackage>, "Reservior Cells", "*.RESCells"},
        {"SFR2", made<ZModflowSFR2Package>, "Stream Cells", "*.SFR2Cells"},
        {"STR", made<ZModflowSTRPackage>, "Stream Cells", "*.STRCells"},
    };
    SmallGridProject project{2};
    project.session.coordinateSystemId = 0;
    for (const auto& c : cases) {
        ZModflowPackage* package = c.make(project.model.get());
        const ZObjectData::FilterFormatList formats = package->getExportFormats();
        ASSERT_EQ(formats.size(), 1) << c.kind;
        EXPECT_EQ(formats.first().kind, ExchangeFormat::AllCells) << c.kind;
        EXPECT_EQ(formats.first().code, 100) << c.kind;
        EXPECT_EQ(formats.first().subject, c.subject) << c.kind;
        EXPECT_EQ(formats.first().patterns, c.patterns) << c.kind;
        EXPECT_EQ(codes(package->getImportFormats()), (QList<int>{100, 0, 1})) << c.kind;
        EXPECT_EQ(package->getImportFormats().first().patterns, c.patterns) << c.kind;
    }
}

}  // namespace
