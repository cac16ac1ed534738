// The uzsft model (flow with streams and the unsaturated zone, then its transport) imported with
// damaged units of its transport name file (TransportNameFileUnitCases.h): a stream or
// unsaturated-zone transport file on a unit other than the one the engine reads it from is
// refused where the link file holds those flows, and taken where it does not.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/transport/TransportNameFileUnitCases.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace transportunitcases;

class TransportNameFileUnits : public ::testing::TestWithParam<UnitCase>, protected ModelTestProject
{
protected:
    // The copy's flow model imported, then its damaged transport name file; the import's failure
    // ("" where it took the copy).
    QString importedFailure(const UnitCase& c)
    {
        const QString copy = folder.filePath(QLatin1String(c.what));
        const QString nameFile = copy + QStringLiteral("/uzsft_mt.nam");
        const QString link = copy + QStringLiteral("/uzsft.lmt");
        if (!testsupport::copyFixtureFolder(QStringLiteral("mt3dusgs/uzsft"), copy) ||
            !testsupport::writeWholeFile(nameFile, c.nameFileEdit(testsupport::readWholeFile(nameFile))) ||
            !testsupport::writeWholeFile(link, c.linkEdit(testsupport::readWholeFile(link))))
            return QStringLiteral("the copy could not be made");
        model = importRegisteredModel(nameFileIn(copy), QLatin1String(c.what), folder.path());
        if (!model)
            return QStringLiteral("the flow model was not imported: ") + messages.join('\n');
        return model->GetMt3dData()->importMt3dModel(QString(), nameFile) ? QString() : model->importFailure();
    }

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
};

TEST_P(TransportNameFileUnits, AreRefusedWhereTheEngineReadsAnotherUnit)
{
    const UnitCase& c = GetParam();
    const QString failure = importedFailure(c);
    if (!c.refusal) {
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return;
    }
    const QString nameFile = folder.filePath(QLatin1String(c.what)) + QStringLiteral("/uzsft_mt.nam");
    EXPECT_EQ(failure.toStdString(),
              (ModflowInputReader::location(nameFile, c.line) + QStringLiteral(": ") + QLatin1String(c.refusal)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, TransportNameFileUnits,
                         ::testing::Values(kUnitCases[0], kUnitCases[1], kUnitCases[2], kUnitCases[3], kUnlinkedStreams),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
