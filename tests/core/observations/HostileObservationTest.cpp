// Observation data from someone else: a settings document nested without end in a project, and
// elevation services whose answers are compressed or far larger than any answer.
#include "ObservationTestModel.h"
#include "core/observations/ElevationReplay.h"

#include "core/maps/ElevationServiceSettings.h"
#include "core/text/XmlNesting.h"
#include "core/model/ModelDataStore.h"
#include "core/observations/ObservationWorkbook.h"
#include "core/observations/ZElevation.h"
#include "core/observations/ZObservation.h"
#include "support/GzipBody.h"
#include "support/InflatingWorkbook.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The tests write and read the row under this name directly, so it has to be the row that
// GetBasicSettingsXML looks up. With another name the accepted case would find no document.
const char* const kSettingsRow = "MDT_ObservationPoint_BasicSettingsXML";

class HostileObservationTest : public ObservationTestModel
{
protected:
    // The stored settings of two points with `depth` levels of an unknown element inside the
    // root, before the points.
    QByteArray settingsNested(int depth)
    {
        // The document comes from the set's own writer, so apart from the padding it is what the
        // reader expects, and the two cases differ in depth alone.
        ZObservation writer(model.get());
        for (const QString& id : {QStringLiteral("id1"), QStringLiteral("id2")}) {
            ObservationPoint p = pointInCell(0, 0, 0.5, 0.5);
            p.id = id;
            p.name = id;
            writer.points.insert(id, p);
        }
        QByteArray document = writer.composeSettingsDocument();
        // The search for the closing bracket starts at the root's own tag, so an XML declaration
        // before it is not matched. The padding lands directly behind that tag, and a reader has
        // to get past it before it meets the first point.
        const int inside = document.indexOf('>', document.indexOf("<ObjectData")) + 1;
        document.insert(inside, QByteArray("<Pad>").repeated(depth) + QByteArray("</Pad>").repeated(depth));
        return document;
    }
};

TEST_F(HostileObservationTest, ASettingsDocumentNestedWithoutEndIsRefusedAndNamed)
{
    makeModel(4, 3, 1);
    model->m_qsDisplayName = QStringLiteral("Basin");
    // The root counts as a level too: with deepest - 1 pads inside it the innermost element is
    // exactly XmlNesting::deepest levels down, which must still be read.
    const struct {
        int depth;
        bool read;
    } cases[] = {{XmlNesting::deepest - 1, true}, {200000, false}};
    for (const auto& c : cases) {
        const QByteArray stored = settingsNested(c.depth);
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, "ModelData", kSettingsRow, stored));
        // Cleared in each round, so that the count of messages below belongs to this one read.
        messages.clear();
        ZObservation set(model.get());
        EXPECT_EQ(set.GetBasicSettingsXML(), c.read) << c.depth;
        // A refusal leaves no points at all, not a part of them.
        EXPECT_EQ(set.points.size(), c.read ? 2 : 0) << c.depth;
        if (c.read) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first(), "The observation settings document of model \"Basin\" is not read: "
                                    + XmlNesting::refusal() + ".");
        // The row stays as it came: nothing of the project is lost by the refusal.
        QByteArray after;
        ASSERT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, "ModelData", kSettingsRow, after));
        EXPECT_EQ(after, stored);
    }
}

TEST_F(HostileObservationTest, AWorkbookThatUnpacksToMoreThanAnyWorkbookIsNamedInTheImportLog)
{
    makeModel(4, 3, 1);
    ZObservation set(model.get());
    ASSERT_TRUE(QDir().mkpath(model->GetModelFolder(true)));
    const QString workbook = folder.filePath("observations.xlsx");
    // The workbook is written into the test's folder, while the log goes to the model folder,
    // which therefore has to exist before the check runs.
    ASSERT_TRUE(testsupport::writeInflatingWorkbook(workbook, {100}));
    const QString logPath = ObservationWorkbook::newImportLogPath(model->GetModelFolderPath(true));
    bool opened = false;
    // The check fails and yet sets opened to true, so the flag does not speak of the workbook,
    // whose opening the log reports as failed.
    EXPECT_FALSE(ObservationWorkbook(set).verify(workbook, logPath, &opened));
    ASSERT_TRUE(opened);
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so the line ends stay as \r\n and can be compared
    // literally.
    const QString text = QString::fromLocal8Bit(log.readAll());
    EXPECT_TRUE(text.contains("Failed to open the Excel workbook.\r\nThe workbook " + workbook
                              + " unpacks to more than 96 MiB: it is not read.\r\n"))
        << text.toStdString();
    EXPECT_TRUE(set.points.isEmpty());
}

class HostileElevationServiceTest : public ::testing::Test
{
protected:
    // Members are constructed in the order of their declaration: the settings are made from the
    // server, so the server must stay above them.
    elevationreplay::ReplayServer server;
    ElevationServiceSettings settings = elevationreplay::replayedServices(server);
    std::shared_ptr<elevationreplay::Host> host = std::make_shared<elevationreplay::Host>();
};

TEST_F(HostileElevationServiceTest, AnAnswerCompressedOrLargerThanAnyAnswerIsNotTaken)
{
    const struct {
        const char* what;
        // Turns a good answer into a bad one in place. Each case starts from a fresh answer of
        // 123, which makes the spoiling the one reason for passing it over.
        std::function<void(elevationreplay::ReplayServer::Answer&)> spoil;
    } cases[] = {
        {"compressed",
         [](elevationreplay::ReplayServer::Answer& a) {
             a.body = testsupport::gzipped(a.body);
             a.headers = "Content-Encoding: gzip\r\n";
         }},
        {"a megabyte long", [](elevationreplay::ReplayServer::Answer& a) {
             // The padding is a markup comment behind the answer, so the value itself is untouched
             // and the size alone makes the difference.
             a.body += "<!--" + QByteArray(1024 * 1024, 'x') + "-->";
         }},
    };
    for (const auto& c : cases) {
        elevationreplay::ReplayServer::Answer spoiled = elevationreplay::nationalMapSays("123");
        c.spoil(spoiled);
        server.answerNationalMap(spoiled);
        server.answerMapQuest(elevationreplay::mapQuestSays("50"));
        // The server lives through both rounds; without this the list would still hold the
        // encodings of the round before.
        server.acceptedEncodings.clear();
        ZElevation elevation(settings, host);
        QSignalSpy ready(&elevation, &ZElevation::ElevationReady);
        ObservationPoint point;
        point.id = QStringLiteral("p");
        point.geographic = ZPoint2D(-100.0, 40.0);
        elevation.requestElevationForPoint(point);
        // The condition is polled while events are processed, so it also holds if the signal came
        // before the wait began.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ready.isEmpty(); }, 20000)) << c.what;
        // The spoiled answer is passed over for the fall-back's.
        EXPECT_EQ(ready.first().at(0).value<ObservationPoint>().elevation, 50.0) << c.what;
        // Two entries mean two requests, the first service and then the fall-back, and both ask
        // for an uncompressed body.
        EXPECT_EQ(server.acceptedEncodings, (QStringList{"identity", "identity"})) << c.what;
    }
}

}  // namespace
