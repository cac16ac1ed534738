/*
 * Drives the transport menu of a main window and checks which entries it shows, enables and marks,
 * and what its array and summary commands do. addModel() makes a small model and points the
 * fixture's members at it, its transport data and the menu. The tests change the transport data
 * directly and then call updateMenu(), since the menu does not follow such a change by itself.
 * Commands run through their QActions, while `answers` plays the user and keeps what was asked and
 * reported. An array command leaves the model in editing, which finishEdit() has to end before the
 * next one starts.
 */
#include "gui/app/InterfaceGlobals.h"
#include "core/model/ModelParts.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"
#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "core/app/XEnum.h"
#include "gui/widgets/SelectItemDialog.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/Mt3dmsMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The pointers are null until addModel() has run, so a test calls it first. Nothing here deletes
// what they point to.
class Mt3dmsMenuTest : public MainWindowProject
{
protected:
    // The grid is 6 by 5 cells in plan, so one stored layer in the tests below has 30 values. With
    // the default of three stress periods the last valid period index is 2. The ASSERT macros need
    // a function returning void, so the results are left in members.
    void addModel(int nper = 3)
    {
        item = models()->AddNewModel(uniformGrid(6, 5, 2, nper));
        ASSERT_NE(item, nullptr);
        model = item->model();
        transport = model->GetMt3dData();
        menu = qobject_cast<Mt3dmsMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Mt3dms));
        ASSERT_NE(menu, nullptr) << "the MT3D/SEAWAT entry is the transport menu";
        menu->updateMenu(item);
    }
    // QIcon has no comparison of its own, so both icons are drawn at the same size and their
    // pixels compared. The null check comes first because an action without an icon would
    // otherwise match an image path that loads nothing.
    static bool marked(const QAction* action, const char* image)
    {
        return !action->icon().isNull()
               && action->icon().pixmap(16, 16).toImage() == QIcon(image).pixmap(16, 16).toImage();
    }
    // Collects the texts in menu order, so the expected lists fix the order of the entries as well
    // as their presence. An action's visibility is its own property and can be read without
    // opening the menu.
    QStringList visibleReactionEntries() const
    {
        QStringList texts;
        for (QAction* action : menu->rctMenu->actions())
            if (!action->isSeparator() && action->isVisible())
                texts << action->text();
        return texts;
    }
    // The answer must be in place before the trigger, because the question is asked while the
    // command runs. Assigning the list also drops answers left over from earlier steps.
    void finishEdit()
    {
        answers.answers = {UserInteraction::No};  // discard the edit
        toolMenu()->finishEditAction->trigger();
        ASSERT_EQ(model->packageSet().editingData, nullptr);
    }
    QString statusType() const { return gAppData->statusLabels->m_pDataTypeLabel->text(); }

    XModflowItem* item = nullptr;
    ZModflowData* model = nullptr;
    ZMt3dData* transport = nullptr;
    Mt3dmsMenu* menu = nullptr;
    // Gives out the prepared answers and file names, and records the questions, messages and text
    // files that a user would have seen.
    testsupport::RecordingInteraction answers;
};

TEST_F(Mt3dmsMenuTest, ReactionEntriesFollowTheSorptionAndReactionTypes)
{
    addModel();
    struct Case
    {
        int isothm;
        int ireact;
        QStringList shown;
    };
    // The sorption type brings its entries first and the reaction type adds its own after them. In
    // the second case 6 gives the first four and 2 the two Monod entries; in the third, 2 gives
    // the Freundlich pair and 100 the zero-order pair. The sign matters too: -6 has a distribution
    // coefficient for each domain where 6 has a single one.
    const Case cases[] = {
        {0, 0, {}},
        {6, 2,
         {"Initial Concentration (Immobile Liquid Phase)", "Distribution Coefficient", "Porosity (Immobile Domain)",
          "Mass Transfer Rate (Between Domains)", "Bacterium Growth Rate (Monod kinetics)",
          "Half-Saturation constant Ks (Monod kinetics)"}},
        {2, 100,
         {"Freundlich equilibrium constant", "Freundlich equilibrium exponent A)",
          "Zero-Order Reaction Rate (Dissolved Phase)", "Zero-Order Reaction Rate (Sorbed Phase)"}},
        {-6, 0,
         {"Initial Concentration (Immobile Liquid Phase)", "Distribution Coefficient (Mobile Domain)",
          "Distribution Coefficient (Immobile Domain)", "Porosity (Immobile Domain)",
          "Mass Transfer Rate (Between Domains)"}},
    };
    for (const Case& c : cases) {
        transport->rct->Isothm = c.isothm;
        transport->rct->Ireact = c.ireact;
        // The same menu goes through all the cases, so an entry left visible from the case before
        // fails the next.
        menu->updateMenu(item);
        EXPECT_EQ(visibleReactionEntries(), c.shown) << c.isothm << " " << c.ireact;
    }
}

TEST_F(Mt3dmsMenuTest, InactivePackagesDisableTheirSubMenus)
{
    addModel();
    // The cast gives the three different package classes one common pointer type, without which
    // the braced list has no type to loop over.
    for (Mt3dPackage* package : {static_cast<Mt3dPackage*>(transport->rct), static_cast<Mt3dPackage*>(transport->dsp),
                                 static_cast<Mt3dPackage*>(transport->ssm)})
        package->Active = true;
    transport->vdf->Active = true;
    transport->TransportModel = ZMt3dData::MT3DMS;
    menu->updateMenu(item);
    EXPECT_TRUE(menu->rctMenu->isEnabled());
    EXPECT_TRUE(menu->dspMenu->isEnabled());
    EXPECT_TRUE(menu->ssmMenu->isEnabled());
    EXPECT_FALSE(menu->vdfMenu->isEnabled()) << "VDF is SEAWAT's";
    // The VDF package has been active since the first half, so the change of program alone enables
    // its menu. For the other three the program allows the menu, and the cleared Active flag turns
    // it off.
    transport->TransportModel = ZMt3dData::SEAWAT;
    transport->rct->Active = transport->dsp->Active = transport->ssm->Active = false;
    menu->updateMenu(item);
    EXPECT_FALSE(menu->rctMenu->isEnabled());
    EXPECT_FALSE(menu->dspMenu->isEnabled());
    EXPECT_FALSE(menu->ssmMenu->isEnabled());
    EXPECT_TRUE(menu->vdfMenu->isEnabled());
}

TEST_F(Mt3dmsMenuTest, SettingsAndOutputControlShareTheirMarkAndDiffusionSwitchesMultiDiffusion)
{
    addModel();
    EXPECT_TRUE(menu->settingsAction->icon().isNull());
    EXPECT_TRUE(menu->outputControlAction->icon().isNull());
    // Both marks come from this one write of the transport settings. Neither entry has to be
    // opened first.
    ASSERT_TRUE(transport->writeXML());
    menu->updateMenu(item);
    EXPECT_TRUE(marked(menu->settingsAction, ":/images/check2.png"));
    EXPECT_TRUE(marked(menu->outputControlAction, ":/images/check2.png"));

    // Cleared beforehand, so that the true found after the trigger can only come from the command.
    transport->dsp->MultiDiffusion = false;
    menu->arrayAction(XEnum::MDT_MT3DDSP_DMCOEF)->trigger();
    EXPECT_TRUE(transport->dsp->MultiDiffusion);
    ASSERT_NE(model->packageSet().editingData, nullptr);
    EXPECT_EQ(statusType(), "[3D, Time-independent]");
    // Only the start is compared, as the label goes on after the dash.
    EXPECT_TRUE(gAppData->statusLabels->m_pDataNameLabel->text().startsWith("Molecular Diffusion Coefficient - "));
    finishEdit();

    menu->arrayAction(XEnum::MDT_MT3DRCT_Kd)->trigger();
    EXPECT_EQ(statusType(), "[3D, Time-independent]");
    finishEdit();
}

TEST_F(Mt3dmsMenuTest, SourceArraysAskOnlyOnceStoredAndShowTheirPeriod)
{
    addModel();
    transport->ssm->Active = true;
    // Periods are counted from 0 in the model and from 1 in the status bar, so index 2 reads
    // "Stress Period 3".
    model->grid().currentStressPeriod = 2;
    answers.questions.clear();
    menu->arrayAction(XEnum::MDT_MT3DSSM_RCH)->trigger();
    EXPECT_TRUE(answers.questions.isEmpty()) << "nothing stored: no question";
    ASSERT_NE(model->packageSet().editingData, nullptr);
    EXPECT_EQ(statusType(), "[2D, Stress Period 3]");
    finishEdit();

    // The values are stored for the first period while the third is the current one. The entry is
    // marked all the same.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_MT3DSSM_RCH", -1, 0, 0,
                                                 QVector<double>(30, 1.0).toList()));
    transport->ssm->RCH = true;
    menu->updateMenu(item);
    EXPECT_TRUE(marked(menu->arrayAction(XEnum::MDT_MT3DSSM_RCH), ":/images/check2.png"));
    answers.questions.clear();
    // In this question Discard stands for the button that deactivates the package, and Save, used
    // in the next test, for the one that edits the data.
    answers.answers = {UserInteraction::Discard};
    menu->arrayAction(XEnum::MDT_MT3DSSM_RCH)->trigger();
    ASSERT_EQ(answers.questions.size(), 1) << answers.questions.join("|").toStdString();
    EXPECT_TRUE(answers.questions.first().contains("You may deactivate the package or edit its data."))
        << answers.questions.first().toStdString();
    EXPECT_FALSE(transport->ssm->RCH) << "Deactivate";
    EXPECT_EQ(model->packageSet().editingData, nullptr) << "and no editing";
    // The mark changes from check2 to check1 without a call of updateMenu() here: the command
    // brings its own entry up to date.
    EXPECT_TRUE(marked(menu->arrayAction(XEnum::MDT_MT3DSSM_RCH), ":/images/check1.png"));
}

// A period-dependent array joins the model's package list while it is edited, so that another
// stress period shows that period's values; a time-independent one does not, and after the edit
// the list is as before.
TEST_F(Mt3dmsMenuTest, APeriodArrayShowsTheChosenPeriodWhileEdited)
{
    addModel();
    transport->ssm->Active = true;
    // Period 0 holds 1.0 throughout and period 1 holds 2.0, so a single cell tells which period is
    // on show.
    for (int period = 0; period < 2; ++period)
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_MT3DSSM_RCH", -1, period, 0,
                                                     QVector<double>(30, period + 1.0).toList()));
    {
        // The block ends this object before the edit begins, so the command has to take the period
        // states from what SetBasicSettingsXML() stored.
        ZMT3DMultiSpeciesData stored(packagePartsOf(model), nullptr, XEnum::MDT_MT3DSSM_RCH, "dummy", "dummy", -1e30, 1e30, QString(),
                                     true);
        stored.SetPeriodStatus(0, 1, 1);
        stored.SetPeriodStatus(1, 1, 1);
        ASSERT_TRUE(stored.SetBasicSettingsXML());
    }
    // The list is compared by address and order, so the array has to be gone after the edit and
    // the other packages have to be in their old places.
    const QList<ZModflowPackage*> before = model->packageSet().packages;
    model->grid().currentStressPeriod = 0;
    model->grid().currentSpeciesIndex = 0;
    answers.answers = {UserInteraction::Save};  // edit the stored array
    menu->arrayAction(XEnum::MDT_MT3DSSM_RCH)->trigger();
    auto* edited = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
    ASSERT_NE(edited, nullptr);
    EXPECT_TRUE(model->packageSet().packages.contains(edited));
    EXPECT_EQ(edited->currentValues().value(0), 1.0);
    // The combo box is what the user would change. `edited` is not fetched again, because the same
    // object has to swap its values while it stays in editing.
    window->discretizationMenu()->periodComboBox->setCurrentIndex(1);
    EXPECT_EQ(model->grid().currentStressPeriod, 1);
    EXPECT_EQ(edited->currentValues().value(0), 2.0) << "the second period's values";
    finishEdit();
    EXPECT_EQ(model->packageSet().packages, before);

    menu->arrayAction(XEnum::MDT_MT3DRCT_Kd)->trigger();
    ASSERT_NE(model->packageSet().editingData, nullptr);
    EXPECT_EQ(model->packageSet().packages, before) << "a time-independent array stays out";
    finishEdit();
}

TEST_F(Mt3dmsMenuTest, SummariesNumberSpeciesAmongTheActiveOnes)
{
    addModel();
    testsupport::setActiveSpecies(*transport, {"first", "second"});
    // Only the second entry of the species list is active. It is therefore row 0 of the selection
    // dialog, and its files carry the number 001 and not 002.
    transport->speciesList[0]->isActive = false;
    transport->speciesList[1]->isActive = true;
    const auto pickFirst = [](SelectItemDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Select Species");
        EXPECT_EQ(dialog->cbDataType->itemText(0), "second");
        dialog->accept();
    };
    {
        // The driver has to exist before the trigger, which does not return until the dialog is
        // closed. handled() then proves that the dialog did appear.
        ModalDriver<SelectItemDialog> driver(pickFirst);
        menu->massReportAction->trigger();
        ASSERT_TRUE(driver.handled());
    }
    ASSERT_FALSE(answers.messages.isEmpty());
    EXPECT_TRUE(answers.messages.last().startsWith("The mass summary file of the selected species does not exist."));

    // With the mass file of the first active species the editor gets it (here a program that
    // copies it beside itself).
    answers.messages.clear();
    const QString folder = model->GetModelFolderPath(true);
    ASSERT_TRUE(testsupport::writeWholeFile(folder + "MT3D001.MAS", "mass"));
    // An editor named by a relative path is not looked up in the model folder it starts in.
    ASSERT_TRUE(QDir().mkpath(folder + "tools"));
    // The script would leave a file named "ran" in the folder it is started in. It is made
    // executable, so that a missing "ran" cannot be put down to the permissions.
    ASSERT_TRUE(testsupport::writeWholeFile(folder + "tools/edit", "#!/bin/sh\ntouch ran\n"));
    QFile::setPermissions(folder + "tools/edit", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    gAppData->engines.textEditor = "tools/edit";
    menu->listingAction->trigger();
    // That something does not happen cannot be polled for, so the test gives a wrongly started
    // program half a second to leave its trace.
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(folder + "ran")) << "the model folder's program ran";
    // touch creates the file it is given, so the listing's path becomes visible as a new file. An
    // old seawat.list is removed first, as it would make the last check pass by itself.
    gAppData->engines.textEditor = "/usr/bin/touch";
    QFile::remove(folder + "seawat.list");
    // A mass file without a budget row says so; one with rows is shown.
    {
        ModalDriver<SelectItemDialog> driver(pickFirst);
        menu->massReportAction->trigger();
        ASSERT_TRUE(driver.handled());
    }
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].contains("holds no budget row")) << answers.messages[0].toStdString();
    EXPECT_TRUE(answers.shownTextFiles.isEmpty());
    answers.messages.clear();
    // One line of numbers under the heading is enough to count as a budget row.
    ASSERT_TRUE(testsupport::writeWholeFile(
        folder + "MT3D001.MAS", "      TIME       TOTAL IN\n    100.00   5417.5   -5417.5   9144.4   -3962.4   0.0000   5182.0\n"));
    {
        ModalDriver<SelectItemDialog> driver(pickFirst);
        menu->massReportAction->trigger();
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_EQ(answers.shownTextFiles, QStringList{folder + "MT3D001.MAS"});

    // SEAWAT's listing is "seawat.list" whatever exists; touch makes it in the model folder.
    transport->TransportModel = ZMt3dData::SEAWAT;
    menu->listingAction->trigger();
    // The editor is a separate process that may still be starting when trigger() returns, so the
    // check is repeated for a while instead of made once.
    QTRY_VERIFY(QFile::exists(folder + "seawat.list"));
}

// The Concentration Summary of a concentration file without an output time (a run that wrote
// only what it opened) is an error naming why, and offers no report to open.
TEST_F(Mt3dmsMenuTest, AConcentrationSummaryWithoutValuesIsAFailure)
{
    addModel(1);
    testsupport::setActiveSpecies(*transport, {"tracer"});
    const auto pickFirst = [](SelectItemDialog* dialog) { dialog->accept(); };
    const QString folder = model->GetModelFolderPath(true);
    // The file exists but is empty. The failure is then about missing records and not about a
    // missing file.
    ASSERT_TRUE(testsupport::writeWholeFile(folder + "MT3D001.UCN", QByteArray()));
    answers.fileNames = QStringList{folder + "summary.csv"};
    {
        ModalDriver<SelectItemDialog> driver(pickFirst);
        menu->concentrationReportAction->trigger();
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(answers.messages,
              QStringList{"The concentration summary holds no values: the concentration file holds no record."});
    EXPECT_TRUE(answers.questions.isEmpty()) << "nothing offered to open";
    // The heading line is written even though the summary fails. Comparing the whole content shows
    // that no row follows it.
    EXPECT_EQ(testsupport::readWholeFile(folder + "summary.csv"),
              QByteArray("SimulationTime, Period, TimeStep, Date, Layer, Volume, Mass, Concentration\r\n"));
}

}  // namespace
