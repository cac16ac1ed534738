// The words the fixture loops compare imports in, and their rule for a model the table of fixture
// imports does not know.
#include "support/FixtureImportOutcome.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Each case builds an outcome by hand and asks isExpectedOf for a model named "<set>/<folder>".
// The set is part of the key: a whole import is refused for mf2005/test1ss, whose table entry is a
// refusal, yet accepted for mfnwt/test1ss. A model outside the table passes when it is refused
// with a reason or passes over a type, but not when the reason is empty.
TEST(FixtureImportOutcome, HeldAgainstTheTableOrTheRuleForModelsItDoesNotKnow)
{
    // Stands for the scratch folder a fixture is copied to. It is handed to refused() along with
    // the reason, so that the folder can be cut off and the reason compared wherever the copy lay.
    const QString copy = QStringLiteral("/scratch/copy_3");
    const QString noReachInput =
        QStringLiteral("test1ss.sfr, line 2: the file does not give the REACHINPUT option (NSTRM is not negative)");
    const struct {
        const char* what;
        QString model;
        FixtureImportOutcome seen;
        bool expected;
    } cases[] = {
        {"a whole import the table expects", "mf2005/bcf2ss", FixtureImportOutcome::whole(), true},
        {"a file passed over of a model that imports whole", "mf2005/bcf2ss", FixtureImportOutcome::passingOver({"RIV"}), false},
        {"a refused model that imports whole", "mf2005/bcf2ss",
         FixtureImportOutcome::refused(copy + "/bcf2ss.riv, line 4: broken", copy), false},
        {"the types the table names", "mf2005/swtex4", FixtureImportOutcome::passingOver({"SWT"}), true},
        {"more types than the table names", "mf2005/swtex4", FixtureImportOutcome::passingOver({"SWT", "WEL"}), false},
        {"the refusal the table names, its copy's folder taken off", "mf2005/test1ss",
         FixtureImportOutcome::refused(copy + "/" + noReachInput, copy), true},
        {"a refusal the table expects, but of another line", "mf2005/test1ss",
         FixtureImportOutcome::refused(copy + "/" + QString(noReachInput).replace("line 2", "line 3"), copy), false},
        {"a model that imports whole, but was refused", "mf2005/test1ss", FixtureImportOutcome::whole(), false},
        {"another set's model of the same name", "mfnwt/test1ss", FixtureImportOutcome::whole(), true},
        {"an unknown model refused for a reason", "mf2005/elsewhere",
         FixtureImportOutcome::refused(copy + "/elsewhere.riv, line 1: no", copy), true},
        {"an unknown model refused without a reason", "mf2005/elsewhere", FixtureImportOutcome::refused(QString(), copy),
         false},
        {"an unknown model passing over a type", "mf2005/elsewhere", FixtureImportOutcome::passingOver({"HUF2"}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer is converted to bool explicitly for the comparison with the expected flag; a
        // mismatch prints the outcome's own text.
        EXPECT_EQ(bool(c.seen.isExpectedOf(c.model)), c.expected) << c.seen.text().toStdString();
    }
    EXPECT_EQ(FixtureImportOutcome::refused(copy + "/" + noReachInput, copy).text(), "refused: " + noReachInput);
    EXPECT_TRUE(FixtureImportOutcome::refused(copy + "/" + noReachInput, copy).refusesFile("test1ss.sfr"));
    // A shared beginning is not enough, as "test1.sfr" must not match a refusal of "test1ss.sfr".
    EXPECT_FALSE(FixtureImportOutcome::refused(copy + "/" + noReachInput, copy).refusesFile("test1.sfr"));
    // An empty list of types is the same outcome as a whole import, so callers need not treat a
    // log without such lines apart.
    EXPECT_TRUE(FixtureImportOutcome::passingOver({}).isWhole());
}

// The types come from the log's "not imported" lines, upper case, once each, in the log's order.
TEST(FixtureImportOutcome, PassedOverTypesAreTheLogsOwn)
{
    QTemporaryDir folder;
    const QString log = folder.filePath("modflow_import_log.txt");
    ASSERT_TRUE(testsupport::writeWholeFile(
        log, "Import RIV m.riv\r\n....imported successfully.\r\n"
             "....The file type 'swt' (/x/m.swt) is not imported: no reader for it yet.\r\n"
             "....The file type 'huf2' (/x/m.huf) is not imported: no reader for it yet.\r\n"
             "....The file type 'swt' (/x/n.swt) is not imported: no reader for it yet.\r\n"));
    EXPECT_EQ(FixtureImportOutcome::passedOverIn(log), (QStringList{"SWT", "HUF2"}));
    EXPECT_EQ(FixtureImportOutcome::of(true, QString(), folder.path(), log).text(), "passes over SWT HUF2");
    // The same log still names two types, but a failed import is told by its reason alone.
    EXPECT_EQ(FixtureImportOutcome::of(false, "why", folder.path(), log).text(), "refused: why");
    // A log that is not there gives an empty list, not an error.
    EXPECT_TRUE(FixtureImportOutcome::passedOverIn(folder.filePath("no such log")).isEmpty());
}

}  // namespace
