/*
 * Tests the dialog that edits the settings for new particles: typing limits, values passed in and
 * read back, OK and Cancel, and where the window's place is stored. Some tests build the dialog
 * and use its widgets directly; others call the static editSetting, which returns only once the
 * modal dialog is closed, so the actions are queued beforehand with whenShown. The dialogs get a
 * settings file in a temporary folder, apart from the program's own.
 */
#include "gui/app/GAppData.h"
#include "gui/tree/TreeTestSupport.h"
#include "gui/modpath/AddParticlesDialog.h"
#include "gui/tree/XViewFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class AddParticlesDialogTest : public TreeFixture
{
protected:
    // Runs `edit` on the modal dialog once it shows, then presses `button` ("pbOK", "pbCancel").
    static void whenShown(const std::function<void(AddParticlesDialog&)>& edit, const QString& button)
    {
        // Runs on a later pass of the event loop and posts itself again until the dialog is the
        // active modal widget. edit and button are captured by value because the call has returned
        // by then.
        QTimer::singleShot(0, [edit, button] {
            auto* dialog = qobject_cast<AddParticlesDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                whenShown(edit, button);
                return;
            }
            edit(*dialog);
            dialog->findChild<QPushButton*>(button)->click();
        });
    }

    // The settings file the dialog's opener hands in.
    QString settingsFile() const { return settingsFolder.filePath("handed.ini"); }

    QTemporaryDir settingsFolder;
};


TEST_F(AddParticlesDialogTest, TagRefusesBlanksCommasAndParentheses)
{
    AddParticlesDialog dialog(settingsFile());
    // Keys are sent one by one, so a refused character is dropped and the rest still arrives:
    // (a|b) leaves ab. The last check types 60 characters and keeps 50.
    for (const char* typed : {"a b", "a,b", "(a|b)", "a\tb"}) {
        dialog.leTag->clear();
        QTest::keyClicks(dialog.leTag, QString::fromLatin1(typed));
        EXPECT_EQ(dialog.leTag->text(), "ab") << typed;
    }
    dialog.leTag->clear();
    QTest::keyClicks(dialog.leTag, QString(60, 'x'));
    EXPECT_EQ(dialog.leTag->text().size(), 50);
}

TEST_F(AddParticlesDialogTest, StoredValuesShowWithinTheWidgetsLimits)
{
    AddParticleSetting stored;
    stored.circleRadius = 12.3456;
    stored.rowInterval = 0;
    stored.columnInterval = 40;
    stored.leftRow = 20;
    stored.circleN = 5000;
    stored.circleLayer = 150;
    // 11 characters and 60 more make 71, of which 50 are kept. The blanks stay, as they are
    // refused in typing but not in a stored value.
    stored.tag = "with space " + QString(60, 'y');
    stored.onCellFace = false;
    stored.upperRow = 3;
    stored.color = QColor(12, 34, 56);
    stored.OptimizeDistribution = false;
    AddParticlesDialog dialog(settingsFile());
    dialog.setSetting(stored);
    EXPECT_EQ(dialog.sbRadius->text(), "12.35");
    EXPECT_EQ(dialog.sbRowInterval->value(), 1);
    EXPECT_EQ(dialog.leTag->text(), stored.tag.left(50));

    // Starts as a copy with the values out of range, so getSetting must overwrite them with what
    // the widgets could hold: 40 and 20 become 15, 5000 becomes 999 and 150 becomes 99.
    // m_DataVersion has to pass through untouched.
    AddParticleSetting read = stored;
    read.m_DataVersion = 7.0;
    dialog.getSetting(read);
    EXPECT_DOUBLE_EQ(read.circleRadius, 12.35);
    EXPECT_EQ(read.rowInterval, 1);
    EXPECT_EQ(read.columnInterval, 15);
    EXPECT_EQ(read.leftRow, 15);
    EXPECT_EQ(read.circleN, 999);
    EXPECT_EQ(read.circleLayer, 99);
    EXPECT_FALSE(read.onCellFace);
    EXPECT_EQ(read.upperRow, 3);
    EXPECT_EQ(read.color, QColor(12, 34, 56));
    EXPECT_FALSE(read.OptimizeDistribution);
    EXPECT_EQ(read.m_DataVersion, 7.0);
}

TEST_F(AddParticlesDialogTest, CancelKeepsTheSettingAndOkTakesTheEdits)
{
    AddParticleSetting setting;
    setting.Row = 2;
    const AddParticleSetting before = setting;
    const auto edit = [](AddParticlesDialog& d) {
        d.sbRow->setValue(7);
        d.WithinCellGroup->setChecked(false);
        d.leTag->setText("P1");
    };
    int area = -1;
    // Cancel must leave both arguments as they were, the area at -1 too. After OK the area is an
    // index into the combo box, 0 for Window.
    whenShown(edit, "pbCancel");
    EXPECT_FALSE(AddParticlesDialog::editSetting(setting, area, settingsFile()));
    EXPECT_EQ(setting, before);
    EXPECT_EQ(area, -1);

    whenShown(edit, "pbOK");
    EXPECT_TRUE(AddParticlesDialog::editSetting(setting, area, settingsFile()));
    EXPECT_EQ(setting.Row, 7);
    EXPECT_FALSE(setting.withinCells);
    EXPECT_EQ(setting.tag, "P1");
    EXPECT_EQ(area, 0);
}

TEST_F(AddParticlesDialogTest, ThePlaceIsKeptInTheSettingsFileHandedIn)
{
    const QString group = QStringLiteral("Dialogs/AddParticlesDialog/");
    QSettings program(GAppData::settingsFile(), QSettings::IniFormat);
    // Emptied and written out first, so that a place left by an earlier run cannot be taken for
    // one stored by this dialog.
    program.remove("Dialogs/AddParticlesDialog");
    program.sync();
    AddParticleSetting setting;
    int area = -1;
    whenShown([](AddParticlesDialog&) {}, "pbOK");
    ASSERT_TRUE(AddParticlesDialog::editSetting(setting, area, settingsFile()));

    QSettings handed(settingsFile(), QSettings::IniFormat);
    EXPECT_FALSE(handed.allKeys().filter(group).isEmpty()) << "the place is stored where the opener said";
    program.sync();
    EXPECT_TRUE(program.allKeys().filter(group).isEmpty()) << "and not in the program's own file";
}

TEST_F(AddParticlesDialogTest, AreasOfInterestAreTheWindowAndTheSavedViews)
{
    {
        AddParticlesDialog dialog(settingsFile());
        ASSERT_EQ(dialog.cbAOI->count(), 1);
        EXPECT_EQ(dialog.cbAOI->itemText(0), "Window");
    }
    for (int i = 0; i < 3; ++i)
        viewFolder()->AddXItem();
    const QStringList names = childTexts(viewFolder());
    ASSERT_EQ(names.size(), 3);
    // The opener passes the names in; the dialog puts them after Window in the given order.
    AddParticlesDialog dialog(settingsFile(), names);
    QStringList shown;
    for (int i = 0; i < dialog.cbAOI->count(); ++i)
        shown << dialog.cbAOI->itemText(i);
    EXPECT_EQ(shown, QStringList{"Window"} + names);
}

TEST_F(AddParticlesDialogTest, FormNamesAndTitle)
{
    AddParticlesDialog dialog(settingsFile());
    EXPECT_EQ(dialog.objectName(), "AddParticlesDialog");
    EXPECT_EQ(dialog.windowTitle(), "Add Particles");
    EXPECT_EQ(dialog.m_SettingsGroup, "Dialogs/AddParticlesDialog");
    EXPECT_EQ(dialog.cbOptimizeDistribution->text(), "Optimize distributon");
    EXPECT_DOUBLE_EQ(dialog.sbRadius->value(), 10.0);
    EXPECT_TRUE(dialog.CellFaceGroup->isCheckable());
    // Qt can press an auto-default button on Enter, so the flag has to be off for OK.
    EXPECT_FALSE(dialog.pbOK->autoDefault());
}

}  // namespace
