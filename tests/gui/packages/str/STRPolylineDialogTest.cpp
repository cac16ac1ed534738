// The stream polyline vertex dialog (offscreen): the values it shows, its checks, and which
// changes count as modifications.
#include "gui/packages/str/ModflowSTRPolylineDialog.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/dialogs/ConcentrationDialog.h"

#include "gui/app/GAppData.h"
#include "core/values/ModflowCell.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/base/PackageRowProject.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One vertex in slot order: stage, Cd, streambed top, streambed bottom, width, slope, roughness
// and parameter number. Tests that change one slot copy the list first and count on these
// positions.
const QList<double> kVertex{10.2, 0.5, 9.8, 8.8, 2, 0.001, 0.035, 4};

class STRPolylineDialogTest : public ::testing::Test
{
protected:
    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    ZModflowSTRPackage* streams = new ZModflowSTRPackage(model.packageParts(), nullptr);  // owned by the model
};

TEST_F(STRPolylineDialogTest, ShowsThePolylineAndVertexValues)
{
    // The arguments after the package set are the concentrations, the calculate-stage and
    // automatic-layer switches, and the polyline's segment and inflow. The segment 3.7 is cut to 3
    // and not rounded to 4, while the inflow keeps its 12.5.
    ModflowSTRPolylineDialog dialog(&model.packageSet(), {ModflowCell::NoValue, 2.5}, 1, 1, {3.7, 12.5}, nullptr,
                                    QString());
    // A list of the wrong length is refused as a whole: the fields stay empty instead of taking
    // the first three values.
    EXPECT_FALSE(dialog.SetVertexValues({1, 2, 3}));
    EXPECT_TRUE(dialog.leStreamStage->text().isEmpty());
    ASSERT_TRUE(dialog.SetVertexValues(kVertex));
    const QList<QPair<QLineEdit*, QString>> shown{
        {dialog.leSegmentNumber, "3"},        {dialog.leInflowToSegment, "12.5"},
        {dialog.leStreamStage, "10.2"},       {dialog.leCd, "0.5"},
        {dialog.leStreambedTopElevation, "9.8"}, {dialog.leStreambedBottomElevation, "8.8"},
        {dialog.leStreamWidth, "2"},          {dialog.leStreamSlope, "0.001"},
        {dialog.leRoughnessCoefficient, "0.035"}};
    for (const auto& field : shown)
        EXPECT_EQ(field.first->text(), field.second) << qPrintable(field.first->objectName());
    EXPECT_EQ(dialog.sbParameterNumber->value(), 4);
    EXPECT_EQ(dialog.sbParameterNumber->maximum(), 9999);
    EXPECT_TRUE(dialog.cbAutoLayerNumber->isChecked());
    EXPECT_EQ(dialog.concentrations(), (QList<double>{0, 2.5})) << "unset concentrations become 0";
    EXPECT_EQ(dialog.pbConc->text(), "Edit...");

    QList<double> tiny = kVertex;
    // A very small number is shown with a capital E and an exponent of two digits, so 0.00001
    // becomes 1E-05.
    tiny[0] = 0.00001;
    dialog.SetVertexValues(tiny);
    EXPECT_EQ(dialog.leStreamStage->text(), "1E-05");
}

TEST_F(STRPolylineDialogTest, ChecksRefuseInFormOrder)
{
    struct Case {
        const char* segment;
        const char* inflow;
        const char* width;
        bool calculated;
        QString message;
    };
    // The limits differ from those of the reach dialog: segment 25000 is accepted and 0 is
    // refused. The same row leaves the width empty, which passes because the stage is not
    // calculated. In the last row it is calculated, and a width of 0 is refused.
    const QList<Case> cases{
        {"0", "1", "2", false, "Segment Number must be >= 1."},
        {"1.5", "1", "2", false, "Segment Number must be >= 1."},
        {"25000", "-1", "", false, ""},
        {"2", "-1.0", "2", false, "Inflow to Segment must be >= 0 or equal to -1."},
        {"2", "1", "0", true, "Stream Width must be > 0."},
    };
    for (const Case& c : cases) {
        ModflowSTRPolylineDialog dialog(&model.packageSet(), {}, c.calculated ? 1 : 0, 0, {1, 0}, nullptr, QString());
        QList<double> values = kVertex;
        // Slot 2 is the top, set to 1 with the bottom at 8.8. The reach dialog refuses such a
        // pair, so if this dialog did too, the accepted row would fail.
        values[2] = 1;  // a streambed top below the bottom is accepted
        dialog.SetVertexValues(values);
        dialog.show();
        typeInto(dialog.leSegmentNumber, c.segment);
        typeInto(dialog.leInflowToSegment, c.inflow);
        typeInto(dialog.leStreamWidth, c.width);
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.segment;
        EXPECT_EQ(dialog.result(), c.message.isEmpty() ? QDialog::Accepted : QDialog::Rejected) << c.segment;
        EXPECT_EQ(dialog.leStreamWidth->isEnabled(), c.calculated);
    }
}

TEST_F(STRPolylineDialogTest, OnlyChangedValuesCountAsModified)
{
    // The values handed over here and by SetVertexValues are the basis of the comparison, so the
    // dialog must count as unmodified right after loading.
    ModflowSTRPolylineDialog dialog(&model.packageSet(), {1.0}, 0, 0, {3, 12}, nullptr, QString());
    dialog.SetVertexValues(kVertex);
    EXPECT_FALSE(dialog.IsModified());
    // The loaded inflow is 12, and 12.0 is another text for the same number, so values are
    // compared and not characters.
    typeInto(dialog.leInflowToSegment, "12.0");
    {
        // The concentration editor is opened by the click below and blocks it, so its driver has
        // to be ready first. The inner block ends the driver's life before the dialog is checked.
        ModalDriver<ConcentrationDialog> edit([](ConcentrationDialog* editor) {
            editor->table->item(0, 2)->setText("5");
            editor->accept();
        });
        QTest::mouseClick(dialog.pbConc, Qt::LeftButton);
        ASSERT_TRUE(edit.handled());
    }
    EXPECT_EQ(dialog.concentrations(), QList<double>{5.0});
    EXPECT_FALSE(dialog.IsModified()) << "the same number in another text, and concentrations, are no change";
    // One step away from the loaded 4 is enough to count as a change.
    dialog.sbParameterNumber->setValue(5);
    EXPECT_TRUE(dialog.IsModified());
}

// The vertex editor as the package opens it: the frame's buttons at the bottom (OK the default,
// Enter never Cancel), the typed values back in the request on OK, nothing taken on Cancel.
TEST_F(STRPolylineDialogTest, TheEditorReturnsTheTypedValuesOnlyOnOK)
{
    // The request carries the data both ways: edit fills the dialog from it and, on OK, puts the
    // result back into the same object.
    ZModflowSTRPackage::VertexEditRequest request;
    request.properties = {3, 12};
    request.values = kVertex;
    request.concentrations = {1.0};
    {
        // Declared before the driver, whose function holds a reference to it and fills it while
        // the dialog is open.
        QStringList buttonOrder;
        ModalDriver<ModflowSTRPolylineDialog> driver([&buttonOrder](ModflowSTRPolylineDialog* dialog) {
            auto* row = dialog->findChild<QHBoxLayout*>(QStringLiteral("buttonRow"));
            // If no layout of that name is found, the loop does not run and the empty list fails
            // the comparison below. Spacers in the row have no widget and are passed over.
            for (int i = 0; row && i < row->count(); ++i)
                if (QWidget* widget = row->itemAt(i)->widget())
                    buttonOrder << widget->objectName();
            EXPECT_TRUE(dialog->pbOK->isDefault());
            EXPECT_FALSE(dialog->pbCancel->autoDefault());
            typeInto(dialog->leStreamStage, "11.5");
            typeInto(dialog->leSegmentNumber, "4");
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        ASSERT_TRUE(ModflowSTRPolylineDialog::edit(*streams, request, nullptr));
        ASSERT_TRUE(driver.handled());
        EXPECT_EQ(buttonOrder, (QStringList{"pbStructure", "pbOK", "pbCancel"}));
    }
    EXPECT_TRUE(request.modified);
    // Only what was typed has changed: slot 0 goes from 10.2 to 11.5 and the segment from 3 to 4,
    // while slot 1 and the inflow keep their values.
    EXPECT_EQ(request.values.at(0), 11.5);
    EXPECT_EQ(request.values.at(1), 0.5);
    EXPECT_EQ(request.properties, (QList<double>{4, 12}));

    // A copy of the accepted state, since edit receives the request itself and could alter it.
    const ZModflowSTRPackage::VertexEditRequest accepted = request;
    ModalDriver<ModflowSTRPolylineDialog> driver([](ModflowSTRPolylineDialog* dialog) {
        typeInto(dialog->leStreamStage, "99");
        QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
    });
    // Cancel is reported as false, and the request must still hold 11.5 and not the 99 typed
    // before the click.
    EXPECT_FALSE(ModflowSTRPolylineDialog::edit(*streams, request, nullptr));
    ASSERT_TRUE(driver.handled());
    EXPECT_EQ(request.values, accepted.values);
    EXPECT_EQ(request.properties, accepted.properties);
}

}  // namespace
