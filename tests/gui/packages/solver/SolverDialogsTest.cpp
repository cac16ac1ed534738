/*
 * Drives the DE4, GMG, PCGN and SIP dialogs through simulated keys and clicks and checks what
 * reaches the packages and the model. Each test makes its packages in the fixture's model first,
 * then opens a dialog on one of them and ends with a click on a button or a change of a combo box.
 * Messages that a dialog raises are read from the recorder that the fixture inherits, so a refused
 * OK can be checked without a message box to answer. The tests on storing go one step further and
 * read the values back from a second package or from the written input file.
 */
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "core/model/ZModflowData.h"
#include "gui/packages/de4/ModflowDE4Dialog.h"
#include "gui/packages/gmg/ModflowGMGDialog.h"
#include "gui/packages/pcgn/ModflowPCGNDialog.h"
#include "gui/packages/sip/ModflowSIPDialog.h"
#include "core/packages/de4/ZModflowDE4Package.h"
#include "core/packages/gmg/ZModflowGMGPackage.h"
#include "core/packages/pcgn/ZModflowPCGNPackage.h"
#include "core/packages/sip/ZModflowSIPPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Folder and recorder come from the inherited test project, while the model is a member here. Base
// parts are built before members and destroyed after them, so the folder is there for as long as
// the model can use it.
class SolverDialogsTest : public ::testing::Test, protected ModelTestProject
{
protected:
    SolverDialogsTest()
    {
        model.m_id = QStringLiteral("m1");
        model.setProjectFolder(folder.path());
    }

    // Replaces a field's text by key events instead of setText, so the field sees the edits that a
    // user would make. The selection comes first: without it Delete would remove at most one
    // character and the new text would be joined to the old one.
    static void type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    ZModflowData model;
};

// The criteria that a dialog checks on OK: each refused text keeps the dialog open and leaves
// the package untouched; then a sound text is taken.
struct CriterionCase {
    // Names the row in the trace of a failed expectation, since the rows share one loop body.
    const char* what;
    std::function<SolverDialog*(ZModflowData&)> open;
    // The order must match that of the messages: the loop pairs the field at position f with the
    // message at position f.
    std::function<QList<QLineEdit*>(SolverDialog*)> fields;  // HCLOSE first
    QStringList messages;
    // Reads the value from the model's package and not from the dialog, which shows that OK has
    // written it.
    std::function<double(ZModflowData&)> storedHeadClosure;
};

TEST_F(SolverDialogsTest, ClosureCriteriaMustBePositiveNumbers)
{
    // The packages must exist before the loop, because each row's open function looks its package
    // up in the model's set by kind.
    new ZModflowDE4Package(model.packageParts());
    new ZModflowGMGPackage(model.packageParts());
    new ZModflowSIPPackage(model.packageParts());
    new ZModflowPCGNPackage(model.packageParts());
    // Each row casts the SolverDialog down to the concrete dialog that its own open function made,
    // so the functions of one row belong together. A mixed-up row would still compile, but the
    // static_cast would then be invalid. PCGN keeps the head criterion in CLOSE_H, the other three
    // in HCLOSE.
    const CriterionCase cases[] = {
        {"DE4", [](ZModflowData& m) { return new ModflowDE4Dialog(nullptr,
                                                                  m.packageSet().packageAs<ZModflowDE4Package>(PackageKind::DE4),
                                                                  QString()); },
         [](SolverDialog* d) { return QList<QLineEdit*>{static_cast<ModflowDE4Dialog*>(d)->leHCLOSE}; },
         {"HCLOSE must be > 0."},
         [](ZModflowData& m) { return static_cast<ZModflowDE4Package*>(m.packageCreatedOnUse(PackageKind::DE4))->HCLOSE; }},
        {"SIP", [](ZModflowData& m) { return new ModflowSIPDialog(nullptr,
                                                                  m.packageSet().packageAs<ZModflowSIPPackage>(PackageKind::SIP),
                                                                  QString()); },
         [](SolverDialog* d) { return QList<QLineEdit*>{static_cast<ModflowSIPDialog*>(d)->leHCLOSE}; },
         {"HCLOSE must be > 0."},
         [](ZModflowData& m) { return static_cast<ZModflowSIPPackage*>(m.packageCreatedOnUse(PackageKind::SIP))->HCLOSE; }},
        {"GMG", [](ZModflowData& m) { return new ModflowGMGDialog(nullptr,
                                                                  m.packageSet().packageAs<ZModflowGMGPackage>(PackageKind::GMG),
                                                                  QString()); },
         [](SolverDialog* d) {
             auto* g = static_cast<ModflowGMGDialog*>(d);
             return QList<QLineEdit*>{g->leHCLOSE, g->leRCLOSE};
         },
         {"HCLOSE must be > 0.", "RCLOSE must be > 0."},
         [](ZModflowData& m) { return static_cast<ZModflowGMGPackage*>(m.packageCreatedOnUse(PackageKind::GMG))->HCLOSE; }},
        {"PCGN", [](ZModflowData& m) { return new ModflowPCGNDialog(nullptr,
                                                                    m.packageSet().packageAs<ZModflowPCGNPackage>(PackageKind::PCGN),
                                                                    QString()); },
         [](SolverDialog* d) {
             auto* p = static_cast<ModflowPCGNDialog*>(d);
             return QList<QLineEdit*>{p->leHCLOSE, p->leRCLOSE};
         },
         {"HCLOSE must be > 0.", "RCLOSE must be > 0."},
         [](ZModflowData& m) { return static_cast<ZModflowPCGNPackage*>(m.packageCreatedOnUse(PackageKind::PCGN))->CLOSE_H; }},
    };
    for (const CriterionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog has no parent, so the pointer owns it and deletes it at the end of the row,
        // before the next one opens.
        std::unique_ptr<SolverDialog> dialog(c.open(model));
        dialog->show();
        const QList<QLineEdit*> fields = c.fields(dialog.get());
        // The fields are tried one after the other and each is left with a sound text. When RCLOSE
        // is being refused for GMG or PCGN, HCLOSE already holds 1e-3, so exactly one message is
        // expected, the one for RCLOSE.
        for (int f = 0; f < fields.size(); ++f) {
            // Zero is the boundary and is refused too, because the criterion must be greater than
            // 0. The last text is no number at all and gets the same message as the other two.
            for (const char* refused : {"0", "-1", "abc"}) {
                // Emptied for each text, so that the comparison below sees the messages of this
                // one click only.
                recorder.messages.clear();
                type(fields[f], refused);
                dialog->pbOK->click();
                EXPECT_EQ(recorder.messages, QStringList{c.messages[f]}) << refused;
                EXPECT_TRUE(dialog->isVisible());
                // After a refusal the whole text of the offending field is selected, so the user
                // can type over it at once.
                EXPECT_EQ(fields[f]->selectedText(), fields[f]->text());
            }
            // Leaves the field valid for the rounds on the next field and for the final OK.
            type(fields[f], "1e-3");
        }
        // PCG is none of the four solvers tested here, so each row is accepted from the same
        // selection, whatever the row before it has chosen.
        model.runSettings().SelectedModflowSolver = XEnum::MDT_PCG;
        recorder.messages.clear();
        dialog->pbOK->click();
        EXPECT_TRUE(recorder.messages.isEmpty());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // The text 1e-3 is read as a number in exponent form and arrives in the package as 0.001.
        EXPECT_DOUBLE_EQ(c.storedHeadClosure(model), 0.001);
    }
}

// Accepting stores the fields, makes the solver the selected one and marks the model modified;
// the stored settings come back in the next dialog.
TEST_F(SolverDialogsTest, AcceptStoresSelectsAndMarksModified)
{
    auto* sip = new ZModflowSIPPackage(model.packageParts());
    // Both values are set before the dialog opens. IPCALC must come back from storage as 0, and
    // WSEED must come through the dialog's OK unchanged.
    sip->IPCALC = 0;
    sip->WSEED = 0.001;
    {
        ModflowSIPDialog dialog(nullptr, sip, QString());
        EXPECT_EQ(dialog.windowTitle(), "SIP Package");
        EXPECT_EQ(dialog.sbMXITER->value(), 5000) << "the package's value, not the form's 50";
        // 77 differs from the package's 5000 and from the form's 50, so finding it later can only
        // mean that this edit was stored.
        dialog.sbMXITER->setValue(77);
        dialog.sbNPARM->setValue(4);
        // Cleared right before the click, because the setup above may have marked the model
        // already. The true value checked below then comes from accepting.
        model.m_bChanged = false;
        dialog.pbOK->click();
    }
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_SIP);
    EXPECT_TRUE(model.m_bChanged);
    EXPECT_EQ(sip->status(), ZModflowPackage::DataChanged);
    EXPECT_DOUBLE_EQ(sip->WSEED, 0.001) << "what the dialog does not show stays";
    // The first package goes before another of the same kind is made for the model. The new object
    // shares nothing with the old one, so its 77 and 4 must have been read from what OK stored.
    delete sip;
    ZModflowSIPPackage reloaded(model.packageParts());
    EXPECT_EQ(reloaded.MXITER, 77);
    EXPECT_EQ(reloaded.NPARM, 4);
    EXPECT_EQ(reloaded.IPCALC, 0);

    // Cancel leaves the package alone.
    ModflowSIPDialog cancelled(nullptr, &reloaded, QString());
    // An edit that Cancel has to drop: the package must still hold 77 and not 3. The dialog is
    // declared after the package it points to and is therefore destroyed before it.
    cancelled.sbMXITER->setValue(3);
    cancelled.pbCancel->click();
    EXPECT_EQ(reloaded.MXITER, 77);
}

TEST_F(SolverDialogsTest, GmgChoicesEnableTheirFields)
{
    auto* gmg = new ZModflowGMGPackage(model.packageParts());
    // Set before the dialog is built, since the first expectations check the state that the
    // constructor derives from the stored value, with no combo box touched.
    gmg->IADAMP = 2;
    ModflowGMGDialog dialog(nullptr, gmg, QString());
    // These three depend on IADAMP alone. The relaxation parameter is left out because it follows
    // the choice in cbISC.
    const QList<QWidget*> adaptive{dialog.sbDUP, dialog.sbDLOW, dialog.sbCHGLIMIT};
    for (QWidget* field : adaptive)
        EXPECT_TRUE(field->isEnabled()) << "stored IADAMP 2";
    EXPECT_FALSE(dialog.sbRelaxationParameter->isEnabled());

    // The first entry switches the three adaptive fields off again, so the change below has to
    // switch them on and cannot pass on the initial state.
    dialog.cbIADAMP->setCurrentIndex(0);
    for (QWidget* field : adaptive)
        EXPECT_FALSE(field->isEnabled());
    // The entry is looked up by its full text. If the wording changes, findText returns -1, the
    // box loses its selection and the expectations below no longer test this choice.
    dialog.cbIADAMP->setCurrentIndex(dialog.cbIADAMP->findText("2. Relative reduced residual method"));
    for (QWidget* field : adaptive) {
        EXPECT_TRUE(field->isEnabled());
        // Stops the test on a field without a label, because the next line dereferences the
        // pointer.
        ASSERT_NE(SolverDialog::labelOfField(field), nullptr);
        EXPECT_TRUE(SolverDialog::labelOfField(field)->isEnabled());
    }
    // Of the choices tried here only this one enables the relaxation parameter; index 1 below
    // disables it again. The label has to follow the field.
    dialog.cbISC->setCurrentIndex(dialog.cbISC->findText("4: No coarsening takes place."));
    EXPECT_TRUE(dialog.sbRelaxationParameter->isEnabled());
    EXPECT_TRUE(SolverDialog::labelOfField(dialog.sbRelaxationParameter)->isEnabled());
    dialog.cbISC->setCurrentIndex(1);
    EXPECT_FALSE(dialog.sbRelaxationParameter->isEnabled());
    EXPECT_EQ(dialog.cbISM->itemText(1), "Symmertic Gauss-Seidel (SGS) Smoothing");
}

TEST_F(SolverDialogsTest, ClearingPcgnProgressReportsStoresMinusOne)
{
    auto* pcgn = new ZModflowPCGNPackage(model.packageParts());
    // With this unit stored the box opens checked, which the click below needs in order to clear
    // it.
    pcgn->IPUNIT = ZModflowPCGNPackage::kProgressUnit;
    ModflowPCGNDialog dialog(nullptr, pcgn, QString());
    EXPECT_TRUE(dialog.cbIPUNIT->isChecked());
    // Clicks near the left edge at half height, where the indicator is. The default position is
    // the centre of the widget, which can lie beyond the end of a short caption in a wide box and
    // then toggles nothing.
    QTest::mouseClick(dialog.cbIPUNIT, Qt::LeftButton, {}, QPoint(4, dialog.cbIPUNIT->height() / 2));
    EXPECT_FALSE(dialog.cbIPUNIT->isChecked());
    dialog.pbOK->click();
    EXPECT_EQ(pcgn->IPUNIT, -1);
    // The preparation for writing: PCGN is the selected solver and a rebuild is requested before
    // WriteInputFile is called. A result other than 1 ends the test, since there would be no file
    // worth reading.
    model.runSettings().SelectedModflowSolver = XEnum::MDT_PCGN;
    pcgn->setRebuildWanted(true);
    ASSERT_EQ(pcgn->WriteInputFile(nullptr, folder.path() + "/"), 1);
    QFile file(folder.path() + "/modflow.pcgn");
    // Opened without the text flag, so the line ends are not translated and the comparison sees
    // the bytes \r\n as written.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must end with the stored -1, which shows that the cleared box reaches the solver's
    // input and not just the package.
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).endsWith(" -1\r\n"));
}

}  // namespace
