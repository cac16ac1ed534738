// The surface-runoff and transpiration dialogs: the module choice with its tabs, the depression
// storage switch and area option, and the per-HRU editors each row opens.
#include "gui/gsflow/GsflowEditorTestModel.h"

#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/DoubleSpinBoxDelegate.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/gsflow/HRUDataDialog.h"
#include "gui/gsflow/SurfaceRunoffDialog.h"
#include "gui/gsflow/TranspirationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

// Adds the steps shared by both dialogs: clicking a row's button, listing the marked rows and
// reading an editor's headers. Column 0 carries the mark as bold type, and column 1 holds the
// row's widget.
class ModuleChoiceDialogsTest : public GsflowEditorTestModel
{
protected:
    // The click opens a modal editor and returns after it has closed, so the onModal handler must
    // be registered beforehand. The row's tab must be enabled, since a disabled button ignores the
    // click.
    static void release(QTableWidget* table, int row)
    {
        auto* button = qobject_cast<QPushButton*>(table->cellWidget(row, 1));
        ASSERT_NE(button, nullptr) << row;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Bold type in column 0 marks a row with stored values, while the parameter's name is in the
    // vertical header.
    static QStringList boldNames(QTableWidget* table)
    {
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->font().bold())
                names << table->verticalHeaderItem(row)->text();
        return names;
    }
    static QStringList headerLabels(HRUDataDialog& editor)
    {
        return {editor.table->model()->headerData(0, Qt::Horizontal).toString(),
                editor.table->model()->headerData(1, Qt::Horizontal).toString()};
    }
    // Returns null when the first cell holds something other than a combo box, so one test checks
    // it before use.
    static QComboBox* areaOption(SurfaceRunoffDialog& dialog)
    {
        return qobject_cast<QComboBox*>(dialog.table_surfaceDepression->cellWidget(0, 1));
    }
};

// ---- Surface runoff ----

TEST_F(ModuleChoiceDialogsTest, ANewModelOpensOnCareaWithoutDepressionStorage)
{
    SurfaceRunoffDialog dialog(nullptr, model.get(), settingsPath());
    EXPECT_EQ(dialog.windowTitle(), "Surface Runoff");
    EXPECT_EQ(dialog.label->text(), "Surface Runoff Module:");
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 0);
    // Tab 0 is common to both modules and tab 1 is depression storage. The modules follow, so
    // module 0 belongs to tab 2 and module 1 to tab 3.
    EXPECT_TRUE(dialog.tabWidget->isTabEnabled(2));   // srunoff_carea
    EXPECT_FALSE(dialog.tabWidget->isTabEnabled(3));  // srunoff_smidx
    EXPECT_FALSE(dialog.tabWidget->isTabEnabled(1));  // depression storage
    EXPECT_FALSE(dialog.cbdprst_flag->isChecked());
    ASSERT_NE(areaOption(dialog), nullptr);
    EXPECT_EQ(areaOption(dialog)->currentText(), "dprst_frac_hru");
    for (QTableWidget* table :
         {dialog.table, dialog.table_surfaceDepression, dialog.table_carea, dialog.table_smidx})
        EXPECT_TRUE(boldNames(table).isEmpty()) << table->objectName().toStdString();

    // The switch enables its tab but does not bring it to the front, whereas a change of module
    // below moves to that module's tab.
    dialog.cbdprst_flag->setChecked(true);
    EXPECT_TRUE(dialog.tabWidget->isTabEnabled(1));
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 0);
    dialog.cbModule->setCurrentIndex(1);
    EXPECT_FALSE(dialog.tabWidget->isTabEnabled(2));
    EXPECT_TRUE(dialog.tabWidget->isTabEnabled(3));
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 3);
    dialog.cbModule->setCurrentIndex(0);
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 2);
}

TEST_F(ModuleChoiceDialogsTest, RunoffChoicesWaitForOK)
{
    // The cancelled pass runs first, so that the confirmed one also starts from the untouched
    // settings. In reverse order the cancelled pass would find 0 and 1 already stored.
    for (bool confirmed : {false, true}) {
        SurfaceRunoffDialog dialog(nullptr, model.get(), settingsPath());
        dialog.cbModule->setCurrentIndex(1);
        dialog.cbdprst_flag->setChecked(true);
        // Cleared just before the area choice, since the two changes above might have set the mark
        // themselves.
        appData.session().setChanged(false);
        areaOption(dialog)->setCurrentIndex(0);
        EXPECT_TRUE(appData.session().isChanged());  // the choice reports its cell, which opens no editor
        confirmed ? dialog.accept() : dialog.reject();
        // The default option is 1, dprst_frac_hru. Choosing index 0, dprst_area, gets into the
        // settings only with OK.
        EXPECT_EQ(settings().dprst_area_option, confirmed ? 0 : 1) << confirmed;
        EXPECT_EQ(settings().dprst_flag, confirmed) << confirmed;
        EXPECT_EQ(settings().RunoffModule, confirmed ? 1 : 0) << confirmed;
    }
    SurfaceRunoffDialog reopened(nullptr, model.get(), settingsPath());
    EXPECT_EQ(reopened.cbModule->currentIndex(), 1);
    EXPECT_TRUE(reopened.tabWidget->isTabEnabled(1));
    EXPECT_EQ(areaOption(reopened)->currentText(), "dprst_area");
}

TEST_F(ModuleChoiceDialogsTest, AStoredModuleOutsideTheListShowsAndKeepsTheFirst)
{
    // One value is too large and the other negative, so both ends of the list are covered. OK then
    // writes the shown index 0 over them.
    settings().RunoffModule = 7;
    settings().TranspModule = -3;
    SurfaceRunoffDialog runoff(nullptr, model.get(), settingsPath());
    EXPECT_EQ(runoff.cbModule->currentIndex(), 0);
    EXPECT_TRUE(runoff.tabWidget->isTabEnabled(2));
    runoff.accept();
    EXPECT_EQ(settings().RunoffModule, 0);
    TranspirationDialog transpiration(nullptr, model.get(), settingsPath());
    EXPECT_EQ(transpiration.cbModule->currentIndex(), 0);
    transpiration.accept();
    EXPECT_EQ(settings().TranspModule, 0);
}

TEST_F(ModuleChoiceDialogsTest, RunoffEditorsTakeTheSharedDefaultsAndTheirRowsRanges)
{
    SurfaceRunoffDialog dialog(nullptr, model.get(), settingsPath());
    // Turned on for the two rows on the depression storage tab, whose buttons would otherwise be
    // disabled.
    dialog.cbdprst_flag->setChecked(true);
    struct Case
    {
        QTableWidget* table;
        int row;
        QString name;
        double fallback;
        double maximum;
        int module;  // the module whose tab holds the row; -1 for a tab of every module
    };
    const Case cases[] = {
        {dialog.table, 0, "carea_max", 0.6, 1.0, -1},
        {dialog.table, 1, "hru_percent_imperv", 0.0, 0.999, -1},
        {dialog.table_surfaceDepression, 6, "dprst_frac_init", 0.5, 0.5, -1},
        {dialog.table_surfaceDepression, 12, "sro_to_dprst", 0.2, 1.0, -1},  // what the file writer writes
        {dialog.table_carea, 0, "carea_min", 0.2, 1.0, 0},
        {dialog.table_smidx, 1, "smidx_exp", 0.3, 1.0, 1},
    };
    for (const Case& c : cases) {
        // The module is changed before its tab is chosen, because the tab of the other module is
        // disabled. Rows with -1 leave the choice alone.
        if (c.module >= 0)
            dialog.cbModule->setCurrentIndex(c.module);
        dialog.tabWidget->setCurrentWidget(c.table->parentWidget());
        // Built from the row before the editor opens: its name cell, a colon and its description
        // cell have to form the editor's label.
        const QString label = c.table->item(c.row, 0)->text() + ": " + c.table->item(c.row, 2)->text();
        onModal<HRUDataDialog>([c, label](HRUDataDialog& editor) {
            auto* spin = qobject_cast<DoubleSpinBoxDelegate*>(editor.table->itemDelegateForColumn(1));
            ASSERT_NE(spin, nullptr) << c.name.toStdString();
            EXPECT_EQ(spin->m_Maximum, c.maximum) << c.name.toStdString();
            EXPECT_EQ(headerLabels(editor), (QStringList{"HRU Index", c.name}));
            EXPECT_EQ(editor.label->text(), label);
            // No values are stored for these rows, so the first HRU shows the fallback, for
            // example 0.6 for carea_max.
            EXPECT_DOUBLE_EQ(editor.values().value(0).second.toDouble(), c.fallback) << c.name.toStdString();
            editor.accept();
        });
        release(c.table, c.row);
        // The editor was closed with OK, which stores even unchanged defaults, so the row is
        // marked from then on.
        EXPECT_TRUE(c.table->item(c.row, 0)->font().bold()) << c.name.toStdString();
    }
}

TEST_F(ModuleChoiceDialogsTest, OnlyTheParametersOwnValuesMarkARunoffRow)
{
    // This name begins with sro_to_dprst, the name of another row. Matching by the start of a name
    // would mark both rows.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", 0.5}, {"2", 0.5}, {"10", 0.5}},
                                              modelDataTypeName(XEnum::MDT_GSFLOW_sro_to_dprst_imperv)));
    SurfaceRunoffDialog dialog(nullptr, model.get(), settingsPath());
    EXPECT_EQ(boldNames(dialog.table_surfaceDepression), QStringList{"sro_to_dprst_imperv"});
}

TEST_F(ModuleChoiceDialogsTest, RunoffKeepsTheHeadersOfTheCommonAndModuleTables)
{
    {
        SurfaceRunoffDialog dialog(nullptr, model.get(), settingsPath());
        dialog.reject();
    }
    // Read after the block above, so that the dialog has been destroyed and its table layout
    // written.
    QSettings stored(settingsPath(), QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("Dialogs/SurfaceRunoffDialog"));
    for (const char* key : {"TableStateVersion", "TableState", "TableState_carea", "TableState_smidx"})
        EXPECT_TRUE(stored.contains(key)) << key;
    // The filter also finds TableStateVersion, so four hits are exactly the keys above. A layout
    // key for the depression storage table would make five.
    EXPECT_EQ(stored.childKeys().filter("TableState").size(), 4);
}

// ---- Transpiration ----

TEST_F(ModuleChoiceDialogsTest, TranspirationModuleChoiceNamesTheControlFilesModule)
{
    {
        // Here module 0 belongs to tab 1 and module 1 to tab 2. The choice is cancelled, so the
        // settings must still name transp_frost afterwards.
        TranspirationDialog dialog(nullptr, model.get(), settingsPath());
        EXPECT_EQ(dialog.label->text(), "Transpiration Period Module:");
        EXPECT_TRUE(dialog.tabWidget->isTabEnabled(1));
        EXPECT_FALSE(dialog.tabWidget->isTabEnabled(2));
        EXPECT_EQ(dialog.tabWidget->currentIndex(), 0);
        dialog.cbModule->setCurrentIndex(1);
        EXPECT_EQ(dialog.tabWidget->currentIndex(), 2);
        EXPECT_FALSE(dialog.tabWidget->isTabEnabled(1));
        dialog.reject();
    }
    EXPECT_EQ(settings().GetTranspModule(), "transp_frost");
    TranspirationDialog dialog(nullptr, model.get(), settingsPath());
    dialog.cbModule->setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(settings().GetTranspModule(), "transp_tindex");
}

TEST_F(ModuleChoiceDialogsTest, TranspirationEditorsShowTheDescriptionAlone)
{
    TranspirationDialog dialog(nullptr, model.get(), settingsPath());
    dialog.tabWidget->setCurrentIndex(1);
    onModal<HRUDataDialog>([](HRUDataDialog& editor) {
        auto* days = qobject_cast<SpinBoxDelegate*>(editor.table->itemDelegateForColumn(1));
        ASSERT_NE(days, nullptr);
        EXPECT_EQ(days->m_Minimum, 1);
        EXPECT_EQ(days->m_Maximum, 366);
        EXPECT_EQ(headerLabels(editor), (QStringList{"HRU Index", "fall_frost"}));
        // The description stands without the parameter's name in front, unlike the labels of the
        // runoff editors.
        EXPECT_EQ(editor.label->text(), "The solar date (number of days after winter solstice) of the first killing "
                                        "frost of the fall. Unit = [solar date]");
        EXPECT_EQ(editor.values().value(0).second.toInt(), 264);
        editor.accept();
    });
    release(dialog.table_frost, 1);
    EXPECT_EQ(boldNames(dialog.table_frost), QStringList{"fall_frost"});
    // Back to the common tab, which holds the soil row clicked next.
    dialog.tabWidget->setCurrentIndex(0);

    onModal<HRUDataDialog>([](HRUDataDialog& editor) {
        auto* soils = qobject_cast<ComboBoxDelegate*>(editor.table->itemDelegateForColumn(1));
        ASSERT_NE(soils, nullptr);
        QStringList texts;
        // The first part of an item is its shown text, the second its stored value, so only the
        // texts are compared here.
        for (const auto& item : soils->m_Items)
            texts << item.first.toString();
        EXPECT_EQ(texts, (QStringList{"Sand", "Loam", "Clay"}));
        EXPECT_EQ(editor.values().value(0).second.toInt(), 2);
        editor.reject();
    });
    release(dialog.table, 2);
    // The editor was open and showed a default of 2, but Cancel stored nothing, so no row may be
    // marked.
    EXPECT_TRUE(boldNames(dialog.table).isEmpty());
}

}  // namespace
