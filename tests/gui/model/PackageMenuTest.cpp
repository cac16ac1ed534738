/*
 * Runs the Package menu's actions over a main window with one small model and checks what they
 * leave in the package's stored row, the run settings, the import log and the message boxes. The
 * menu acts on whatever the model's package set holds as editingData, so the fixtures put a probe
 * package there and clear it before the probe goes. Imports get their path and filter from a
 * replaced file chooser instead of a dialog. The removal test has a fixture of its own, because
 * its dialog must be answered rather than closed.
 */
#include "MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"
#include "core/app/XEnum.h"
#include "gui/menus/PackageMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowItem.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackageInputImport.h"
#include "core/packages/base/ZModflowFlowPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "gui/dialogs/GenericTwoValuesDialog.h"
#include "gui/dialogs/ModalDriver.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The least boundary package: its data are one stored row; its import writes a row of its own
// and succeeds or fails as the test says.
class ImportProbe : public ZModflowFlowPackage, public PackageInputImport
{
public:
    explicit ImportProbe(const PackageParts& parts) : ZModflowFlowPackage(parts, nullptr)
    {
        // The type has to be set first: the key is made from it, and the object type is then
        // copied from the key.
        m_Type = XEnum::MDT_GHB;
        setKey(modelDataTypeName(m_Type));
        m_qsObjectType = key();
        m_qsDisplayName = QStringLiteral("General-Head Boundary (GHB)");
    }
    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return true; }
    bool LoadData(int, int, int, bool, bool) override { return true; }
    // The entry points differ in the number they record, 0 here and 1 for the 2000 reader, so a
    // test can tell which one the menu chose for a filter.
    bool ImportModflow1996File(QTextStream& log, const QString& file) override { return read(log, file, 0); }
    bool ImportModflow2000File(QTextStream& log, const QString& file) override { return read(log, file, 1); }

    // The row is overwritten before the result is known, so a failed read has already replaced the
    // package's data and the old values come back only if the import restores them.
    bool read(QTextStream& log, const QString& file, int version)
    {
        versions << version;
        log << "read " << file << "\r\n";
        readFirstLine(file);
        store({9});  // what a half-read file leaves behind
        if (!succeed && !refusal.isEmpty())
            engineFiles().noteImportFailure(refusal);
        return succeed;
    }
    // What a reader of one item takes of a file that is there.
    static void readFirstLine(const QString& file)
    {
        QFile in(file);
        // A path that does not open is passed over, so tests that use /somewhere/model.ghb can
        // still have a successful import; succeed alone decides the result.
        if (!in.open(QIODevice::ReadOnly))
            return;
        QTextStream text(&in);
        ModflowInputReader reader(text, file);
        QString line;
        reader.next(line);
    }
    void store(const QList<double>& values)
    {
        // The name and the three indices have to be the same as in stored(), or the two would work
        // on different rows.
        ModelDataStore::writeDoubleList(modelId(), "ModelData", key() + "_Values", -1, 0, -1, values);
    }
    QList<double> stored() const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(modelId(), "ModelData", key() + "_Values", -1, 0, -1, values);
        return values;
    }

    bool succeed = true;
    QString refusal;  // noted as the model's import failure when the read fails
    QList<int> versions;
};

class PackageMenuTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        XModflowItem* item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
        ASSERT_NE(item, nullptr);
        model = item->model();
        probe = std::make_unique<ImportProbe>(packagePartsOf(model));
        model->packageSet().editingData = probe.get();
        menu = toolMenu()->getPackageMenu();
        ASSERT_NE(menu, nullptr);
        // The chooser is static and so outlives the menu and the fixture; it captures this, and
        // TearDown has to take it out again.
        PackageMenu::setFileChooser([this](const QString& caption, const QString&, QString& filter) {
            captions << caption;
            // The filter is passed by reference and is the chooser's second result: the menu takes
            // format and version from it.
            filter = chosenFilter;
            return chosenFile;
        });
    }
    void TearDown() override
    {
        PackageMenu::setFileChooser({});
        // Cleared before the probe is destroyed, so the model is not left with a dangling pointer;
        // the base class's TearDown comes last.
        model->packageSet().editingData = nullptr;
        probe.reset();
        MainWindowProject::TearDown();
    }
    QString importLog() const
    {
        QFile file(model->GetModelFolder(false) + "/modflow_import_log.txt");
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    ZModflowData* model = nullptr;
    std::unique_ptr<ImportProbe> probe;
    PackageMenu* menu = nullptr;
    QStringList captions;
    QString chosenFilter = QStringLiteral("MODFLOW-2005 Free Format (*)");
    QString chosenFile = QStringLiteral("/somewhere/model.ghb");
    testsupport::ModalWatcher watcher;
};

TEST_F(PackageMenuTest, LayoutAndVisibilityPerPackage)
{
    QStringList layout;
    for (QAction* a : menu->actions())
        layout << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // A doubled ampersand is how Qt writes a literal one in an action's text; a single one marks
    // the shortcut letter.
    EXPECT_EQ(layout.join("|"), "&Clear Package...|-|Import && &Replace Package...|Import && &Append Package...|-|"
                                "&Append Wells...|&Remove Wells...|&Auto Layer Number...");
    EXPECT_EQ(menu->title(), "Package");
    menu->setActionsVisible(true, false, false, true, true);  // as for drains
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_FALSE(menu->appendWellsAction->isVisible());
    EXPECT_TRUE(menu->importAppendAction->isVisible());
    EXPECT_TRUE(menu->autoLayerAction->isVisible());
    EXPECT_TRUE(menu->importReplaceAction->isVisible());
}

TEST_F(PackageMenuTest, ImportPassesFormatAndVersionAndAppendsToTheLog)
{
    chosenFilter = "MODFLOW-96 Fixed Format (*)";
    // Set to the opposite of what the filter asks for, so the check below proves that the import
    // changed it.
    model->runSettings().freeFormatInput = true;
    menu->importReplaceAction->trigger();
    EXPECT_EQ(captions, QStringList{"Open File"});
    EXPECT_FALSE(model->runSettings().freeFormatInput);
    EXPECT_EQ(probe->versions, QList<int>{0});
    EXPECT_EQ(watcher.texts(), QStringList{"The selected file has been imported successfully"});

    chosenFilter = "MODFLOW-2005 Free Format (*)";
    menu->importAppendAction->trigger();
    EXPECT_TRUE(model->runSettings().freeFormatInput);
    EXPECT_EQ(probe->versions, (QList<int>{0, 1}));
    const QString log = importLog();
    // Two headers after two imports show that the second run added to the log instead of starting
    // it anew.
    EXPECT_EQ(log.count(QString(108, '-') + "\r\nDateTime: "), 2) << log.toStdString();
    EXPECT_EQ(log.count("read /somewhere/model.ghb"), 2);
}

// The lines of data left in the file after what its reader took are said in the import log, as
// the model's import says them of each file, and the success names the log.
TEST_F(PackageMenuTest, ImportSaysTheLinesOfDataItsReaderLeft)
{
    chosenFile = model->GetModelFolder(true) + "/left.ghb";
    ASSERT_TRUE(testsupport::writeWholeFile(chosenFile, "1\n\n2 left\n3\n"));
    menu->importReplaceAction->trigger();
    // The person is pointed to the log that says it.
    EXPECT_EQ(watcher.texts(), QStringList{"The selected file has been imported successfully. The following log file "
                                           "names what was kept otherwise than the file gives or was not read\n" +
                                           model->GetModelFolder(false) + "/modflow_import_log.txt"});
    const QString warning = ModflowInputReader::warningLine(
        ModflowInputReader::location(chosenFile, 3) +
        ": the engine reads no further than line 1, where the file's last item ends; the 2 lines of data from here on "
        "(the first \"2 left\") are not read, by the engine or the import");
    const QString log = importLog();
    EXPECT_EQ(log.count(warning), 1) << log.toStdString();
    // A read that fails says nothing of what it left.
    probe->succeed = false;
    watcher.clear();
    menu->importReplaceAction->trigger();
    EXPECT_EQ(importLog().count(warning), 1) << importLog().toStdString();
}

TEST_F(PackageMenuTest, FailedImportLeavesThePackageAsItWasInBothModes)
{
    // Three states are told apart here: {1, 2, 3} is in the edit's backup, {4, 5, 6} is the edit
    // so far and {9} is what the failing read writes. The import has to bring back the second
    // without using up or overwriting the first.
    probe->store({1, 2, 3});
    probe->BackupData();  // the edit's own backup
    probe->store({4, 5, 6});
    probe->succeed = false;
    for (QAction* mode : {menu->importAppendAction, menu->importReplaceAction}) {
        watcher.clear();
        mode->trigger();
        ASSERT_EQ(watcher.texts().size(), 1);
        EXPECT_TRUE(watcher.texts()[0].startsWith("Failed to import the selected file. See the following log file"));
        EXPECT_TRUE(watcher.texts()[0].endsWith("modflow_import_log.txt"));
        EXPECT_EQ(probe->stored(), (QList<double>{4, 5, 6})) << mode->text().toStdString();
    }
    // A refusal of the reader is shown with its file and line.
    probe->refusal = "/somewhere/model.ghb, line 3: \"abc\" is not a finite number";
    watcher.clear();
    menu->importReplaceAction->trigger();
    ASSERT_EQ(watcher.texts().size(), 1);
    EXPECT_TRUE(watcher.texts()[0].startsWith("Failed to import the selected file. " + probe->refusal + "\nSee the following"))
        << watcher.texts()[0].toStdString();
    // The edit's backup still holds the data from before the edit.
    probe->RestoreBackup();
    EXPECT_EQ(probe->stored(), (QList<double>{1, 2, 3}));
}

// The Package menu over a model whose wells may be edited, without a watcher that would close
// the menu's own dialog.
class RemoveWellsMenuTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        XModflowItem* item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
        ASSERT_NE(item, nullptr);
        model = item->model();
        other = std::make_unique<ImportProbe>(packagePartsOf(model));
        menu = toolMenu()->getPackageMenu();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override
    {
        model->packageSet().editingData = nullptr;
        other.reset();
        MainWindowProject::TearDown();
    }

    ZModflowData* model = nullptr;
    std::unique_ptr<ImportProbe> other;
    PackageMenu* menu = nullptr;
};

// The menu asks the range and hands it to the wells; the well package asks nothing of its own.
TEST_F(RemoveWellsMenuTest, TheMenuAsksTheRangeAndTheWellsRemoveIt)
{
    // Constructing the package with the model's parts is enough to enter it in the package set, as
    // the next check confirms; deleting it here would free it twice.
    auto* wells = new ZModflowWELPackage(packagePartsOf(model));  // owned by the model
    ASSERT_EQ(model->packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL), wells);
    // The fourth argument is the rate the range is compared with. The range -100 to 0 includes
    // both ends: it takes the first two wells and leaves -101.
    const ZModflowWELPackage::RecordList stored = {ZModflowWELCell(0, 0, 0, -100, 0), ZModflowWELCell(0, 0, 1, 0, 0),
                                                  ZModflowWELCell(0, 0, 2, -101, 0)};
    const struct {
        const char* what;
        bool wellsEdited;
        bool ok;
        int wellsLeft;
    } cases[] = {
        {"another package is edited: nothing is asked", false, true, 3},
        {"Cancel", true, false, 3},
        {"OK with -100 to 0", true, true, 1},
    };
    for (const auto& c : cases) {
        // Saved again for each case, as a removal in an earlier one would change the starting
        // number.
        ASSERT_TRUE(wells->SaveCells(0, stored, true)) << c.what;
        model->packageSet().editingData = c.wellsEdited ? static_cast<ZObjectData*>(wells) : other.get();
        // Set up before the trigger, because a modal dialog holds the trigger call until something
        // closes it.
        ModalDriver<GenericTwoValuesDialog> driver([&c, this](GenericTwoValuesDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Modify Pumping");
            EXPECT_EQ(dialog->parentWidget(), window.get()) << "the menu's dialog stands over the main window";
            dialog->le0->setText("-100");
            QTest::mouseClick(c.ok ? dialog->pbOK : dialog->pbCancel, Qt::LeftButton);
        });
        menu->removeWellsAction->trigger();
        // With no dialog expected, the event loop runs a little longer so that one opened late
        // would still be counted.
        if (!c.wellsEdited)
            QTest::qWait(50);
        EXPECT_EQ(driver.handled(), c.wellsEdited) << c.what;
        bool found = false;
        EXPECT_EQ(wells->LoadCells(0, found).size(), c.wellsLeft) << c.what;
    }
}

}  // namespace
