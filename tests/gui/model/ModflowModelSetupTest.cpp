// The import dialog: the model's ID and log folder, what the name file decides, the conversion of
// the default values into the imported units, and a later failed choice.
#include "core/model/ModelTestProject.h"
#include "support/TestSupport.h"
#include "gui/model/ModflowModelSetup.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/files/ProjectPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Each test runs in a project folder of its own, which the helper base supplies together with the
// session, the queue of file names in `recorder` and the collected `messages`. The dialog works on
// `model` and makes its import folders beside the `source_` copies.
class ModflowModelSetupTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        // A starting ID that none of the name files here lead to, so a check on m_id passes only
        // if the import has replaced it.
        model.m_id = "fresh";
        model.setProjectFolder(folder.path());
    }

    // A copy of a fixture model under a name file of our choosing.
    QString fixtureCopy(const QString& fixture, const QString& nameFileName)
    {
        // The copy is named after the fixture and not after the name file, so two calls with one
        // fixture in the same test share a folder. A failed copy gives a null string, which
        // callers test with isEmpty().
        const QString copy = folder.filePath("source_" + fixture);
        if (!copyFixtureFolder("mf2005/" + fixture, copy))
            return QString();
        // Only the name file gets a new name. The files it refers to keep theirs, so the
        // references inside it still hold, and bcf2ss.dis is found under its old name below.
        const QString original = QDir(copy).entryList({"*.nam"}).value(0);
        QFile::rename(copy + "/" + original, copy + "/" + nameFileName);
        return copy + "/" + nameFileName;
    }

    ZModflowData model;
};

TEST_F(ModflowModelSetupTest, TheIdIsTheFirstFreeOneOfTheNameFilesBaseName)
{
    const QString nameFile = fixtureCopy("bcf2ss", "Test.old.nam");
    ASSERT_FALSE(nameFile.isEmpty());
    // The base name ends at the first dot, so "Test.old.nam" gives "Test". With Test_1 taken by
    // this folder, the first free number is 2.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Test_1"));
    // The second argument is true for a geographic project, which is the one with coordinate
    // system ID 0.
    ModflowModelSetup dialog(nullptr, session.coordinateSystemId == 0);
    dialog.initialize(&model);
    // The queue stands in for the file prompt: a click that asks for a file takes the next name
    // from it.
    recorder.fileNames = QStringList{nameFile};
    dialog.pbNameFileClicked();
    EXPECT_EQ(model.m_id, "Test_2");
    // The log is written inside the folder named by the ID, so reading a file also uses that ID
    // up.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Test_2/modflow_import_log.txt")));
    EXPECT_EQ(dialog.leNameFile->text(), nameFile);
    EXPECT_EQ(dialog.sbNumberOfColumns->value(), 15);
    EXPECT_EQ(dialog.sbNumberOfRows->value(), 10);
    EXPECT_EQ(dialog.sbNumberOfLayers->value(), 2);
    EXPECT_EQ(dialog.labelLength->text(), "2") << "two stress periods of one day";
    EXPECT_FALSE(dialog.cbTimeUnit->isEnabled());

    // The same file again: the first reading's folder is taken now.
    recorder.fileNames = QStringList{nameFile};
    dialog.pbNameFileClicked();
    EXPECT_EQ(model.m_id, "Test_3");
}

// The ID names the model's folder and is held to the rule of a plain name when the project is
// opened: a name file's name that is not one gives an ID that is, made of it.
TEST_F(ModflowModelSetupTest, TheIdOfANameFileOfAnyNameIsAPlainName)
{
    const QString water = QString::fromUtf8("水");
    // Each character that a plain name may not hold becomes one underscore, and then the number is
    // added: the two dot-like letters give "__" and, with "_1", "___1". CON holds no such
    // character but gets an underscore of its own. Of the 82 three-byte characters 50 are kept,
    // 150 bytes, before the number.
    const struct {
        const char* what;
        QString nameFile;
        QString id;
    } cases[] = {
        {"a separator of commands", "a;b.nam", "a_b_1"},
        {"a blank", "my model.nam", "my model_1"},
        {"quotes and a dollar", "it's \"$HOME\".nam", "it_s __HOME__1"},
        {"a back quote and a pipe", "`id`|sh.nam", "_id__sh_1"},
        {"letters that look like dots", QString::fromUtf8("ꓸꓸ.nam"), "___1"},
        {"a letter that looks blank", QString::fromUtf8("c\u3164d.nam"), "c_d_1"},
        {"a device name of Windows", "CON.nam", "CON__1"},
        {"a name of 251 bytes", water.repeated(82) + ".nam", water.repeated(50) + "_1"},
    };
    for (const auto& c : cases) {
        const QString nameFile = fixtureCopy("bcf2ss", c.nameFile);
        // fixtureCopy() returns the path without looking at the outcome of the rename, so a name
        // that the file system refuses shows up here and not as a puzzling failure further on.
        ASSERT_TRUE(QFileInfo::exists(nameFile)) << c.what;
        ModflowModelSetup dialog(nullptr, session.coordinateSystemId == 0);
        dialog.initialize(&model);
        recorder.fileNames = QStringList{nameFile};
        dialog.pbNameFileClicked();
        EXPECT_EQ(model.m_id, c.id) << c.what;
        EXPECT_TRUE(ProjectPaths::isPlainName(model.m_id)) << c.what;
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(model.m_id + "/modflow_import_log.txt"))) << c.what;
        EXPECT_EQ(dialog.leNameFile->text(), nameFile) << c.what;
        // All cases copy into this same folder. It is cleared so that the next copy does not meet
        // the renamed name file of this one.
        QDir(folder.filePath("source_bcf2ss")).removeRecursively();
    }
}

TEST_F(ModflowModelSetupTest, DefaultValuesFollowTheImportedUnits)
{
    const QString nameFile = fixtureCopy("bcf2ss", "feet.nam");
    ASSERT_FALSE(nameFile.isEmpty());
    // Feet instead of the undefined length unit.
    const QString dis = QFileInfo(nameFile).absolutePath() + "/bcf2ss.dis";
    QString text = QString::fromLatin1(readWholeFile(dis));
    // The replacement does nothing where the text is not found, so the blanks have to match the
    // fixture's line exactly.
    text.replace("    2    4    0  NLAY", "    2    4    1  NLAY");
    ASSERT_TRUE(writeWholeFile(dis, text.toLatin1()));

    ModflowModelSetup dialog(nullptr, session.coordinateSystemId == 0);
    dialog.initialize(&model);
    EXPECT_EQ(dialog.defaultValueEdit(NewModelValues::HK)->text(), "0.0001");
    recorder.fileNames = QStringList{nameFile};
    dialog.pbNameFileClicked();
    // The file numbers its units from 1, with 4 for days and 1 for feet, while the combo boxes
    // count from 0. Hence 3 and 0 here.
    EXPECT_EQ(dialog.cbTimeUnit->currentIndex(), 3) << "days";
    EXPECT_EQ(dialog.cbLengthUnit->currentIndex(), 0) << "feet";
    // 0.0001 m/s times 86400 is 8.64 m/day, and divided by 0.3048 it is 28.3465 ft/day.
    EXPECT_EQ(dialog.defaultValueEdit(NewModelValues::HK)->text(), "28.3465");
    // Both units' conversions in one note; the length and the grid are shown as read.
    EXPECT_EQ(dialog.conversionNote->text(),
              QString::fromUtf8("Converted to Day and Foot: HK 0.0001 Meter/Second → 28.3465 Foot/Day; "
                                "T 0.001 Meter²/Second → 930.002 Foot²/Day; "
                                "VK 0.00001 Meter/Second → 2.83465 Foot/Day; and 3 more."));
    // The tool tip is searched because it holds the whole list of conversions. The note itself
    // stops after three and could hide an unwanted entry behind "3 more".
    EXPECT_FALSE(dialog.conversionNote->toolTip().contains("Length of Simulation"));
    EXPECT_FALSE(dialog.conversionNote->toolTip().contains("Width"));

    dialog.pbOKClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << messages.join('|').toStdString();
    dialog.finalize(&model);
    // The model takes the value as the field shows it. The unrounded product, 28.346457, would
    // miss this tolerance.
    EXPECT_NEAR(model.defaultValues().HK, 28.3465, 1e-9);
    EXPECT_EQ(model.m_qsDisplayName, "feet");
    EXPECT_EQ(model.timeUnit, 3);
    EXPECT_EQ(model.lengthUnit, 0);
}

TEST_F(ModflowModelSetupTest, AFailedLaterChoiceLeavesNoNameFileToAccept)
{
    const QString good = fixtureCopy("bcf2ss", "good.nam");
    ASSERT_FALSE(good.isEmpty());
    const QString bad = folder.filePath("bad.nam");
    // A name file that lists nothing but the listing file: it can be opened, but it leads to no
    // grid.
    ASSERT_TRUE(writeWholeFile(bad, "LIST 2 bad.list\n"));
    ModflowModelSetup dialog(nullptr, session.coordinateSystemId == 0);
    dialog.initialize(&model);
    recorder.fileNames = QStringList{good, bad};
    dialog.pbNameFileClicked();
    ASSERT_EQ(dialog.leNameFile->text(), good);
    dialog.pbNameFileClicked();
    EXPECT_EQ(dialog.leNameFile->text(), "") << "the model was reset: the earlier file is no longer read";
    EXPECT_EQ(model.grid().discretization, nullptr);

    messages.clear();
    QStringList boxes;
    QTimer closer;
    // pbOKClicked() does not return while its message box is open. The timer fires inside the
    // box's own event loop, notes the text and closes it, so it has to be running before the
    // click.
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxes << box->property("text").toString();
            box->close();
        }
    });
    closer.start(10);
    dialog.pbOKClicked();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(boxes, QStringList{"Pleaes select a MODFLOW Name File"});
}

TEST_F(ModflowModelSetupTest, WithoutAModelNothingIsRead)
{
    // initialize() is left out on purpose. The click then has no model to fill and stops before
    // the file prompt, which leaves the queued name where it is.
    ModflowModelSetup dialog(nullptr, session.coordinateSystemId == 0);
    recorder.fileNames = QStringList{"unused.nam"};
    dialog.pbNameFileClicked();
    EXPECT_EQ(messages, QStringList{"Model data has not been initialized"});
    EXPECT_EQ(recorder.fileNames.size(), 1) << "no file was asked for";
}

}  // namespace
