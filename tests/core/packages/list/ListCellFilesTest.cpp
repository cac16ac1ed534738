// The cell files of every list package: the header each writes, the file filters the data tools
// offer for them, and the refusal of another kind's file.
#include "core/model/DataImportRequest.h"
#include "core/model/ModelParts.h"
#include "core/model/PackageDataExchange.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/model/SmallGridProject.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <vector>

namespace {

// One row per package kind: how to make the package and what its files and messages must say. Both
// tests run over the same rows, so a new kind is covered by adding a row.
struct CellFileCase {
    const char* kind;
    std::function<ZModflowListPackageBase*(ZModflowData*)> make;  // the package is the model's
    const char* header;  // an empty package's file: first line, version, option line, count line
    const char* subject;
    const char* patterns;
    // The words the package itself gives when it is handed another kind's file, so the text
    // depends on the reader and not on the file. The two drain kinds share theirs.
    const char* refusal;
};

// Gives every package type the same plain function signature, so that its constructor can be kept
// in the table. The pointer must not be deleted by the caller, since the model owns the package.
template <class Package>
ZModflowListPackageBase* made(ZModflowData* model)
{
    return new Package(packagePartsOf(model));
}

// The table is built on the first call and kept, so references to its rows stay valid. The refusal
// test pairs packages with rows by index and relies on this order not changing.
const std::vector<CellFileCase>& cellFileCases()
{
    static const std::vector<CellFileCase> cases = {
        {"CHD", made<ZModflowCHDPackage>,
         "#CHDCells -- Exported from Gravale\r\n1.0 -- file version\r\n0 -- number of CHD cell instances\r\n",
         "CHD Cells", "*.CHDCells", "The file does not contain CHD data."},
        {"DRN", made<ZModflowDRNPackage>,
         "#DrainCells -- Exported from Gravale\r\n1.0 -- file version\r\n0 -- number of drain cell instances\r\n",
         "Drain Cells", "*.DRNCells", "The file does not contain drain data."},
        {"DRT", made<ZModflowDRTPackage>,
         "#DRTCELLS -- Exported from Gravale\r\n1.0 -- file version\r\n1 -- IsReturnFlowActivated\r\n"
         "0 -- number of drain cell instances\r\n",
         "Drain Cells", "*.DRTCells", "The file does not contain drain data."},
        {"GHB", made<ZModflowGHBPackage>,
         "#GHBCells -- Exported from Gravale\r\n1.0 -- file version\r\n0 -- number of GHB cell instances\r\n",
         "GHB Cells", "*.GHBCells", "The file does not contain general-head boundary data."},
        {"HFB", made<ZModflowHFBPackage>,
         "#HFBCells -- Exported from Gravale\r\n1.0 -- file version\r\n0 -- number of HFB cell instances\r\n",
         "HFB Cells", "*.HFBCells", "The file does not contain HFB data."},
        {"MNW1", made<ZModflowMNW1Package>,
         "#MNW1Cells -- Exported from Gravale\r\n1.0 -- file version\r\n0 -- number of MNW1 cell instances\r\n",
         "MNW1 Cells", "*.MNW1Cells", "The file does not contain MNW1 data."},
        {"RIV", made<ZModflowRIVPackage>,
         "#RiverCells -- Exported from Gravale\r\n1.0 -- file version\r\n0 -- number of river cell instances\r\n",
         "River Cells", "*.RIVCells", "The file does not contain river data."},
        {"WEL", made<ZModflowWELPackage>,
         "#Wells -- Exported from Gravale\r\n1.0 -- file version\r\n0 -- number of wells\r\n", "Wells",
         "*.WELCells", "The file does not contain well data."},
    };
    return cases;
}

class ListCellFiles : public ::testing::Test
{
protected:
    // The kind is the suffix, as in empty.CHD, which keeps the files of all kinds apart in one
    // folder. It matches none of the patterns in the table, so the tests do not lean on the file
    // name's ending.
    QString path(const CellFileCase& c) const { return project.folder.filePath(QStringLiteral("empty.") + c.kind); }
    static QByteArray readFile(const QString& name)
    {
        QFile file(name);
        // A file that cannot be opened reads as empty, which then fails the comparison with the
        // header instead of stopping the run.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Imports a cell file of every record into the package; the messages it gave.
    QString importMessages(ZModflowListPackageBase& package, const QString& fileName)
    {
        // Messages of earlier imports are dropped first; otherwise a refusal from the previous
        // pair would be taken for this one's.
        recorder.messages.clear();
        package.dataExchange()->ImportData(
            {fileName, ZModflowListPackageBase::kAllCellsFormat, 0, 0, 1, 1, 3, 2, 0, 0, false, 0, "ALL", {}});
        return recorder.messages.join('|');
    }

    // The order matters: model is bound to what project holds, and members are initialised in the
    // order they are declared.
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    testsupport::RecordingInteraction recorder;
};

TEST_F(ListCellFiles, EachKindWritesItsHeaderAndOffersItsFilters)
{
    for (const CellFileCase& c : cellFileCases()) {
        ZModflowListPackageBase* package = c.make(&model);
        ASSERT_TRUE(package->exportToFile(path(c), ZModflowListPackageBase::kAllCellsFormat, 0, {})) << c.kind;
        // The file is read without text translation, so the carriage returns are compared too.
        EXPECT_EQ(readFile(path(c)), QByteArray(c.header)) << c.kind;
        // The order is part of what is expected: the format for all cells comes first, the one for
        // a single layer second.
        const ZObjectData::FilterFormatList formats = package->getExportFormats();
        ASSERT_EQ(formats.size(), 2) << c.kind;
        EXPECT_EQ(formats.at(0).kind, ExchangeFormat::AllCells) << c.kind;
        EXPECT_EQ(formats.at(0).code, ZModflowListPackageBase::kAllCellsFormat) << c.kind;
        EXPECT_EQ(formats.at(1).kind, ExchangeFormat::LayerCells) << c.kind;
        EXPECT_EQ(formats.at(1).code, ZModflowListPackageBase::kLayerCellsFormat) << c.kind;
        for (const ExchangeFormat& format : formats) {
            EXPECT_EQ(format.subject, c.subject) << c.kind;
            EXPECT_EQ(format.patterns, c.patterns) << c.kind;
        }
    }
}

// A package takes a file of its own kind and refuses every other kind's, with its own words.
TEST_F(ListCellFiles, EachKindRefusesTheFilesOfTheOthers)
{
    // All files are written before the first import, so each of the eight readers meets all eight
    // files: 64 imports, of which the 8 with reader equal to writer must give no refusal.
    std::vector<ZModflowListPackageBase*> packages;
    for (const CellFileCase& c : cellFileCases()) {
        packages.push_back(c.make(&model));
        ASSERT_TRUE(packages.back()->exportToFile(path(c), ZModflowListPackageBase::kAllCellsFormat, 0, {})) << c.kind;
    }
    for (std::size_t reader = 0; reader < packages.size(); ++reader) {
        const CellFileCase& own = cellFileCases().at(reader);
        for (std::size_t writer = 0; writer < packages.size(); ++writer) {
            const QString messages = importMessages(*packages.at(reader), path(cellFileCases().at(writer)));
            // One comparison covers both directions: the refusal has to be there for a foreign
            // file and has to be absent for the package's own. A drain package reading the other
            // drain kind's file must still refuse it, although both speak of drain data.
            EXPECT_EQ(messages.contains(own.refusal), reader != writer)
                << own.kind << " reading " << cellFileCases().at(writer).kind << ": " << messages.toStdString();
        }
    }
}

}  // namespace
