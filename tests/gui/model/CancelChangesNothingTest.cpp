// Dialogs cancelled in the main window leave the package and the project as they were: closing
// afterwards asks nothing.
#include "core/gsflow/HruModelOf.h"
#include "ChoiceAnswer.h"
#include "ImportedModelProject.h"
#include "gui/runs/RunSupport.h"
#include "MainWindowProject.h"
#include "core/app/XEnum.h"
#include "core/gsflow/HruGridValues.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/GsflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "gui/widgets/ValueInputDialog.h"
#include "gui/widgets/XTableView.h"
#include "core/model/ModelTestProject.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/model/ModflowModelSetup.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/packages/mnw2/MNW2NodesDialog.h"
#include "gui/packages/mnw2/MNW2PumpcapDialog.h"
#include "gui/packages/mnw2/MNW2PumpingDialog.h"
#include "gui/packages/mnw2/MNW2PumplocDialog.h"
#include "gui/packages/mnw2/MNW2WellsModel.h"
#include "gui/packages/ets/ModflowETSDialog.h"
#include "gui/packages/mnw2/ModflowMNW2Dialog.h"
#include "gui/packages/nwt/ModflowNWTDialog.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "support/OnModal.h"
#include "support/RecordingInteraction.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <utility>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

template <class Dialog>
void cancelNext()
{
    onModal<Dialog>([](Dialog& dialog) { dialog.reject(); });
}

class CancelChangesNothingTest : public MainWindowProject
{
protected:
    QStringList saveQuestions() const
    {
        return answers.questions.filter(QStringLiteral("Save the changes"));
    }
    // Saves the project, so that only what follows can mark it changed.
    void saveProject()
    {
        ASSERT_TRUE(window->fileMenu()->fileSave());
        ASSERT_FALSE(appData.session().isChanged());
    }

    testsupport::RecordingInteraction answers;
};

TEST_F(CancelChangesNothingTest, CancelledDialogsAskNothingWhenTheEditOrTheProjectCloses)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    item->setAsActiveModel();
    ZModflowData* model = item->model();
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    saveProject();

    // A new MNW2 package: a well added in its dialog, each of the well's dialogs and then the
    // package dialog cancelled. Nothing was entered: the package made for the edit goes.
    menu->packageAction(XEnum::MDT_MNW2)->trigger();
    auto* mnw2 = model->packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2);
    ASSERT_NE(mnw2, nullptr);
    ASSERT_EQ(model->packageSet().editingData, mnw2);
    const auto cancelEveryDialog = [] {
        onModal<ModflowMNW2Dialog>([](ModflowMNW2Dialog& dialog) {
            dialog.pbAdd->click();
            const QAbstractItemModel* wells = dialog.tableView->model();
            cancelNext<MNW2PumpingDialog>();
            dialog.TableDoubleClickedSlot(wells->index(0, MNW2WellsModel::PumpingColumn));
            cancelNext<MNW2NodesDialog>();
            dialog.TableDoubleClickedSlot(wells->index(0, MNW2WellsModel::NodesColumn));
            cancelNext<MNW2PumplocDialog>();
            dialog.TableDoubleClickedSlot(wells->index(0, MNW2WellsModel::PumplocColumn));
            cancelNext<MNW2PumpcapDialog>();
            dialog.TableDoubleClickedSlot(wells->index(0, MNW2WellsModel::PumpcapColumn));
            dialog.pbCancel->click();
        });
    };
    cancelEveryDialog();
    PackageRecordEdits::editCurrentCell(*mnw2, nullptr);
    EXPECT_TRUE(mnw2->wells.isEmpty());
    ASSERT_TRUE(item->EndPackageEditing(mnw2, true));
    EXPECT_EQ(saveQuestions().join('|').toStdString(), "") << "defaults are no change to ask about";
    EXPECT_EQ(model->packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2), nullptr);
    EXPECT_FALSE(appData.session().isChanged()) << "an MNW2 package made and left as it was";

    // A well package made from the Packages menu and left as it was, then the map moved to the
    // model: nothing stored changed.
    menu->packageAction(XEnum::MDT_WEL)->trigger();
    ZModflowPackage* wel = model->packageSet().typedPackage(PackageKind::WEL);
    ASSERT_NE(wel, nullptr);
    ASSERT_TRUE(item->EndPackageEditing(wel, true));
    item->ZoomTo();
    EXPECT_EQ(saveQuestions().join('|').toStdString(), "");
    EXPECT_FALSE(appData.session().isChanged()) << "a well package made and left as it was";

    // Array packages made from the Packages menu: the arrays the edit starts from are stored,
    // but are no change until edited; left so, the package goes with its rows, and the next run
    // takes none.
    const std::pair<int, PackageKind> arrayKinds[] = {{XEnum::MDT_RCH, PackageKind::RCH},
                                                      {XEnum::MDT_EVT, PackageKind::EVT},
                                                      {XEnum::MDT_UZF, PackageKind::UZF},
                                                      {XEnum::MDT_SWI2, PackageKind::SWI2}};
    for (const auto& [action, kind] : arrayKinds) {
        menu->packageAction(action)->trigger();
        ZModflowPackage* made = model->packageSet().typedPackage(kind);
        ASSERT_NE(made, nullptr);
        ASSERT_EQ(model->packageSet().editingData, made);
        const std::string name = made->m_qsDisplayName.toStdString();
        ASSERT_TRUE(item->EndPackageEditing(made, true));
        EXPECT_EQ(saveQuestions().join('|').toStdString(), "") << name;
        EXPECT_FALSE(appData.session().isChanged()) << name << " made and left as it was";
        EXPECT_EQ(model->packageSet().typedPackage(kind), nullptr) << name;
    }
    // A recharge rate entered at a cell is a change, kept by a save.
    menu->packageAction(XEnum::MDT_RCH)->trigger();
    auto* rch = model->packageSet().packageAs<ZModflowRCHPackage>(PackageKind::RCH);
    ASSERT_NE(rch, nullptr);
    ASSERT_EQ(model->packageSet().editingData, rch);
    model->grid().currentColumn = 1;
    model->grid().currentRow = 2;
    rch->GetCurrentCellValue();
    rch->currentCellValues[0] = 0.0025;
    ASSERT_TRUE(rch->SetCurrentCellValue());
    answers.answers = {UserInteraction::Yes};
    ASSERT_TRUE(item->EndPackageEditing(rch, true));
    EXPECT_EQ(saveQuestions().size(), 1) << "the entered rate is a change";
    EXPECT_TRUE(appData.session().isChanged());
    answers.questions.clear();
    saveProject();
    rch->LoadData(0, 0, -1, true, false);
    ASSERT_EQ(rch->RECH.size(), 9);
    EXPECT_DOUBLE_EQ(rch->RECH.at(2 * 3 + 1), 0.0025);

    // A stored package, edited again with the same dialogs cancelled.
    menu->packageAction(XEnum::MDT_MNW2)->trigger();
    mnw2 = model->packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2);
    ASSERT_NE(mnw2, nullptr);
    onModal<ModflowMNW2Dialog>([](ModflowMNW2Dialog& dialog) {
        dialog.pbAdd->click();
        dialog.pbOK->click();
    });
    PackageRecordEdits::editCurrentCell(*mnw2, nullptr);
    ASSERT_EQ(mnw2->wells.size(), 1);
    answers.answers = {UserInteraction::Yes};
    ASSERT_TRUE(item->EndPackageEditing(mnw2, true));
    ASSERT_EQ(saveQuestions().size(), 1) << "the added well is a change";
    answers.questions.clear();
    saveProject();
    ASSERT_TRUE(item->StartPackageEditing(mnw2, false));
    cancelEveryDialog();
    PackageRecordEdits::editCurrentCell(*mnw2, nullptr);
    ASSERT_TRUE(item->EndPackageEditing(mnw2, true));
    EXPECT_EQ(saveQuestions().join('|').toStdString(), "");
    EXPECT_EQ(mnw2->wells.size(), 1);
    EXPECT_FALSE(appData.session().isChanged()) << "cancelled MNW2 dialogs";

    // A cancelled model import.
    onModal<ModflowModelSetup>([](ModflowModelSetup& dialog) { dialog.reject(); });
    models()->ImportFromNameFile();
    EXPECT_EQ(models()->GetModelItems().size(), 1);
    EXPECT_FALSE(appData.session().isChanged()) << "cancelled import";

    // The NWT solver's dialog, opened and cancelled.
    model->runSettings().PrimaryFlowPackage = 2;
    menu->updateMenu(item);
    saveProject();
    cancelNext<ModflowNWTDialog>();
    menu->solverAction(XEnum::MDT_NWT)->trigger();
    EXPECT_FALSE(appData.session().isChanged()) << "cancelled NWT dialog";
    model->runSettings().PrimaryFlowPackage = 0;
    menu->updateMenu(item);

    // The ETS cell dialog of a stored package, cancelled.
    menu->packageAction(XEnum::MDT_ETS)->trigger();
    auto* ets = model->packageSet().packageAs<ZModflowETSPackage>(PackageKind::ETS);
    ASSERT_NE(ets, nullptr);
    ets->setModifiedFlags();
    ASSERT_TRUE(item->EndPackageEditing(ets, false));
    saveProject();
    ASSERT_TRUE(item->StartPackageEditing(ets, false));
    cancelNext<ModflowETSDialog>();
    PackageRecordEdits::editCurrentCell(*ets, nullptr);
    EXPECT_FALSE(ets->isModified());
    ASSERT_TRUE(item->EndPackageEditing(ets, true));
    EXPECT_FALSE(appData.session().isChanged()) << "cancelled ETS dialog";
    EXPECT_EQ(saveQuestions().join('|').toStdString(), "");
}

// The GSFLOW ground surface elevation of a model that has none, opened from the GSFLOW menu:
// a Reset cancelled is no change (the elevation stays not given, which the run's check names),
// a Reset given a value is one, asked about and kept.
TEST_F(CancelChangesNothingTest, AGridOpenedAndResetCancelledStaysNotGivenAndAsksNothing)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
    ASSERT_NE(item, nullptr);
    item->setAsActiveModel();
    ZModflowData* model = item->model();
    auto* gsflow = qobject_cast<GsflowMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Gsflow));
    ASSERT_NE(gsflow, nullptr);
    ToolMenu* tools = toolMenu();
    saveProject();

    gsflow->surfaceElevationAction->trigger();
    ASSERT_NE(dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData), nullptr);
    cancelNext<ValueInputDialog>();
    tools->getDataMenu()->resetAction->trigger();
    tools->finishEditAction->trigger();
    EXPECT_EQ(model->packageSet().editingData, nullptr);
    EXPECT_EQ(saveQuestions().join('|').toStdString(), "");
    EXPECT_TRUE(HruGridValues::storedGrid(hruOf(*model), XEnum::MDT_GSFLOW_SurfaceElevation).isEmpty())
        << "the elevation is still not given";
    EXPECT_FALSE(appData.session().isChanged());

    gsflow->surfaceElevationAction->trigger();
    onModal<ValueInputDialog>([](ValueInputDialog& dialog) {
        dialog.le0->setText("812.5");
        dialog.accept();
    });
    tools->getDataMenu()->resetAction->trigger();
    answers.answers = {UserInteraction::Yes};
    tools->finishEditAction->trigger();
    EXPECT_EQ(saveQuestions(),
              QStringList{QStringLiteral("Save the changes to Ground Surface Elevation of the model '%1'?")
                              .arg(model->m_qsDisplayName)});
    EXPECT_EQ(HruGridValues::storedGrid(hruOf(*model), XEnum::MDT_GSFLOW_SurfaceElevation), QVector<double>(6, 812.5).toList());
    EXPECT_TRUE(appData.session().isChanged());
}

// Every entry of the Tools, Discretization, Parameters and Models menus used on an imported model
// that was run and shows its heads, and left: its dialog cancelled (a question declined), the
// edit it starts finished as it was after its cell dialog was opened at the current cell and
// cancelled. No edit asks to save, the project is not marked changed, the head map does not say
// that the model changed since its run, and the program's end asks nothing. Twice over, so that
// the second round meets what the first left behind.
class MenuEntriesLeftAsTheyWereTest : public ImportedModelProject
{
protected:
    // The person declines: a save question No, any other Cancel where it is offered, else No.
    struct Declining : testsupport::RecordingInteraction
    {
        Answer question(const QString& text, int offered, Answer, const QString& = QString()) override
        {
            questions << text;
            if (text.startsWith(QStringLiteral("Save the changes")) || !(offered & Cancel))
                return No;
            return Cancel;
        }
    };

    // Closes every modal window that opens while it lives, as Escape does.
    struct ModalCanceller
    {
        ModalCanceller()
        {
            QObject::connect(&timer, &QTimer::timeout, [] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    QAbstractButton* button = box->escapeButton();
                    for (auto standard : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
                        if (!button)
                            button = box->button(standard);
                    if (button)
                        button->click();
                } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->reject();
                } else if (modal) {
                    modal->close();
                }
            });
            timer.start(10);
        }
        QTimer timer;
    };

    static void collect(QMenu* menu, const QString& path, QList<QPair<QString, QAction*>>& entries)
    {
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString entry = path + " > " + action->text();
            if (action->menu())
                collect(action->menu(), entry, entries);
            else
                entries << qMakePair(entry, action);
        }
    }

    QList<QPair<QString, QAction*>> menuEntries() const
    {
        // The Rotation Tool turns the map with the grid, a view setting the project keeps: a change
        // on purpose, and no dialog.
        const QStringList changesByDesign{"Rotation Tool."};
        QList<QPair<QString, QAction*>> entries;
        for (QAction* top : window->menuBar()->actions())
            if (top->menu() && !top->text().contains("File") && !top->text().contains("Help"))
                collect(top->menu(), top->text().remove('&'), entries);
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const auto& entry) { return changesByDesign.contains(entry.second->text()); }),
                      entries.end());
        return entries;
    }
};

TEST_F(MenuEntriesLeftAsTheyWereTest, NoEntryLeavesAChangeOrAQuestionBehind)
{
    XModflowItem* item = importFixture("mf2005/bcf2ss");
    ASSERT_NE(item, nullptr);
    item->setAsActiveModel();
    // A run whose engine leaves prepared heads, and their map.
    const QByteArray prepared = headFile([](int, int cell) { return 100.0f + cell % 7; });
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("next.head"), prepared));
    appData.engines.modflow2005 =
        writeScript(dir.filePath("engine.sh"), QString("cp '%1' '%2'\necho ' Normal termination of simulation'\n")
                                                   .arg(dir.filePath("next.head"), modelFile("modflow.head"))
                                                   .toUtf8());
    ASSERT_TRUE(runModflowFromMenu(*window, *item)) << interaction.messages.join('|').toStdString();
    XItem* maps = item->childFolder("ContourFolder");
    {
        ChoiceAnswer head("Hydraulic Head");
        maps->AddXItem();
    }
    ASSERT_EQ(maps->childCount(), 1);
    XItem* heads = XItem::fromTreeItem(maps->child(0));
    const auto settled = [item] {
        QCoreApplication::processEvents();
        return QTest::qWaitFor([item] { return !item->isRunMarkCheckPending(); });
    };
    ASSERT_TRUE(settled());
    ASSERT_FALSE(heads->runOfResults().isEmpty());
    ASSERT_FALSE(heads->runMarked());
    ASSERT_TRUE(window->fileMenu()->fileSave());
    ASSERT_FALSE(appData.session().isChanged());
    Declining declining;
    ModalCanceller canceller;
    const QList<QPair<QString, QAction*>> entries = menuEntries();
    ASSERT_GT(entries.size(), 100);
    QStringList changedBy, askedBy, markedBy;
    int used = 0;
    for (int round = 1; round <= 2; ++round)
        for (const auto& [entry, action] : entries) {
            if (!action->isEnabled())
                continue;
            ++used;
            const QWidgetList before = QApplication::topLevelWidgets();
            action->trigger();
            QCoreApplication::processEvents();
            for (QWidget* opened : QApplication::topLevelWidgets())
                if (opened->isVisible() && !before.contains(opened))
                    opened->close();
            // An edit's cell dialog (the Cell-By-Cell Tool's) opened at the current cell and
            // cancelled too.
            if (auto* edited = dynamic_cast<ZModflowPackage*>(model()->packageSet().editingData))
                PackageRecordEdits::editCurrentCell(*edited, nullptr);
            if (model()->packageSet().editingData)
                toolMenu()->finishEditAction->trigger();
            ASSERT_EQ(model()->packageSet().editingData, nullptr) << entry.toStdString();
            const QStringList saveQuestions = declining.questions.filter(QStringLiteral("Save the changes"));
            if (!saveQuestions.isEmpty())
                askedBy << QStringLiteral("%1 (round %2): %3").arg(entry).arg(round).arg(saveQuestions.join(' '));
            declining.questions.clear();
            if (appData.session().isChanged()) {
                changedBy << QStringLiteral("%1 (round %2)").arg(entry).arg(round);
                ASSERT_TRUE(window->fileMenu()->fileSave());
            }
            // The mark, once there, stays: the first entry after which it shows is named.
            ASSERT_TRUE(settled());
            if (markedBy.isEmpty() && heads->runMarked())
                markedBy << QStringLiteral("%1 (round %2)").arg(entry).arg(round);
        }
    EXPECT_GT(used, 150) << "both rounds reach the model's entries";
    EXPECT_EQ(askedBy.join('\n').toStdString(), "");
    EXPECT_EQ(changedBy.join('\n').toStdString(), "");
    EXPECT_EQ(markedBy.join('\n').toStdString(), "") << "nothing of the model's input changed";

    window->close();
    EXPECT_EQ(prompts->questions.join('|').toStdString(), "") << "the program's end asks nothing";
}

}  // namespace
