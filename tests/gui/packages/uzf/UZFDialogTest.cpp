// The unsaturated-zone flow dialog: its values, the SURFDEP check, the rows the options enable,
// its roles through the package's editor, the setting table's highlight choice and the cell rows;
// the output and gages of the imported UZFtest2 model shown, edited and written.
#include "gui/app/GAppData.h"
#include "core/model/ModelParts.h"
#include "gui/tree/XItem.h"
#include "core/project/ProjectSession.h"
#include "gui/forms/IntegerRecordTable.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/FixtureImport.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/model/XModflowPackageItem.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "gui/packages/uzf/ModflowUZFDialog.h"
#include "gui/packages/uzf/UZFFileSettingsTab.h"
#include "gui/packages/uzf/XModflowModelUZFSettingTable.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/model/StressPeriod.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"
#include "support/OnModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::ModalWatcher;

namespace {

using UZF = ZModflowUZFPackage;

// The dialog's 22 values: IUZFBND 1, VKS 2, EPS 3.5, THTS 0.3, THTR 0.1, THTI 0.2, FINF 1E-05,
// PET 0.1, EXTDP 15, EXTWC 0.05, PN 0, IRUNBND 0; NUZTOP 0, SURFDEP 0.5, NTRAIL2 15, NSETS2 10,
// and the six switches.
QList<double> uzfDialogValues(bool iuzfopt, bool ietflg, bool specifyThtr = false, bool irunflg = false)
{
    return {1, 2, 3.5, 0.3, 0.1, 0.2, 0.00001, 0.1, 15, 0.05, 0, 0,
            0, 0.5, 15, 10, 0, 0, double(specifyThtr), double(ietflg), double(iuzfopt), double(irunflg)};
}

class UZFDialogs : public ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    UZFDialogs() : project(3)
    {
        project.dis->NPER = 1;
        project.dis->periods = {StressPeriod()};  // steady
        uzf = new ZModflowUZFPackage(project.model->packageParts(), nullptr);
        item = std::make_unique<XModflowPackageItem>(nullptr, nullptr, "Unsaturadted-Zone Flow");
        item->adoptPackage(uzf);
    }
    ~UZFDialogs() override
    {
        item.reset();  // the item deletes the package it owns
    }

    SmallGridProject project;
    testsupport::InstalledKindEditors uzfEditors{PackageKind::UZF};
    ProjectSession& session = project.session;  // the model's
    ZModflowUZFPackage* uzf = nullptr;
    std::unique_ptr<XModflowPackageItem> item;
};

TEST_F(UZFDialogs, ValuesComeBackInTheirOrderWithSpinBoxesClamped)
{
    QList<double> values = uzfDialogValues(true, true);
    values[0] = 7;      // above the three layers
    values[10] = 2.7;   // whole part
    values[11] = 12000;  // above the runoff range
    ModflowUZFDialog dialog(&project.model->packageSet(), values, nullptr, QString());
    EXPECT_EQ(dialog.leFINF->text(), "1E-05");
    EXPECT_EQ(dialog.lePET->text(), "0.1");
    QList<double> expected = values;
    expected[0] = 3;
    expected[10] = 2;
    expected[11] = 10000;
    EXPECT_EQ(dialog.GetValues(), expected);
    EXPECT_EQ(dialog.labelCell->text(), "Cell [Row, Column] = [1, 1]");
    for (QPushButton* button : dialog.applyButtons)
        EXPECT_FALSE(button->isVisibleTo(&dialog)) << "the cell role has no apply buttons";
}

// A package made in the program keeps no budget units of its own (the output control decides):
// the dialog shows the units its file writes, accepted untouched they still follow the output
// control, and typed ones are the package's.
TEST_F(UZFDialogs, TheBudgetUnitsShownAreTheWrittenOnes)
{
    ASSERT_EQ(uzf->fileSettings().IUZFCB1, 0);
    ASSERT_EQ(uzf->fileSettings().IUZFCB2, 0);
    const QPair<int, int> written = uzf->budgetUnits();
    ASSERT_NE(written, qMakePair(0, 0)) << "the flows are saved on the budget file";
    {
        ModflowUZFDialog dialog(&project.model->packageSet(), uzfDialogValues(false, true), nullptr, QString());
        EXPECT_EQ(qMakePair(dialog.fileSettings->sbIUZFCB1->value(), dialog.fileSettings->sbIUZFCB2->value()), written);
        dialog.accept();
        EXPECT_EQ(uzf->fileSettings().IUZFCB1, 0) << "untouched, they follow the output control";
        EXPECT_EQ(uzf->fileSettings().IUZFCB2, 0);
    }
    ModflowUZFDialog dialog(&project.model->packageSet(), uzfDialogValues(false, true), nullptr, QString());
    dialog.fileSettings->sbIUZFCB2->setValue(75);
    dialog.accept();
    EXPECT_EQ(uzf->fileSettings().IUZFCB1, written.first);
    EXPECT_EQ(uzf->fileSettings().IUZFCB2, 75);
}

TEST_F(UZFDialogs, SurfaceDepthOutsideItsRangeIsRefusedAndTheOpeningValueComesBack)
{
    ModflowUZFDialog dialog(&project.model->packageSet(), uzfDialogValues(false, true), nullptr, QString());
    for (const char* refused : {"1000.5", "-1", "abc"}) {
        ModalWatcher watcher;
        setCellEditableText(dialog.table, ModflowUZFDialog::SurfdepRow, 1, refused);
        EXPECT_EQ(watcher.texts(), QStringList{"SURFDEP must lie between 0 and 1000.\n\n"}) << refused;
        EXPECT_EQ(dialog.GetValues().value(13), 0.5) << refused;
    }
    for (const char* accepted : {"0", "1000"}) {
        ModalWatcher watcher;
        setCellEditableText(dialog.table, ModflowUZFDialog::SurfdepRow, 1, accepted);
        EXPECT_TRUE(watcher.texts().isEmpty()) << accepted;
        EXPECT_EQ(dialog.GetValues().value(13), QString(accepted).toDouble());
    }
}

TEST_F(UZFDialogs, OptionsEnableTheRowsThatUseThem)
{
    ModflowUZFDialog dialog(&project.model->packageSet(), uzfDialogValues(false, false, true), nullptr, QString());
    for (QWidget* off : {static_cast<QWidget*>(dialog.leVKS), static_cast<QWidget*>(dialog.leEPS),
                         static_cast<QWidget*>(dialog.leTHTS), static_cast<QWidget*>(dialog.leTHTR),
                         static_cast<QWidget*>(dialog.leTHTI), static_cast<QWidget*>(dialog.leEXTWC),
                         static_cast<QWidget*>(dialog.lePET), static_cast<QWidget*>(dialog.leEXTDP),
                         static_cast<QWidget*>(dialog.sbIRUNBND)})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(dialog.leFINF->isEnabled());
    EXPECT_TRUE(dialog.sbIUZFBND->isEnabled());
    EXPECT_FALSE(dialog.table->item(ModflowUZFDialog::SpecifythtrRow, 1)->flags().testFlag(Qt::ItemIsUserCheckable))
        << "SPECIFYTHTR is locked without IUZFOPT";

    dialog.table->item(ModflowUZFDialog::IuzfoptRow, 1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.leVKS->isEnabled());
    EXPECT_TRUE(dialog.leTHTS->isEnabled());
    EXPECT_TRUE(dialog.leTHTR->isEnabled()) << "SPECIFYTHTR was on";
    EXPECT_FALSE(dialog.leTHTI->isEnabled());
    EXPECT_FALSE(dialog.leEXTWC->isEnabled()) << "IETFLG is off";
    EXPECT_TRUE(dialog.table->item(ModflowUZFDialog::SpecifythtiRow, 1)->flags().testFlag(Qt::ItemIsUserCheckable));

    dialog.table->item(ModflowUZFDialog::IetflgRow, 1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.lePET->isEnabled());
    EXPECT_TRUE(dialog.leEXTDP->isEnabled());
    EXPECT_TRUE(dialog.leEXTWC->isEnabled());
    dialog.table->item(ModflowUZFDialog::IrunflgRow, 1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.sbIRUNBND->isEnabled());
    EXPECT_EQ(dialog.GetValues().mid(19), (QList<double>{1, 1, 1}));
}

// The engine reads THTI in a model whose first period is transient, SPECIFYTHTI or not: the
// dialog asks for it there (a THTI of 0 would make every cell of the zone inactive).
TEST_F(UZFDialogs, ThtiIsAskedForWhereTheEngineReadsIt)
{
    const struct {
        bool steady, iuzfopt, specifyThti, asked;
    } cases[] = {
        {true, true, false, false}, {true, true, true, true}, {false, true, false, true},
        {false, false, false, false}, {false, true, true, true},
    };
    for (const auto& c : cases) {
        project.dis->periods[0].isSteady = c.steady;
        ModflowUZFDialog dialog(&project.model->packageSet(), uzfDialogValues(false, false), nullptr, QString());
        if (c.iuzfopt)
            dialog.table->item(ModflowUZFDialog::IuzfoptRow, 1)->setCheckState(Qt::Checked);
        if (c.specifyThti)
            dialog.table->item(ModflowUZFDialog::SpecifythtiRow, 1)->setCheckState(Qt::Checked);
        EXPECT_EQ(dialog.leTHTI->isEnabled(), c.asked)
            << "steady " << c.steady << ", IUZFOPT " << c.iuzfopt << ", SPECIFYTHTI " << c.specifyThti;
    }
}

TEST_F(UZFDialogs, RolesOfTheEditorAndApplyInPolygonMode)
{
    uzf->LoadData(0, -1, -1, true, false);
    project.model->grid().currentRow = 1;
    project.model->grid().currentColumn = 2;
    {
        ModalDriver<ModflowUZFDialog> driver([&](ModflowUZFDialog* dialog) {
            dialog->leFINF->setText("0.25");
            dialog->cbConnectionOption->setCurrentIndex(2);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editCurrentCell(*uzf, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(uzf->FINF.value(5), 0.25);
    EXPECT_EQ(uzf->FINF.value(0), 0.0);
    EXPECT_EQ(uzf->NUZTOP, 2);
    EXPECT_TRUE(uzf->isModified());

    QString title;
    {
        ModalDriver<ModflowUZFDialog> driver([&](ModflowUZFDialog* dialog) {
            title = dialog->windowTitle();
            dialog->leEXTDP->setText("4");
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::reset(*uzf, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(title, "Reset - Unsaturated-Zone Flow Package");
    EXPECT_EQ(uzf->EXTDP, QList<double>({4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(uzf->FINF, QList<double>({0.25, 0.25, 0.25, 0.25, 0.25, 0.25}));

    // The lower-left cell under the polygon takes an applied value at once; Cancel keeps it.
    // A polygon whose extent was given; its other values never were.
    ZPolygon2D polygon = rectangle(0, 0, 10, 10, 1, ZModflowFlowPackage::kNoValue);
    polygon.values = QVector<double>(12, ZModflowFlowPackage::kNoValue).toList();
    polygon.values[UZF::BoundaryVariable] = 1;
    const QList<double> given = polygon.values;
    uzf->polygons.append(polygon);
    uzf->setPickedVertex(0);
    QString groupTitle;
    {
        ModalDriver<ModflowUZFDialog> driver([&](ModflowUZFDialog* dialog) {
            groupTitle = dialog->Values->title();
            dialog->sbIUZFBND->setValue(2);
            dialog->leFINF->setText("0.75");
            QTest::mouseClick(dialog->applyButtons.at(UZF::InfiltrationVariable), Qt::LeftButton);
            QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
        });
        PackageRecordEdits::editShape(*uzf, true, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(groupTitle, "Polygon Properties");
    EXPECT_EQ(uzf->FINF.value(3), 0.75) << "applied to the cell under the polygon";
    EXPECT_EQ(uzf->FINF.value(0), 0.25);
    EXPECT_EQ(uzf->IUZFBND.value(3), 0.0) << "only the applied value";
    EXPECT_EQ(uzf->polygons.at(0).values, given) << "cancelled: the polygon keeps its values";
}

TEST_F(UZFDialogs, HighlightChoiceAndCellRows)
{
    XModflowModelUZFSettingTable table(nullptr, item.get());
    auto* choice = dynamic_cast<XComboBox*>(table.cellWidget(XModflowModelUZFSettingTable::HighlightParameter, 1));
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 12);
    session.setChanged(false);
    choice->setCurrentIndex(choice->findText("Overland Runoff (IRUNBND)"));
    EXPECT_EQ(uzf->floodFillParameter(), 11);
    EXPECT_TRUE(session.isChanged());

    uzf->LoadData(0, -1, -1, true, false);
    uzf->IRUNBND[0] = 4;
    // The rows the settings use, by their fields (the header first).
    const auto rowFields = [&] {
        QStringList fields;
        for (const auto& row : uzf->CellInfoRows(0))
            fields << (row.fieldKey ? row.fieldKey : "header");
        return fields;
    };
    EXPECT_EQ(rowFields(), (QStringList{"header", "IUZFBND", "FINF", "PET", "EXTDP", "PN"}));
    uzf->IRUNFLG = true;
    uzf->IUZFOPT = true;
    EXPECT_EQ(rowFields(), (QStringList{"header", "IUZFBND", "IRUNBND", "VKS", "EPS", "THTS", "FINF", "PET",
                                        "EXTDP", "EXTWC", "PN"}));
    EXPECT_EQ(uzf->CellInfoRows(0).at(2).value, "4");
}

// ---- The imported UZFtest2 model ----

class UZFFixtureDialog : public ::testing::Test, public ModelTestProject
{
protected:
    UZFFixtureDialog() { registerBasicPackageFactories(); }

    // UZFtest2 imported from a copy of its folder, its package's first period loaded; null
    // when the import or the load failed.
    std::unique_ptr<ZModflowData> importUZFtest2()
    {
        const QString work = folder.filePath("UZFtest2");
        if (!testsupport::copyFixtureFolder("mf2005/UZFtest2", work))
            return nullptr;
        std::unique_ptr<ZModflowData> model = importFixtureModel(work + "/UZFtest2.nam", "uzf2", folder.path());
        auto* uzf = model ? model->packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF) : nullptr;
        if (!uzf)
            return nullptr;
        model->grid().currentStressPeriod = 0;
        return uzf->LoadData(0, 0, -1, true, false) ? std::move(model) : nullptr;
    }

    // The package's file as the program writes it, without its header (it carries the time).
    QStringList writtenFile(ZModflowUZFPackage& uzf)
    {
        const QString out = folder.filePath("out");
        QDir().mkpath(out);
        QString text;
        QTextStream log(&text);
        uzf.setRebuildWanted(true);
        EXPECT_EQ(uzf.WriteInputFile(&log, out + "/"), 1) << text.toStdString();
        QFile file(out + "/modflow.uzf");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll()).split("\r\n").mid(1);
    }

    // The dialog on the current cell, accepted after `edit`, as the package's editor hands it on.
    void editAndAccept(ZModflowData& model, ZModflowUZFPackage& uzf, const std::function<void(ModflowUZFDialog&)>& edit)
    {
        std::optional<ZModflowUZFPackage::EditRequest> request = uzf.cellEditRequest(CellEditPlace::CurrentCell);
        ASSERT_TRUE(request.has_value());
        ModflowUZFDialog dialog(&model.packageSet(), request->values, nullptr, QString());
        edit(dialog);
        ModalWatcher watcher(&dialog);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join('|').toStdString();
        request->values = dialog.GetValues();
        uzf.applyCellEdit(*request);
        ASSERT_TRUE(uzf.SaveData(0, 0, -1));
    }

    GAppData appData;
};

// The budget units and the gages the file gives are shown beside the options; OK on them writes
// the same file, and edited ones (a gage's unit and IUZOPT, one removed, IUZFCB1, SAVEFINF and
// ETSQUARE with its factor) are what the written file gives.
TEST_F(UZFFixtureDialog, TheImportedOutputAndGagesAreShownEditedAndWritten)
{
    if (!QFile::exists(testsupport::fixturesDir() + "/mf2005/UZFtest2/UZFtest2.nam"))
        GTEST_SKIP() << "the UZFtest2 fixture is not there";
    std::unique_ptr<ZModflowData> model = importUZFtest2();
    ASSERT_NE(model, nullptr);
    auto* uzf = model->packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF);
    ASSERT_NE(uzf, nullptr);
    const QStringList before = writtenFile(*uzf);
    ASSERT_GT(before.size(), 10);

    // The file's IUZFCB2 61 saves on the model's budget file: the dialog shows what is written.
    ASSERT_TRUE(before.at(0).startsWith("1 1 1 1 0 508 ")) << before.at(0).toStdString();
    editAndAccept(*model, *uzf, [](ModflowUZFDialog& dialog) {
        UZFFileSettingsTab* tab = dialog.fileSettings;
        EXPECT_EQ(tab->sbIUZFCB1->value(), 0);
        EXPECT_EQ(tab->sbIUZFCB2->value(), 508);
        const QList<IntegerRecordTable::Record> gages{{3, 6, 65, 1}, {6, 3, 66, 2}, {10, 5, 67, 3}, {0, 0, 68, 4}};
        EXPECT_EQ(tab->gageTable->records(), gages);
        EXPECT_FALSE(tab->cbSPECIFYSURFK->isEnabled()) << "the file gives no SURFK";
        EXPECT_FALSE(tab->cbSAVEFINF->isChecked());
    });
    EXPECT_EQ(writtenFile(*uzf), before) << "accepted as shown, the file stays as it was";

    editAndAccept(*model, *uzf, [](ModflowUZFDialog& dialog) {
        UZFFileSettingsTab* tab = dialog.fileSettings;
        tab->sbIUZFCB1->setValue(62);
        tab->sbIUZFCB2->setValue(61);
        tab->gageTable->field(1, UZFFileSettingsTab::UnitColumn)->setValue(45);
        tab->gageTable->field(1, UZFFileSettingsTab::OptionColumn)->setValue(3);
        tab->gageTable->setCurrentCell(2, 0);
        tab->pbRemoveGage->click();
        tab->cbSAVEFINF->setChecked(true);
        tab->cbETSQUARE->setChecked(true);
        EXPECT_TRUE(tab->leSMOOTHFACT->isEnabled());
        tab->leSMOOTHFACT->setText("0.25");
        EXPECT_FALSE(tab->sbUNITRECH->isEnabled());
        tab->cbNETFLUX->setChecked(true);
        tab->sbUNITRECH->setValue(70);
        tab->sbUNITDIS->setValue(71);
    });
    const QList<ZModflowUZFPackage::Gage> gages{{3, 6, 65, 1}, {6, 3, 45, 3}, {0, 0, 68, 4}};
    EXPECT_EQ(uzf->gages, gages);
    const QStringList after = writtenFile(*uzf);
    ASSERT_GT(after.size(), 5);
    EXPECT_EQ(after.mid(0, 5), (QStringList{"OPTIONS", "SAVEFINF", "ETSQUARE 0.25", "NETFLUX 70 71", "END"}));
    // IUZFCB1 saves to the model's budget file, IUZFCB2 to its own unit apart from it.
    EXPECT_TRUE(after.at(5).startsWith("1 1 1 1 508 61 ")) << after.at(5).toStdString();
    QList<int> named;
    for (const NameFileOutput& file : uzf->outputFiles())
        named << file.unit;
    EXPECT_EQ(named, (QList<int>{65, 45, 68, 70, 71, 61})) << "the gages', the net fluxes' and IUZFCB2's files";
    EXPECT_TRUE(after.contains("6 3 45 3 -- 8. IUZROW IUZCOL IFTUNIT IUZOPT"));
    EXPECT_FALSE(after.contains("10 5 67 3 -- 8. IUZROW IUZCOL IFTUNIT IUZOPT"));
    EXPECT_TRUE(after.contains("-68 -- 8. -IFTUNIT: the unsaturated zone's budget"));
}

}  // namespace

namespace {

// Return in a gage's field, with the dialog open as the package's editor opens it: the typed
// unit is taken, the field's edit ends and the dialog stays open; OK then closes it.
TEST_F(UZFFixtureDialog, ReturnInAGageFieldEndsItsEditAndLeavesTheDialogOpen)
{
    if (!QFile::exists(testsupport::fixturesDir() + "/mf2005/UZFtest2/UZFtest2.nam"))
        GTEST_SKIP() << "the UZFtest2 fixture is not there";
    std::unique_ptr<ZModflowData> model = importUZFtest2();
    ASSERT_NE(model, nullptr);
    auto* uzf = model->packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF);
    ASSERT_NE(uzf, nullptr);
    std::optional<ZModflowUZFPackage::EditRequest> request = uzf->cellEditRequest(CellEditPlace::CurrentCell);
    ASSERT_TRUE(request.has_value());
    ModflowUZFDialog dialog(&model->packageSet(), request->values, nullptr, QString());

    bool openAfterReturn = false, fieldLeft = false;
    int typed = -1;
    testsupport::onModal<ModflowUZFDialog>([&](ModflowUZFDialog& shown) {
        UZFFileSettingsTab* tab = shown.fileSettings;
        shown.tabWidget->setCurrentWidget(tab);
        QSpinBox* unit = tab->gageTable->field(1, UZFFileSettingsTab::UnitColumn);
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(unit, "47");
        QTest::keyClick(unit, Qt::Key_Return);
        QApplication::processEvents();
        openAfterReturn = shown.isVisible();
        fieldLeft = !unit->hasFocus();
        typed = unit->value();
        QTest::keyClick(tab->gageTable->field(0, UZFFileSettingsTab::OptionColumn), Qt::Key_Enter);
        if (shown.isVisible())
            shown.pbOK->click();
    });
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(openAfterReturn) << "Return ends the field's edit, not the dialog";
    EXPECT_TRUE(fieldLeft);
    EXPECT_EQ(typed, 47);
    request->values = dialog.GetValues();
    uzf->applyCellEdit(*request);
    ASSERT_GE(uzf->gages.size(), 2);
    EXPECT_EQ(uzf->gages[1].IFTUNIT, 47);
}

}  // namespace
