// The transport settings dialog: what a new model shows, the engine and package rules, the
// checks of edited cells and of OK, what OK stores and marks, Cancel, the saved table states and
// the engine an MT3D import selects.
#include "gui/transport/TransportDialogProject.h"
#include "gui/app/GAppData.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XTableWidget.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dLKTPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSFTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"
#include "gui/transport/TransportDialog.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

using testsupport::ModalWatcher;

namespace {

using D = TransportDialog;

// Runs the transport settings dialog against a real model: a test prepares the transport data,
// opens the dialog, edits tables and combos, presses OK or Cancel, or triggers an import, and then
// reads the model back. Opening the dialog re-reads the stored model, so once something has been
// stored, later changes need writeXML() before the dialog is built. Package statuses are the
// shared state behind the marking tests, which is why clearMarks() comes first there. Warnings
// reach ModalWatcher, while the import's messages and file choices pass through `recorder`.
class TransportDialogTest : public TransportDialogProject
{
protected:
    void SetUp() override
    {
        TransportDialogProject::SetUp();
        // The settings file outlives a single dialog, and column widths are saved in it. Removing
        // the group takes its sub-keys along, so no test starts with widths left by another.
        QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/TransportDialog");
    }

    QList<ZModflowPackage*> allPackages() const { return transport->packages; }
    // The packages whose Status is 6, by object type.
    QStringList markedPackages() const
    {
        // Names follow the order of `transport->packages`, and the expected lists have to keep
        // that order.
        QStringList marked;
        for (ZModflowPackage* package : transport->packages)
            if (package->status() == ZModflowPackage::DataChanged)
                marked << package->m_qsObjectType;
        return marked;
    }
    // Clears every mark and stores the transport model, which the dialog reads when it opens.
    void clearMarks()
    {
        for (ZModflowPackage* package : transport->packages)
            package->setStatus(ZModflowPackage::FileBuilt);
        // A failed assertion leaves only this helper; the calling test records the failure and
        // goes on.
        ASSERT_TRUE(transport->writeXML());
    }
    static void selectEngine(TransportDialog& dialog, int engine)
    {
        // Looks the engine up by its stored number, not by position. An engine that is not in the
        // list gives -1, which clears the selection.
        dialog.cbTransportModel->setCurrentIndex(dialog.cbTransportModel->findData(engine));
    }
    static void setChecked(QTableWidget* table, int row, int column, bool on)
    {
        // Changing the state emits the table's change signal, so the dialog's rules run as they do
        // for a click. Setting the state the cell already has does nothing.
        table->item(row, column)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    static bool enabledCell(QTableWidget* table, int row, int column)
    {
        return table->item(row, column)->flags().testFlag(Qt::ItemIsEnabled);
    }
    static QList<int> comboData(const QComboBox* combo)
    {
        // Keeps the order of the list, since the choices are not sorted by number: the reaction
        // types read 0, 100, 1, 2.
        QList<int> data;
        for (int i = 0; i < combo->count(); ++i)
            data << combo->itemData(i).toInt();
        return data;
    }
};

TEST_F(TransportDialogTest, ANewModelOpensUnderMt3dmsWithTheSeawatPartsOff)
{
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    EXPECT_EQ(dialog.windowTitle(), "Transport Settings");
    EXPECT_EQ(dialog.cbTransportModel->currentText(), "Constant Density Transport (MT3DMS)");
    for (int row : {D::VDFRow, D::VSCRow, D::SFTRow, D::LKTRow})
        EXPECT_TRUE(dialog.PackageTable->isRowHidden(row)) << row;
    for (int row : {D::ADVRow, D::DSPRow, D::RCTRow, D::SSMRow})
        EXPECT_FALSE(dialog.PackageTable->isRowHidden(row)) << row;
    for (int page : {D::VDFPage, D::VSCPage, D::SFTPage})
        EXPECT_FALSE(dialog.TabWidget->isTabEnabled(page)) << page;
    // The reaction page follows its package, whatever a new model sets, while the pages above are
    // off in any case.
    EXPECT_EQ(dialog.TabWidget->isTabEnabled(D::RCTPage), transport->rct->Active);
    for (int column : {D::DensityColumn, D::DRHODCColumn, D::CRHOREFColumn, D::ViscosityColumn, D::DMUDCColumn})
        EXPECT_FALSE(enabledCell(dialog.SpeciesTable, 0, column)) << column;
    EXPECT_EQ(dialog.SpeciesTable->rowCount(), ZMt3dData::kSpeciesSlots);
    // The species combos offer active species only, and a new model has one.
    EXPECT_EQ(dialog.cbED->count(), 1);
    EXPECT_EQ(dialog.cbMTMUTEMPSPEC->count(), 1);
    // Checks the display format along with the value: a capital E and no padding zeros.
    EXPECT_EQ(dialog.ControlDataTable->item(D::CINACTRow, 1)->text(), "-1E+20");
    EXPECT_EQ(dialog.ControlDataTable->item(D::THKMINRow, 1)->text(), "0.01");
    EXPECT_EQ(dialog.VSCTable->item(D::VISCREFRow, 1)->text(), "0.0008904");
    // The types that only MT3DUSGS knows, such as sorption -6 and reaction 3, must be absent here.
    EXPECT_EQ(comboData(dialog.cbIsothm), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(comboData(dialog.cbIreact), (QList<int>{0, 100, 1, 2}));
}

TEST_F(TransportDialogTest, SeawatSwitchesTypesItDoesNotKnowAndFollowsTheDensityAndViscosityRows)
{
    // Nothing has been stored yet, so these values set in memory survive the opening of the
    // dialog; the longer lists asserted below confirm it.
    transport->TransportModel = ZMt3dData::MT3DUSGS;
    transport->rct->Isothm = -6;
    transport->rct->Ireact = 3;
    transport->vdf->Active = false;
    transport->vsc->Active = false;
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    dialog.show();
    ASSERT_EQ(comboData(dialog.cbIsothm).size(), 8);
    ASSERT_EQ(comboData(dialog.cbIreact).size(), 5);
    {
        // Scoped so that the two messages of the engine change are the only ones collected.
        // Sorption is reported before reaction.
        ModalWatcher watcher;
        selectEngine(dialog, ZMt3dData::SEAWAT);
        EXPECT_EQ(watcher.texts(),
                  (QStringList{"For compatibility reasons, the sorption type is switched to\nDual-Domain Mass Transfer "
                               "(with Sorption)",
                               "For compatibility reasons, the reaction type is switched to\nFirst-order Irreversible "
                               "Reaction"}));
    }
    EXPECT_EQ(dialog.cbIsothm->count(), 7);
    // Each unknown type falls back to a relative that SEAWAT has: sorption -6 becomes 6 and
    // reaction 3 becomes 1.
    EXPECT_EQ(dialog.cbIsothm->currentData().toInt(), 6);
    EXPECT_EQ(dialog.cbIreact->count(), 4);
    EXPECT_EQ(dialog.cbIreact->currentData().toInt(), 1);
    EXPECT_FALSE(dialog.PackageTable->isRowHidden(D::VDFRow));
    EXPECT_TRUE(dialog.PackageTable->isRowHidden(D::SFTRow));
    EXPECT_FALSE(dialog.gp_CustomReaction->isEnabled());

    // SEAWAT makes the density row visible but does not open its page; that takes the package's
    // own check mark.
    EXPECT_FALSE(dialog.TabWidget->isTabEnabled(D::VDFPage));
    setChecked(dialog.PackageTable, D::VDFRow, 1, true);
    EXPECT_TRUE(dialog.TabWidget->isTabEnabled(D::VDFPage));
    // Row 3 stands for the slots beyond the first. The density package frees its three columns
    // there, and the viscosity column stays off because its own package is still unchecked.
    for (int column : {D::DensityColumn, D::DRHODCColumn, D::CRHOREFColumn})
        EXPECT_TRUE(enabledCell(dialog.SpeciesTable, 3, column)) << column;
    EXPECT_FALSE(enabledCell(dialog.SpeciesTable, 3, D::ViscosityColumn));
    EXPECT_TRUE(dialog.SpeciesTable->item(3, D::DRHODCColumn)->flags().testFlag(Qt::ItemIsEditable));
    setChecked(dialog.PackageTable, D::VDFRow, 1, false);
    EXPECT_FALSE(dialog.TabWidget->isTabEnabled(D::VDFPage));
    EXPECT_FALSE(enabledCell(dialog.SpeciesTable, 3, D::DensityColumn));
    // Changing an item's flags emits the same signal as an edit does. The dialog has to tell its
    // own changes from the person's, or every switch would count as a changed species table.
    EXPECT_FALSE(dialog.speciesChanged) << "the rules change no species";
}

TEST_F(TransportDialogTest, TheViscosityOptionShowsTheCoefficientsItUses)
{
    transport->V_MUTEMPOPT = 3;
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    // Looks only at the rows from MTMUTEMPSPEC down, the ones that depend on the option; rows
    // above it are not reported.
    auto shown = [&dialog] {
        QList<int> rows;
        for (int row = D::MTMUTEMPSPECRow; row < D::VscRowCount; ++row)
            if (!dialog.VSCTable->isRowHidden(row))
                rows << row;
        return rows;
    };
    // Option 3 needs the temperature species and two coefficients, three rows in all.
    EXPECT_EQ(shown(), (QList<int>{D::MTMUTEMPSPECRow, D::A1Row, D::A1Row + 1}));
    auto* option = qobject_cast<QComboBox*>(dialog.VSCTable->cellWidget(D::MUTEMPOPTRow, 1));
    ASSERT_NE(option, nullptr);
    option->setCurrentIndex(0);
    EXPECT_TRUE(shown().isEmpty());
    // Comes after option 0 has hidden the whole range, so six visible rows also show that hidden
    // ones return.
    option->setCurrentIndex(2);
    EXPECT_EQ(shown().size(), 6);
    EXPECT_TRUE(dialog.vscChanged);
}

TEST_F(TransportDialogTest, CellsThatAreNotNumbersGetTheStoredValueBack)
{
    transport->speciesList[0]->Yield = 0.25;
    // Under SEAWAT with both packages on, the density and viscosity pages are enabled, and their
    // cells can be reached for typing.
    transport->TransportModel = ZMt3dData::SEAWAT;
    transport->vdf->Active = true;
    transport->vsc->Active = true;
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    dialog.show();
    struct Case {
        int page;
        QTableWidget* table;
        int row;
        int column;
        const char* typed;
        QString warning;
        QString restored;
    };
    // FIRSTDT has a stricter rule than the others: 0 and -2 are numbers and are still refused. The
    // second of them also finds 0.01 restored by the first. The warnings are compared to the
    // letter, including the two spaces in the THKMIN one.
    const Case cases[] = {
        {D::SpeciesPage, dialog.SpeciesTable, 0, D::YieldColumn, "abc", "Yield must be a numeric value.\n\n", "0.25"},
        {D::MT3DPage, dialog.ControlDataTable, D::THKMINRow, 1, "thin", "THKMIN must be  a numeric value.\n\n", "0.01"},
        {D::MT3DPage, dialog.ControlDataTable, D::CINACTRow, 1, "x", "CINACT must be a numeric value.\n\n", "-1E+20"},
        {D::VDFPage, dialog.VDFTable, D::DNSCRITRow, 1, "d", "DNSCRIT must be a numeric value.\n\n", "0.01"},
        {D::VDFPage, dialog.VDFTable, D::FIRSTDTRow, 1, "0", "FIRSTDT must be a number > 0.\n\n", "0.01"},
        {D::VDFPage, dialog.VDFTable, D::FIRSTDTRow, 1, "-2", "FIRSTDT must be a number > 0.\n\n", "0.01"},
        {D::VSCPage, dialog.VSCTable, D::VISCREFRow, 1, "v", "VISCREF must be a numeric value.\n\n", "0.0008904"},
    };
    for (const Case& c : cases) {
        // A cell on a page that is not current has no visible editor, and typeInCell would fail on
        // it.
        dialog.TabWidget->setCurrentIndex(c.page);
        ModalWatcher watcher;
        typeInCell(c.table, c.row, c.column, c.typed);
        EXPECT_EQ(watcher.texts(), QStringList{c.warning}) << c.typed;
        EXPECT_EQ(c.table->item(c.row, c.column)->text(), c.restored) << c.typed;
    }
    ModalWatcher watcher;
    dialog.TabWidget->setCurrentIndex(D::VDFPage);
    typeInCell(dialog.VDFTable, D::FIRSTDTRow, 1, "0.5");
    EXPECT_TRUE(watcher.texts().isEmpty());
    // Species, control data and viscosity had refused edits only, and their flags are expected all
    // the same: a value put back still leaves its table marked as changed.
    EXPECT_TRUE(dialog.speciesChanged && dialog.controlChanged && dialog.vdfChanged && dialog.vscChanged);
}

TEST_F(TransportDialogTest, OkRefusesAChainWithOneSpeciesAndACriterionNotAboveZero)
{
    transport->TransportModel = ZMt3dData::MT3DUSGS;
    // Reaction 3 is a chain and needs a second active species. The new model has one, so OK must
    // refuse; clearMarks() also stores these settings for the dialog to read.
    transport->rct->Ireact = 3;
    clearMarks();
    {
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        dialog.show();
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(
            watcher.texts(),
            QStringList{"More than one active species are required for the \nselected First-order Chain Reaction."});
        // OK turns to the page where the missing species can be switched on.
        EXPECT_EQ(dialog.TabWidget->currentIndex(), D::SpeciesPage);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(markedPackages().isEmpty()) << "nothing written";
    }
    // Two active species get the chain past its check, so the cases below are refused for the
    // criterion alone.
    testsupport::setActiveSpecies(*transport, {"a", "b"});
    // Typed while the stream transport page is open, or stored while the package is off.
    struct Case {
        bool streamTransport;
        double stored;
        const char* typed;
    };
    // The first two are typed into the open field. The last two are stored while the package is
    // off: the field is disabled and cannot be typed in, yet OK still checks its value.
    const Case cases[] = {{true, 1e-6, "0"}, {true, 1e-6, "abc"}, {false, 0.0, nullptr}, {false, -1.0, nullptr}};
    for (const Case& c : cases) {
        transport->sft->Active = c.streamTransport;
        transport->sft->cclosesf = c.stored;
        // Opening re-reads the stored model, so without this the case's values would be lost.
        ASSERT_TRUE(transport->writeXML());
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        dialog.show();
        // Makes sure the case tests what it claims, a field that is open or one that is disabled.
        ASSERT_EQ(dialog.leCCLOSESF->isEnabled(), c.streamTransport);
        if (c.typed) {
            dialog.TabWidget->setCurrentIndex(D::SFTPage);
            typeInto(dialog.leCCLOSESF, c.typed);
        }
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"CCLOSESF must be > 0."}) << c.stored;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.stored;
        EXPECT_TRUE(markedPackages().isEmpty()) << c.stored;
    }
    // A valid criterion again, so that F is the only thing left for OK to refuse.
    transport->sft->cclosesf = 1e-6;
    transport->rct->Active = true;
    transport->rct->Ireaction = 1;
    ASSERT_TRUE(transport->writeXML());
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    dialog.show();
    dialog.TabWidget->setCurrentIndex(D::RCTPage);
    typeInto(dialog.leF, "x");
    ModalWatcher watcher;
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"F must be a numeric value."});
    EXPECT_EQ(dialog.leF->selectedText(), "x");
}

TEST_F(TransportDialogTest, OkMarksThePackagesTheEditsOutdate)
{
    // Compares by the packages' own type names, so the expected lists hold no spelled-out strings.
    const QString btn = transport->btn->m_qsObjectType, rct = transport->rct->m_qsObjectType,
                  sft = transport->sft->m_qsObjectType, gcg = transport->gcg->m_qsObjectType;
    {
        clearMarks();
        transport->gcg->Active = false;
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        // These three are marked even when nothing was edited, so the later blocks are to be read
        // against this baseline.
        EXPECT_EQ(markedPackages(), (QStringList{btn, rct, sft})) << "OK without edits";
        EXPECT_TRUE(transport->gcg->Active);
        EXPECT_TRUE(transport->gcg->hasBasicSettings()) << "the transport model is stored";
    }
    {
        // Marks stay on the packages from one dialog to the next; without clearing them here the
        // previous block's marks would be counted again.
        clearMarks();
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        selectEngine(dialog, ZMt3dData::MT3DUSGS);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        QStringList everyButGcg;
        // Built from the package list itself, so the expectation keeps its order and takes in any
        // package added later. A change of engine outdates each of them but GCG.
        for (ZModflowPackage* package : allPackages())
            if (package != transport->gcg)
                everyButGcg << package->m_qsObjectType;
        EXPECT_EQ(markedPackages(), everyButGcg) << "the engine changed";
        EXPECT_EQ(transport->TransportModel, ZMt3dData::MT3DUSGS);
    }
    {
        clearMarks();
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        // Inverts the current value, so it is a real change whatever the model holds. Of the
        // packages, ADV and GCG are the two the result leaves out.
        setChecked(dialog.ControlDataTable, D::MODFLOWSTYLEARRAYRow, 1, !transport->ModflowStyleArrays);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(markedPackages(), (QStringList{btn, transport->dsp->m_qsObjectType, rct,
                                                 transport->ssm->m_qsObjectType, sft, transport->lkt->m_qsObjectType}))
            << "MODFLOWSTYLEARRAY changed";
    }
}

TEST_F(TransportDialogTest, OnlyActiveSpeciesWithDensityOrViscositySetTheFlags)
{
    struct Case {
        bool active;
        bool density;
        bool viscosity;
        int rhoFlag;
        int muFlag;
    };
    // The middle case has both properties on a species that is inactive, and both flags stay 0. An
    // active species sets only the flag of the property it has, to -1.
    const Case cases[] = {{true, true, false, -1, 0}, {false, true, true, 0, 0}, {true, false, true, 0, -1}};
    for (const Case& c : cases) {
        // The second species is used, so a flag depends on more than the first slot.
        species& second = *transport->speciesList[1];
        second.isActive = c.active;
        second.densityOn = c.density;
        second.viscosityOn = c.viscosity;
        // 7 is neither 0 nor -1, so a flag that OK left untouched would show up in either check.
        transport->MT3DRHOFLG = transport->MT3DMUFLG = 7;
        ASSERT_TRUE(transport->writeXML());
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(transport->MT3DRHOFLG, c.rhoFlag) << c.active << c.density;
        EXPECT_EQ(transport->MT3DMUFLG, c.muFlag) << c.active << c.viscosity;
    }
}

TEST_F(TransportDialogTest, SpeciesChecksRebuildTheSpeciesChoices)
{
    testsupport::setActiveSpecies(*transport, {"salt", "heat"});
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    EXPECT_EQ(dialog.cbEA->count(), 2);
    // Picks "heat", the second of two entries, before the first one is taken away.
    dialog.cbEA->setCurrentIndex(1);
    // With "salt" gone, "heat" moves from index 1 to 0. The rebuilt list must keep the species
    // that was chosen, not the position.
    setChecked(dialog.SpeciesTable, 0, D::ActiveColumn, false);
    EXPECT_EQ(dialog.cbEA->count(), 1);
    EXPECT_EQ(dialog.cbEA->currentText(), "heat") << "the choice it had";
    EXPECT_TRUE(dialog.vscChanged) << "the temperature species' list is in the viscosity table";
    // No active species is left, so the lists are empty and OK has to store empty IDs instead of
    // the last choice.
    setChecked(dialog.SpeciesTable, 1, D::ActiveColumn, false);
    EXPECT_EQ(dialog.cbED->count(), 0);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_TRUE(transport->rct->ED_ID.isEmpty());
    EXPECT_TRUE(transport->V_MTMUTEMPSPEC_ID.isEmpty());
    EXPECT_TRUE(transport->getActiveSpecies().isEmpty());
}

TEST_F(TransportDialogTest, CancelReReadsTheStoredModel)
{
    // Stores the new model's CINACT of -1E+20 and its engine; the two changes that follow are in
    // memory only, and opening the dialog is expected to discard them.
    ASSERT_TRUE(transport->writeXML());
    transport->CINACT = 5;
    transport->TransportModel = ZMt3dData::SEAWAT;
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    dialog.show();
    dialog.TabWidget->setCurrentIndex(D::MT3DPage);
    EXPECT_EQ(dialog.cbTransportModel->currentData().toInt(), ZMt3dData::MT3DMS) << "opening reads the project";
    typeInCell(dialog.ControlDataTable, D::CINACTRow, 1, "3");
    // Sets the field itself, so the model is certain to differ from the stored one when Cancel is
    // pressed. Only a re-read can then bring -1E+20 back.
    transport->CINACT = 3;
    QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(transport->CINACT, -1e20);
}

TEST_F(TransportDialogTest, ColumnWidthsComeBackOnlyFromTheirOwnStateVersion)
{
    {
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        dialog.PackageTable->setColumnWidth(0, 300);
        // The dialog is closed with Cancel, which shows that widths are kept even when the
        // settings are not.
        QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    }
    {
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        EXPECT_EQ(dialog.PackageTable->columnWidth(0), 300);
    }
    // Relabels the saved state with a version the dialog does not use. The 300 is still in the
    // file but has to be ignored, and the column opens at its default of 160.
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).setValue("Dialogs/TransportDialog/TableStateVersion", 3);
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    EXPECT_EQ(dialog.PackageTable->columnWidth(0), 160);
}

// The import brings the packages its name file lists and nothing else: a stream-transport package
// switched on before is off after a name file without one, and the engine follows.
TEST_F(TransportDialogTest, AnMt3dImportSelectsTheEngineItsPackagesNeed)
{
    const QString copy = folder.filePath("p7");
    // The name file is written next to the data, so the test works on a copy and leaves the shared
    // fixture as it is.
    ASSERT_TRUE(testsupport::copyFixtureFolder("mt3dusgs/p7", copy));
    const QString nameFile = copy + "/plain_mt.nam";
    // Lists neither SFT nor LKT, so MT3DMS is enough for what is imported.
    ASSERT_TRUE(testsupport::writeWholeFile(nameFile, "LIST 16 p7.m3d\nBTN 1 p7.btn\nADV 2 p7.adv\nGCG 9 p7.gcg\nFTL 10 p7.ftl\n"));
    // Both runs must end alike: with the package on beforehand the import has to switch it off,
    // and with it off nothing may switch it on.
    for (bool streamTransportBefore : {true, false}) {
        // Assigning a new model destroys the one before, so `transport` has to be fetched again at
        // once; the old pointer would dangle.
        model = makeModel(streamTransportBefore ? "usgs" : "ms", 21, 15, 8, 1);
        transport = model->GetMt3dData();
        transport->sft->Active = streamTransportBefore;
        transport->lkt->Active = false;
        TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
        // The import asks for two files, and the queue answers in this order: first the MODFLOW
        // name file, then the MT3D one.
        recorder.fileNames << copy + "/p7_mf2005.nam" << nameFile;
        dialog.importMt3dAction->trigger();
        // The recorder keeps messages from the earlier run too, so the latest one is read here.
        ASSERT_TRUE(recorder.messages.last().startsWith("To import the MT3D data sets.")) << streamTransportBefore;
        EXPECT_FALSE(transport->sft->Active);
        EXPECT_EQ(transport->TransportModel, int(ZMt3dData::MT3DMS)) << recorder.messages.join("\n").toStdString();
        EXPECT_EQ(dialog.cbTransportModel->currentData().toInt(), int(ZMt3dData::MT3DMS));
        EXPECT_TRUE(dialog.PackageTable->isRowHidden(D::SFTRow));
        // After an import each package is marked, including those the name file does not list.
        for (ZModflowPackage* package : transport->packages)
            EXPECT_EQ(package->status(), ZModflowPackage::DataChanged) << package->m_qsObjectType.toStdString();
    }
}

TEST_F(TransportDialogTest, ASeawatImportSelectsSeawatAndShowsWhatItSwitchedOff)
{
    const QString copy = folder.filePath("p7");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mt3dusgs/p7", copy));
    const QString nameFile = copy + "/p7_swt.nam";
    // Lists BTN and GCG only, so the dispersion package switched on below is one the import has to
    // turn off.
    ASSERT_TRUE(testsupport::writeWholeFile(nameFile, "BTN 31 p7.btn\nGCG 35 p7.gcg\n"));
    model = makeModel("swt", 21, 15, 8, 1);
    transport = model->GetMt3dData();
    transport->dsp->Active = true;
    TransportDialog dialog(nullptr, model.get(), GAppData::settingsFile());
    // Confirms the box starts checked; otherwise finding it unchecked after the import would prove
    // nothing.
    ASSERT_EQ(dialog.PackageTable->item(D::DSPRow, 1)->checkState(), Qt::Checked);
    // One name is enough here, as the SEAWAT import takes a single name file.
    recorder.fileNames << nameFile;
    dialog.importSeawatAction->trigger();
    EXPECT_TRUE(recorder.messages.first().startsWith("To import the SEAWAT data sets."))
        << recorder.messages.join("|").toStdString();
    EXPECT_EQ(transport->TransportModel, ZMt3dData::SEAWAT);
    EXPECT_EQ(dialog.cbTransportModel->currentData().toInt(), ZMt3dData::SEAWAT);
    EXPECT_FALSE(dialog.PackageTable->isRowHidden(D::VDFRow));
    EXPECT_EQ(dialog.PackageTable->item(D::DSPRow, 1)->checkState(), Qt::Unchecked) << "not listed";
    // The value comes from p7.gcg, so the listed package was really read and not just switched on.
    EXPECT_EQ(transport->gcg->ITER1, 200);
}

}  // namespace
