/*
 * Drives the data export dialog through its widgets and checks the written file, the messages and
 * the settings it leaves in the model. The fixture sets HK as the model's edited object, which is
 * what the dialog offers unless a package is passed to it. Export settings are read from the model
 * when a dialog is made and stored back by OK and by Cancel alike. A test that prepares settings
 * must therefore do so before constructing the dialog.
 */
#include "gui/app/GAppData.h"
#include "gui/datatools/DataToolProject.h"

#include "gui/dialogs/ExportDataDialog.h"
#include "core/packages/rch/ZModflowRCHPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using namespace datatools;

// HK of a 40 x 25 grid of 10 m cells, lower-left corner at the origin.
class ExportDataDialogTest : public DataToolProject
{
protected:
    // 40 by 25 cells of 10 m make 1000 values a layer and an extent of 400 by 250, the numbers the
    // tests expect.
    ExportDataDialogTest() : DataToolProject(40, 25)
    {
        editHK(filledWith(1000, 2.5), filledWith(1000, 3));
        // Cleared after the setup, so that a mark found later comes from the dialog.
        model.m_bChanged = false;
    }
    // Formats are chosen by their code, which is not their place in the list: code 1 is the 2D
    // Modflow Array, at index 2.
    void choose(ExportDataDialog& dialog, int code) { dialog.cbFileType->setCurrentIndex(dialog.cbFileType->findData(code)); }
};

TEST_F(ExportDataDialogTest, WritesTheChosenLayoutAndSaysSo)
{
    ExportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    EXPECT_EQ(dialog.cbParameter->currentText(), "Horizontal Hydraulic Conductivity [L/T]");
    QStringList offered;
    for (int i = 0; i < dialog.cbFileType->count(); ++i)
        offered << dialog.cbFileType->itemText(i);
    EXPECT_EQ(offered, (QStringList{"2D Matrix (*.2DMatrix *.txt)", "2D Weighted Matrix (*.2DMatrix *.txt)",
                                    "2D Modflow Array (*.2DArray *.txt)", "3D Modflow Array (*.3DArray *.txt)",
                                    "SURFER ASCII GRD File (*.grd)", "ASCII Raster (*.asc)",
                                    "Comma-Separaterd Values File (*.csv)"}));
    choose(dialog, 1);
    dialog.leFile->setText(path("hk.2DArray"));
    dialog.pbOK->click();
    EXPECT_EQ(recorder.messages, QStringList({"The data has been exported to the selected file."}));
    // The leading line break requires the grid size to start a line of its own after the first
    // one.
    EXPECT_TRUE(readFile("hk.2DArray").contains("\n40,25 -- NCOL NROW")) << readFile("hk.2DArray").left(120).toStdString();
    EXPECT_EQ(model.exchangeSettings().exportFormat, 1);
}

// A package whose variables the interface names offers them by the interface's words.
TEST_F(ExportDataDialogTest, OffersThePackagesVariablesByTheirWords)
{
    // These two codes appear as m and d in the unit of the recharge flux.
    model.lengthUnit = 1;
    model.timeUnit = 3;
    auto* rch = new ZModflowRCHPackage(model.packageParts(), nullptr);
    // The package passed here takes precedence over HK, which is still the model's edited object.
    ExportDataDialog dialog(nullptr, &model, GAppData::settingsFile(), rch);
    QStringList offered;
    for (int i = 0; i < dialog.cbParameter->count(); ++i)
        offered << dialog.cbParameter->itemText(i);
    EXPECT_EQ(offered, (QStringList{"Recharge Flux (RECH) [m/d]", "Layer Indicator (IRCH) [-]",
                                    "Parameter Number (PEST) [-]"}));
}

TEST_F(ExportDataDialogTest, InterpolationGroupAndExtensionFollowTheFormat)
{
    ExportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    dialog.leFile->setText(path("heads.txt"));
    struct Case {
        int code;
        bool interpolation;
        const char* file;
    };
    // Each case starts from the name the previous one left, so the extension is replaced and not
    // appended: heads.txt becomes heads.asc, then heads.2DMatrix. Of these four formats only the
    // raster interpolates.
    for (const Case& c : {Case{4, true, "heads.asc"}, Case{7, false, "heads.2DMatrix"}, Case{5, false, "heads.csv"},
                          Case{1, false, "heads.2DArray"}}) {
        choose(dialog, c.code);
        EXPECT_EQ(dialog.gpInterpolation->isEnabled(), c.interpolation) << c.code;
        EXPECT_EQ(dialog.leFile->text(), path(c.file)) << c.code;
    }
}

TEST_F(ExportDataDialogTest, AnExtentThatDoesNotIncreaseWritesNothing)
{
    ExportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    for (int code : {1, 4}) {
        // The recorder keeps adding to its list, so without this the second pass would see two
        // messages.
        recorder.messages.clear();
        choose(dialog, code);
        // Set after the format, because choosing a format rewrites the extension.
        dialog.leFile->setText(path("refused.txt"));
        dialog.leXmin->setText("100");
        dialog.leXmax->setText("50");
        dialog.pbOK->click();
        EXPECT_EQ(recorder.messages, QStringList({"XMax must be greater than XMin"})) << code;
        EXPECT_FALSE(QFileInfo::exists(dialog.leFile->text())) << code;
    }
}

TEST_F(ExportDataDialogTest, ResetShowsTheDefaultsAndTheModelExtentButKeepsTheFormat)
{
    ZModflowData::ExchangeSettings exchange = model.exchangeSettings();
    // The values differ from the defaults expected after the reset, so each one shows whether it
    // was really reset.
    exchange.rncols = 7;
    exchange.rnarea = 0;
    exchange.rxmin = 55;
    model.setExchangeSettings(exchange);
    ExportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    EXPECT_EQ(dialog.leXmin->text(), "55");
    EXPECT_EQ(dialog.leXmax->text(), "400");  // never set: the model's extent
    choose(dialog, 4);
    dialog.sbNpoints->setValue(50);
    dialog.pbReset->click();
    EXPECT_EQ(dialog.cbArea->currentIndex(), 2);
    EXPECT_EQ(dialog.sbNcols->value(), 100);
    EXPECT_EQ(dialog.sbNrows->value(), 100);
    EXPECT_EQ(dialog.sbNpoints->value(), 30);
    EXPECT_EQ(dialog.leXmin->text(), "0");
    EXPECT_EQ(dialog.leYmax->text(), "250");
    // The cell size follows from the restored values: 400 / 100 columns = 4.
    EXPECT_EQ(dialog.labelCellsizeX->text(), "4");
    EXPECT_EQ(dialog.cbFileType->currentData().toInt(), 4);
}

TEST_F(ExportDataDialogTest, CancelKeepsTheEditedRasterSettings)
{
    // Lowered here because preparing the project may already have marked the session.
    session.setChanged(false);
    {
        ExportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
        dialog.sbNcols->setValue(64);
        dialog.pbCancel->click();
    }
    EXPECT_EQ(model.exchangeSettings().rncols, 64);
    EXPECT_EQ(model.exchangeSettings().rxmax, 400.0);  // the extent shown was stored too
    EXPECT_TRUE(model.m_bChanged);
    EXPECT_TRUE(session.isChanged());
    // Opened and cancelled with nothing new: nothing is marked.
    model.m_bChanged = false;
    session.setChanged(false);
    {
        // The first dialog has stored both the 64 columns and the extent, so this one shows what
        // the model already holds and has no difference to store.
        ExportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
        dialog.pbCancel->click();
    }
    EXPECT_FALSE(model.m_bChanged);
    EXPECT_FALSE(session.isChanged());
}

}  // namespace
