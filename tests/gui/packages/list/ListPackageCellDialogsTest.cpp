// The cell dialogs of the five list packages (DRN, GHB, WEL, CHD, RIV) filled in as a person
// does it: OK checks the fields in form order and shows only the first refusal; a refusal keeps
// the dialog open, a form that passes is accepted.
#include "gui/packages/list/ListCellEditors.h"
#include "support/InstalledKindEditors.h"
#include "gui/packages/chd/ModflowCHDDialog.h"
#include "gui/packages/drn/ModflowDRNDialog.h"
#include "gui/packages/ghb/ModflowGHBDialog.h"
#include "gui/packages/riv/ModflowRIVDialog.h"
#include "gui/packages/wel/ModflowWELDialog.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "gui/packages/base/PackageRowProject.h"
#include "support/ModalWatcher.h"
#include "support/TransportSpecies.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The texts typed into the form's fields in form order, CHD's head conversion option, and the
// messages OK shows.
struct FormCase {
    // The form's fill() takes these by position, so each case must hold as many texts as its form
    // has fields to type, in the same order.
    QStringList texts;
    // Empty means that OK must accept the form. The test and the checkAfterOk() functions both
    // tell acceptance from refusal by this list alone.
    QStringList messages;
    // Read by ChdForm alone; the default lets the cases of the other forms leave it out.
    int option = 0;
};

// One of five types the typed test is run with. Each offers the same static names: prepare() is
// called from the fixture's constructor, then for every entry of cases() the test calls open(),
// fill() and, after the click on OK, checkAfterOk(). A further form needs all of them, and an
// entry in Forms.
struct DrnForm {
    using Package = ZModflowDRNPackage;
    using Dialog = ModflowDRNDialog;
    static const char* name() { return "DRN"; }
    static void prepare(ZModflowData&) {}
    // The last three numbers, 0, 0, 2, name the cell the record stands on and have to agree with
    // it. The package is looked up in the model, so the fixture must have made it already.
    static std::unique_ptr<Dialog> open(ZModflowData& model)
    {
        ZModflowDRNCell cell;
        cell.Column = 2;
        return std::make_unique<Dialog>(model.packageSet().typedPackage(PackageKind::DRN), QList<ZModflowDRNCell>{cell}, 0, 0, 2, nullptr, QString());
    }
    static QList<FormCase> cases()
    {
        // Each case is valid up to the field it tests, so the message proves which check was
        // reached. Text that is no number gets the same message as a conductance below 0, while
        // the elevation may be negative, as -3 shows.
        return {
            {{"abc", "1", "1"}, {"Hydraulic Conductance must be >= 0."}},
            {{"2", "abc", "1"}, {"Elevation must be a numeric value."}},
            {{"2", "-3", ""}, {"Bottom elevation must be a numeric value."}},
            {{"2", "-3", "-4"}, {}},
        };
    }
    static void fill(Dialog& dialog, const FormCase& c)
    {
        // A child of a window not yet shown is never visible, so this says something only because
        // the test calls show() before fill().
        EXPECT_FALSE(dialog.cbConc->isVisible()) << "drains carry no concentrations";
        typeInto(dialog.leCd, c.texts[0]);
        typeInto(dialog.leElevation, c.texts[1]);
        typeInto(dialog.leBottomElevation, c.texts[2]);
    }
    static void checkAfterOk(Dialog&, const FormCase&, int) {}
};

struct GhbForm {
    using Package = ZModflowGHBPackage;
    using Dialog = ModflowGHBDialog;
    static const char* name() { return "GHB"; }
    static void prepare(ZModflowData&) {}
    static std::unique_ptr<Dialog> open(ZModflowData& model)
    {
        return std::make_unique<Dialog>(model.packageSet().typedPackage(PackageKind::GHB), QList<ZModflowGHBCell>{ZModflowGHBCell(0, 2, 0, 0, 0, 0.0)}, 0, 0, 2, nullptr, QString());
    }
    static QList<FormCase> cases()
    {
        // The head takes -5 without complaint, but an empty density is refused with the message
        // for a value below 0.
        return {
            {{"-1", "5", "0"}, {"Hydraulic Conductance must be >= 0."}},
            {{"2", "abc", "0"}, {"Hydraulic Head must be a numeric value."}},
            {{"2", "-5", ""}, {"Density of GHB Water must be >= 0."}},
            {{"2", "-5", "1000"}, {}},
        };
    }
    static void fill(Dialog& dialog, const FormCase& c)
    {
        typeInto(dialog.leCd, c.texts[0]);
        typeInto(dialog.leHead, c.texts[1]);
        typeInto(dialog.leWaterDensity, c.texts[2]);
    }
    // Holds for refused and accepted forms alike: the click on OK must not raise closed() in
    // either case.
    static void checkAfterOk(Dialog&, const FormCase&, int closedSignals) { EXPECT_EQ(closedSignals, 0); }
};

struct WelForm {
    using Package = ZModflowWELPackage;
    using Dialog = ModflowWELDialog;
    static const char* name() { return "WEL"; }
    // Three active species are set up before any dialog is opened, so the well dialog is tested in
    // a model that has transport species.
    static void prepare(ZModflowData& model)
    {
        testsupport::setActiveSpecies(*model.GetMt3dData(), {"Cl", "Na", "Tracer"});
    }
    static std::unique_ptr<Dialog> open(ZModflowData& model)
    {
        return std::make_unique<Dialog>(model.packageSet().typedPackage(PackageKind::WEL), QList<ZModflowWELCell>{ZModflowWELCell(0, 0, 1, 0, 0.0)}, 0, 0, 1, nullptr, QString());
    }
    static QList<FormCase> cases()
    {
        // In the first case both fields are empty, yet only the injection rate is reported:
        // checking stops at the first refusal. A lone minus sign counts as no number, and a
        // density of exactly 0 passes.
        return {
            {{"", ""}, {"Injection rate must be a numeric value."}},
            {{"-", "1000"}, {"Injection rate must be a numeric value."}},
            {{"-12.5", ""}, {"Fluid density must be >= 0."}},
            {{"-12.5", "0"}, {}},
        };
    }
    static void fill(Dialog& dialog, const FormCase& c)
    {
        typeInto(dialog.leInjectionRate, c.texts[0]);
        typeInto(dialog.leFluidDensity, c.texts[1]);
    }
    static void checkAfterOk(Dialog& dialog, const FormCase& c, int)
    {
        // A refused form has nothing to read back, so only the accepted case goes on to the cells.
        if (!c.messages.isEmpty())
            return;
        // ASSERT leaves this function when the list has the wrong size, so first() is never called
        // on an empty list.
        ASSERT_EQ(dialog.GetCells().size(), 1);
        EXPECT_DOUBLE_EQ(dialog.GetCells().first().Q, -12.5);
    }
};

struct ChdForm {
    using Package = ZModflowCHDPackage;
    using Dialog = ModflowCHDDialog;
    static const char* name() { return "CHD"; }
    static void prepare(ZModflowData&) {}
    static std::unique_ptr<Dialog> open(ZModflowData& model)
    {
        ZModflowCHDCell cell;
        cell.Column = 1;
        cell.flag = 1.0;
        return std::make_unique<Dialog>(model.packageSet().typedPackage(PackageKind::CHD), QList<ZModflowCHDCell>{cell}, 0, 0, 1, nullptr, QString());
    }
    // The density is typed under option 1, then the case's option is chosen: only option 1
    // checks (and enables) it.
    static QList<FormCase> cases()
    {
        // The first case has a bad flag and a bad head and expects the flag's message only. The
        // last two type the same texts: -1 is refused under option 1 and accepted under option 2.
        return {
            {{"", "x", "1"}, {"Flag must be a numeric value."}, 0},
            {{"1", "x", "1"}, {"Start Head must be a numeric value."}, 0},
            {{"2.5e3", "4", "-1"}, {"The value for CHDDEN must be >= 0."}, 1},
            {{"2.5e3", "4", "-1"}, {}, 2},
        };
    }
    static void choose(QComboBox* options, int index)
    {
        // Setting the index from code doesn't raise activated() in Qt, so whatever listens to that
        // signal would miss the change without the next line.
        options->setCurrentIndex(index);
        emit options->activated(index);  // what a choice made by the person raises
    }
    static void fill(Dialog& dialog, const FormCase& c)
    {
        typeInto(dialog.leFlag, c.texts[0]);
        typeInto(dialog.leStartHead, c.texts[1]);
        // A disabled line edit takes no typing, so option 1 has to be chosen before the density is
        // entered, whatever option the case ends with.
        choose(dialog.cbHeadConversionOption, 1);
        typeInto(dialog.leWaterDensity, c.texts[2]);
        choose(dialog.cbHeadConversionOption, c.option);
        EXPECT_EQ(dialog.leWaterDensity->isEnabled(), c.option == 1);
    }
    static void checkAfterOk(Dialog& dialog, const FormCase& c, int)
    {
        if (!c.messages.isEmpty())
            return;
        const QList<ZModflowCHDCell> cells = dialog.GetCells();
        ASSERT_EQ(cells.size(), 1);
        // The typed 2.5e3 must arrive as 2500, so the exponent form is read as a number. These
        // values are exact in a double, which is why plain equality will do.
        EXPECT_EQ(cells.at(0).flag, 2500);
        EXPECT_EQ(cells.at(0).Shead, 4);
        EXPECT_EQ(cells.at(0).HeadConversionOption, 2);
        EXPECT_EQ(cells.at(0).density, -1) << "a disabled density is stored as typed";
    }
};

struct RivForm {
    using Package = ZModflowRIVPackage;
    using Dialog = ModflowRIVDialog;
    static const char* name() { return "RIV"; }
    static void prepare(ZModflowData&) {}
    static std::unique_ptr<Dialog> open(ZModflowData& model)
    {
        return std::make_unique<Dialog>(model.packageSet().typedPackage(PackageKind::RIV), QList<ZModflowRIVCell>{ZModflowRIVCell(0, 2, 0, 0, 0, 0.0, 0.0)}, 0,
                                        0, 2, nullptr, QString());
    }
    static QList<FormCase> cases()
    {
        // The refusals walk through conductance, stage, thickness and density in that order. The
        // stage may be negative; for the other three the bound is 0.
        return {
            {{"abc", "1", "0", "0"}, {"Hydraulic Conductance must be >= 0."}},
            {{"", "1", "0", "0"}, {"Hydraulic Conductance must be >= 0."}},
            {{"2", "x", "0", "0"}, {"River Stage must be a numeric value."}},
            {{"2", "-5", "-2", "0"}, {"Thickness of Riverbed Sediments must be >= 0."}},
            {{"2", "-5", "1", "-1"}, {"Density of River Water must be >= 0."}},
            {{"2", "-5", "1", "1000"}, {}},
        };
    }
    static void fill(Dialog& dialog, const FormCase& c)
    {
        typeInto(dialog.leCd, c.texts[0]);
        typeInto(dialog.leStage, c.texts[1]);
        typeInto(dialog.leRiverbedThickness, c.texts[2]);
        typeInto(dialog.leRiverWaterDensity, c.texts[3]);
    }
    static void checkAfterOk(Dialog& dialog, const FormCase& c, int)
    {
        if (!c.messages.isEmpty()) {
            // The result code can't show this, since a dialog still open and one cancelled both
            // give Rejected.
            EXPECT_TRUE(dialog.isVisible()) << "a refused value keeps the dialog open";
        }
    }
};

// One row of five 40 m cells with the package of the form.
template <class Form>
class ListPackageCellDialogs : public PackageRowProject
{
protected:
    // The package member is already in the model when this body runs, so prepare() meets a model
    // that holds it.
    ListPackageCellDialogs()
    {
        testsupport::installListCellEditors();
        Form::prepare(model);
    }

    typename Form::Package* package = new typename Form::Package(model.packageParts());  // owned by the model
};

// GoogleTest calls GetName for each type, so the suites are listed as ListPackageCellDialogs/DRN
// and so on instead of by number.
struct FormName {
    template <class Form>
    static std::string GetName(int)
    {
        return Form::name();
    }
};

using Forms = ::testing::Types<DrnForm, GhbForm, WelForm, ChdForm, RivForm>;
TYPED_TEST_SUITE(ListPackageCellDialogs, Forms, FormName);

TYPED_TEST(ListPackageCellDialogs, FieldsAreCheckedInFormOrder)
{
    for (const FormCase& c : TypeParam::cases()) {
        SCOPED_TRACE(c.texts.join(" / ").toStdString());
        // A new dialog for each case, so no typed text or chosen option carries over from the one
        // before.
        auto dialog = TypeParam::open(this->model);
        dialog->show();
        TypeParam::fill(*dialog, c);
        // Created after the filling and right before the click, so it counts only what OK itself
        // raises.
        QSignalSpy closed(dialog.get(), &XDialog::closed);
        // Has to exist before the click, because the messages appear while the click is still
        // being handled.
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), c.messages);
        // Rejected is also the result of a dialog that has not been finished at all, which is what
        // a refusal leaves behind.
        EXPECT_EQ(dialog->result(), c.messages.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        TypeParam::checkAfterOk(*dialog, c, closed.count());
    }
}

}  // namespace
