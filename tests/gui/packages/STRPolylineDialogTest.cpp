// The stream polyline vertex dialog (offscreen): the values it shows, its checks, and which
// changes count as modifications.
#include "packages/ModflowSTRPolylineDialog.h"
#include "packages/ZModflowSTRPackage.h"

#include "app/GAppData.h"
#include "values/ModflowCell.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/PackageRowProject.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QList<double> kVertex{10.2, 0.5, 9.8, 8.8, 2, 0.001, 0.035, 4};

class STRPolylineDialogTest : public ::testing::Test
{
protected:
    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    ZModflowSTRPackage* streams = new ZModflowSTRPackage(&model, nullptr);  // owned by the model
};

TEST_F(STRPolylineDialogTest, ShowsThePolylineAndVertexValues)
{
    ModflowSTRPolylineDialog dialog(&model, {ModflowCell::NoValue, 2.5}, 1, 1, {3.7, 12.5});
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
    EXPECT_EQ(dialog.m_Concentrations, (QList<double>{0, 2.5})) << "unset concentrations become 0";
    EXPECT_EQ(dialog.pbConc->text(), "Edit...");

    QList<double> tiny = kVertex;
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
    const QList<Case> cases{
        {"0", "1", "2", false, "Segment Number must be >= 1."},
        {"1.5", "1", "2", false, "Segment Number must be >= 1."},
        {"25000", "-1", "", false, ""},
        {"2", "-1.0", "2", false, "Inflow to Segment must be >= 0 or equal to -1."},
        {"2", "1", "0", true, "Stream Width must be > 0."},
    };
    for (const Case& c : cases) {
        ModflowSTRPolylineDialog dialog(&model, {}, c.calculated ? 1 : 0, 0, {1, 0});
        QList<double> values = kVertex;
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
    ModflowSTRPolylineDialog dialog(&model, {1.0}, 0, 0, {3, 12});
    dialog.SetVertexValues(kVertex);
    EXPECT_FALSE(dialog.IsModified());
    typeInto(dialog.leInflowToSegment, "12.0");
    dialog.m_Concentrations = {5.0};
    EXPECT_FALSE(dialog.IsModified()) << "the same number in another text, and concentrations, are no change";
    dialog.sbParameterNumber->setValue(5);
    EXPECT_TRUE(dialog.IsModified());
}

}  // namespace
