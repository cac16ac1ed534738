// Damaged copies of the p7 transport model (TransportRefusalCases.h): a record the file ends
// before, a field that is no finite number, a count the file cannot hold or a value the engine
// stops on fails the import, and the person is told the file, the line and the reason; what the
// engine runs on all the same is taken, as the engine reads it.
#include "core/transport/TransportRefusalCases.h"
#include "core/transport/TransportTestProject.h"
#include "formats/ModflowInputReader.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "transport/Mt3dADVPackage.h"
#include "transport/Mt3dGCGPackage.h"
#include "transport/Mt3dSSMPackage.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <functional>

namespace {

using namespace transportcases;

// A copy of p7 with one of its files damaged as a case says.
class DamagedTransportCopy : public TransportTestProject
{
protected:
    template <class Case>
    void makeDamagedCopy(const Case& c)
    {
        ASSERT_TRUE(testsupport::copyFixtureFolder("mt3dusgs/p7", copy));
        ASSERT_TRUE(testsupport::writeWholeFile(damagedFile(c), c.edit(testsupport::readWholeFile(damagedFile(c)))));
    }
    template <class Case>
    QString damagedFile(const Case& c) const
    {
        return copy + "/" + c.file;
    }

    testsupport::RecordingInteraction interaction;
    const QString copy = folder.filePath("p7");
};

class TransportImportRefusal : public ::testing::TestWithParam<RefusalCase>, public DamagedTransportCopy
{
};

TEST_P(TransportImportRefusal, IsRefusedWithFileLineAndReasonShownToThePerson)
{
    const RefusalCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
    const QString path = damagedFile(c);
    auto model = makeModel("p7", 21, 15, 8, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    const ImportOutcome refused = transport.importMt3dModel(QString(), copy + "/p7_mt.nam");
    EXPECT_FALSE(refused);
    const QString expected = ModflowInputReader::location(path, c.line) + ": " + c.refusal;
    EXPECT_EQ(model->importFailure, expected) << model->importFailure.toStdString();
    const QStringList told = interaction.messages + QStringList{refused.log.question};
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& text) { return text.contains(expected); }))
        << "expected: " << expected.toStdString() << "\n told: " << told.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, TransportImportRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.what); });

class TransportImportTaken : public ::testing::TestWithParam<TakenCase>, public DamagedTransportCopy
{
};

TEST_P(TransportImportTaken, IsImportedAsTheEngineReadsIt)
{
    const TakenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
    auto model = makeModel("p7", 21, 15, 8, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(transport.importMt3dModel(QString(), copy + "/p7_mt.nam")) << model->importFailure.toStdString();
    EXPECT_EQ(c.kept(transport, *model), QString::fromUtf8(c.keptText));
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, TransportImportTaken, ::testing::ValuesIn(kTaken),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
