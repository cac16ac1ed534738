#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "support/ModalWatcher.h"
#include "app/XEnum.h"
#include "menus/PackageMenu.h"
#include "menus/ToolMenu.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ModelDataStore.h"
#include "packages/ZModflowFlowPackage.h"

#include <QAction>
#include <QFile>

#include <memory>

namespace {

// The least boundary package: its data are one stored row; its import writes a row of its own
// and succeeds or fails as the test says.
class ImportProbe : public ZModflowFlowPackage
{
public:
    explicit ImportProbe(ZModflowData* model) : ZModflowFlowPackage(model, nullptr)
    {
        m_Type = XEnum::MDT_GHB;
        key = modelDataTypeName(m_Type);
        m_qsObjectType = key;
        m_qsDisplayName = QStringLiteral("General-Head Boundary (GHB)");
    }
    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return true; }
    bool LoadData(int, int, int, bool, bool) override { return true; }
    bool CopyLayerData(int, int, int, int) override { return false; }
    bool ImportModflow1996File(QTextStream& log, const QString& file) override { return read(log, file, 0); }
    bool ImportModflow2000File(QTextStream& log, const QString& file) override { return read(log, file, 1); }

    bool read(QTextStream& log, const QString& file, int version)
    {
        versions << version;
        log << "read " << file << "\r\n";
        store({9});  // what a half-read file leaves behind
        if (!succeed && !refusal.isEmpty())
            model->noteImportFailure(refusal);
        return succeed;
    }
    void store(const QList<double>& values)
    {
        ModelDataStore::writeDoubleList(model->m_id, "ModelData", key + "_Values", -1, 0, -1, values);
    }
    QList<double> stored() const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, "ModelData", key + "_Values", -1, 0, -1, values);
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
        probe = std::make_unique<ImportProbe>(model);
        model->editingData = probe.get();
        menu = ToolMenu::instance()->getPackageMenu();
        ASSERT_NE(menu, nullptr);
        PackageMenu::setFileChooser([this](const QString& caption, const QString&, QString& filter) {
            captions << caption;
            filter = chosenFilter;
            return QStringLiteral("/somewhere/model.ghb");
        });
    }
    void TearDown() override
    {
        PackageMenu::setFileChooser({});
        model->editingData = nullptr;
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
    testsupport::ModalWatcher watcher;
};

TEST_F(PackageMenuTest, LayoutAndVisibilityPerPackage)
{
    QStringList layout;
    for (QAction* a : menu->actions())
        layout << (a->isSeparator() ? QStringLiteral("-") : a->text());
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
    model->freeFormatInput = true;
    menu->importReplaceAction->trigger();
    EXPECT_EQ(captions, QStringList{"Open File"});
    EXPECT_FALSE(model->freeFormatInput);
    EXPECT_EQ(probe->versions, QList<int>{0});
    EXPECT_EQ(watcher.texts(), QStringList{"The selected file has been imported successfully"});

    chosenFilter = "MODFLOW-2005 Free Format (*)";
    menu->importAppendAction->trigger();
    EXPECT_TRUE(model->freeFormatInput);
    EXPECT_EQ(probe->versions, (QList<int>{0, 1}));
    const QString log = importLog();
    EXPECT_EQ(log.count(QString(108, '-') + "\r\nDateTime: "), 2) << log.toStdString();
    EXPECT_EQ(log.count("read /somewhere/model.ghb"), 2);
}

TEST_F(PackageMenuTest, FailedImportLeavesThePackageAsItWasInBothModes)
{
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

}  // namespace
