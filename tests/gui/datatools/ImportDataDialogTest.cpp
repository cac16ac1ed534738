/*
 * Drives the import dialog against a small project grid of 2 rows by 3 columns, with scripted
 * answers in place of a person. Tests first open an array or list package for editing, because the
 * dialog takes its choices from that package, then pick a file, set the controls and click OK. The
 * base fixture's recorder supplies the file chooser's answer and collects message texts, so a test
 * clears the messages before it checks them again. Results are read back from the stored arrays,
 * the edited object and the model's exchange settings.
 */
#include "gui/app/GAppData.h"
#include "gui/datatools/DataToolProject.h"

#include "gui/dialogs/ImportDataDialog.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/shell/Startup.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using namespace datatools;

class ImportDataDialogTest : public DataToolProject
{
protected:
    // Picks a file through the file button as a person would.
    void pick(ImportDataDialog& dialog, const QString& fileName)
    {
        // The answer has to be in place before the click, since the click asks for the file at
        // once and the callers check the controls straight after it.
        recorder.fileNames = QStringList{fileName};
        dialog.pbFile->click();
    }
};

// Only the first line varies; the second is the same in each case. Two positive sizes give 0,
// three or four numbers give 2, while five numbers, a zero, a negative size or an empty line are
// refused.
TEST_F(ImportDataDialogTest, TheFirstLineDecidesTheFormat)
{
    editHK(filledWith(6, 1), filledWith(6, 1));
    ImportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    struct Case {
        QByteArray firstLine;
        int code;  // -1: refused
    };
    for (const Case& c : {Case{"#2dmodflowarray -- HK", 1}, Case{"120 80", 0}, Case{"120,80,3", 2},
                          Case{"4 3 2 7", 2}, Case{"ncols 10", 4}, Case{"#CSV,x,y,value", 5}, Case{"DSAA", 3},
                          Case{"120 -80", -1}, Case{"0 0", -1}, Case{"", -1}, Case{"1 2 3 4 5", -1}}) {
        recorder.messages.clear();
        // Format 5 and the text "previous" are put back before each pick, so a refused file shows
        // itself by leaving both untouched rather than by leftovers of the case before.
        dialog.cbFileType->setCurrentIndex(dialog.cbFileType->findData(5));
        dialog.leFile->setText("previous");
        pick(dialog, writeFile("data.txt", c.firstLine + "\n1 2 3\n"));
        if (c.code < 0) {
            EXPECT_EQ(recorder.messages, QStringList({"The format of the selected file is invalid."})) << c.firstLine.data();
            EXPECT_EQ(dialog.leFile->text(), "previous");
            EXPECT_EQ(dialog.cbFileType->currentData().toInt(), 5);
        } else {
            EXPECT_EQ(recorder.messages, QStringList()) << c.firstLine.data();
            EXPECT_EQ(dialog.leFile->text(), path("data.txt"));
            // A format the object does not list (the SURFER grid of a non-uniform grid) is not chosen.
            const int expected = dialog.cbFileType->findData(c.code) >= 0 ? c.code : 5;
            EXPECT_EQ(dialog.cbFileType->currentData().toInt(), expected) << c.firstLine.data();
        }
    }
    // The cell-file headers are checked on the static function alone, with no dialog or package
    // involved.
    EXPECT_EQ(ImportDataDialog::formatOfFirstLine("#CHDCELLS -- cells"), 101);
    EXPECT_EQ(ImportDataDialog::formatOfFirstLine("#ReservoirCells"), 100);
}

// For the wells, entry 0 of the parameter list stands for whole cells and the entries after it for
// single fields. A cell file replaces no single field, so the operation list is locked; the array
// picked last has to unlock it again.
TEST_F(ImportDataDialogTest, CellFilesOfAListPackageChooseTheCellEntry)
{
    editWells();
    ImportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    EXPECT_EQ(dialog.cbManipulation->itemText(9), "Create");
    EXPECT_EQ(dialog.cbManipulation->count(), 10);
    EXPECT_FALSE(dialog.gbStartPosition->isEnabled());
    for (const auto& [line, code] : {std::pair<QByteArray, int>{"#CHDCELLS", 101}, {"#ReservoirCells", 100}}) {
        pick(dialog, writeFile("cells.txt", line + "\n"));
        EXPECT_EQ(dialog.cbFileType->currentData().toInt(), code) << line.data();
        EXPECT_EQ(dialog.cbParameter->currentIndex(), 0);
        EXPECT_FALSE(dialog.cbManipulation->isEnabled());
    }
    // An array goes to the first field, and takes an operation.
    pick(dialog, writeFile("rates.txt", "3 2\n1 0 0\n0 0 0\n"));
    EXPECT_EQ(dialog.cbFileType->currentData().toInt(), 0);
    EXPECT_EQ(dialog.cbParameter->currentIndex(), 1);
    EXPECT_TRUE(dialog.cbManipulation->isEnabled());
}

// Only a.SHP is written, so the pick fails on its companion. The file field stays empty, which
// means the companion is looked for before the name is taken over. The capital extension must
// still be recognised as a shapefile.
TEST_F(ImportDataDialogTest, AShapefileNeedsItsAttributeFile)
{
    editHK(filledWith(6, 1), filledWith(6, 1));
    ImportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    pick(dialog, writeFile("a.SHP", "shape"));
    EXPECT_EQ(recorder.messages.value(0),
              "Could not find the required file 'a.dbf' in '" + QDir(project.folder.path()).absolutePath() + "'");
    EXPECT_TRUE(dialog.leFile->text().isEmpty());
}

// A point in longitude and latitude (with its projection file) carrying two numbers: ID 7 and
// LEVEL 2.
void writeTwoColumnShapefile(const QString& path)
{
    // Drivers have to be registered first; otherwise the lookup by name returns null.
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    ASSERT_NE(driver, nullptr);
    // Zero width, height and bands with an unknown type is how GDAL is asked for a purely vector
    // dataset.
    GDALDataset* dataset = driver->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
    ASSERT_NE(dataset, nullptr);
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    OGRLayer* layer = dataset->CreateLayer("levels", &wgs84, wkbPoint, nullptr);
    OGRFieldDefn id("ID", OFTReal);
    OGRFieldDefn level("LEVEL", OFTReal);
    // Both fields must exist before the feature is made, because the feature takes its columns
    // from the layer's definition and the values are set by name.
    layer->CreateField(&id);
    layer->CreateField(&level);
    OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
    OGRPoint point(8.5, 47.4);
    feature->SetGeometry(&point);
    feature->SetField("ID", 7.0);
    feature->SetField("LEVEL", 2.0);
    EXPECT_EQ(layer->CreateFeature(feature), OGRERR_NONE);
    // CreateFeature writes the feature but does not take it over, so it is destroyed here. The
    // point was copied by SetGeometry and lives on the stack.
    OGRFeature::DestroyFeature(feature);
    // Closing flushes the layer to disk and frees the dataset; the dialog opens the files by path
    // afterwards.
    GDALClose(dataset);
}

// The dialog asks which attribute column to read and hands the choice to the import; a shapefile
// is offered in a geographic project only.
TEST_F(ImportDataDialogTest, AShapefileOfSeveralColumnsImportsTheColumnThePersonPicks)
{
    session.coordinateSystemId = 0;
    ASSERT_TRUE(Startup::loadMapSpatialReference());  // the map's projection the point is projected to
    const QString file = path("levels.shp");
    writeTwoColumnShapefile(file);
    const struct {
        const char* what;
        bool picked;
    } cases[] = {{"Cancel", false}, {"LEVEL picked", true}};
    for (const auto& c : cases) {
        // Each round starts from an array of ones, so the cancelled round can prove that nothing
        // was written.
        editHK(filledWith(6, 1), filledWith(6, 1));
        ImportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
        pick(dialog, file);
        ASSERT_EQ(dialog.cbFileType->currentData().toInt(), 6) << c.what << recorder.messages.join("|").toStdString();
        QStringList offered;
        // The driver must exist before OK is clicked: the click does not return until the column
        // question is answered, so the answer has to come from inside that call.
        ModalDriver<QInputDialog> driver([&](QInputDialog* choice) {
            offered = choice->comboBoxItems();
            if (!c.picked) {
                choice->reject();
                return;
            }
            choice->setTextValue("LEVEL");
            choice->accept();
        });
        dialog.pbOK->click();
        ASSERT_TRUE(driver.handled()) << c.what;
        EXPECT_EQ(offered, (QStringList{"ID", "LEVEL"}));
        EXPECT_EQ(wrapper->shapefileColumn(), c.picked ? "LEVEL" : "") << c.what;
        if (!c.picked) {
            EXPECT_NE(dialog.result(), QDialog::Accepted) << "a cancelled choice imports nothing";
            EXPECT_EQ(stored("MDT_HK", 0), filledWith(6, 1));
        }
    }
}

// Each case breaks one setting and leaves the others valid, so exactly one message is expected.
TEST_F(ImportDataDialogTest, RefusedSettingsKeepTheDialogOpenAndStoreNothing)
{
    editHK(filledWith(6, 1), filledWith(6, 1));
    ImportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    const QString file = writeFile("m.2DMatrix", "3 2\n1 2 3\n4 5 6\n");
    struct Case {
        int startRow, endRow;
        QString radius, file, message;
    };
    for (const Case& c : {Case{2, 1, "10", file, "End Row must be >= Start Row"},
                          Case{1, 2, "-1", file, "Radius must be >= 0"},
                          Case{1, 2, "10", path("none.txt"), "The file '" + path("none.txt") + "' does not exist."}}) {
        recorder.messages.clear();
        dialog.sbStartRow->setValue(c.startRow);
        dialog.sbEndRow->setValue(c.endRow);
        dialog.leRadius->setText(c.radius);
        dialog.leFile->setText(c.file);
        dialog.pbOK->click();
        EXPECT_EQ(recorder.messages, QStringList({c.message}));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // The radius typed in the box (10 or -1) never arrives at the object: the settings are
        // handed over only once the checks have passed.
        EXPECT_EQ(wrapper->radiusOfInfluence, 36.06) << c.message.toStdString();
    }
}

// The file has 6 rows of 3 columns and starts at row -3, so its rows fall on grid rows -3 to 2.
// Rows are counted from 1, hence file rows 1 to 4 land on -3 to 0 and are dropped, and file rows 5
// and 6 fill the grid with 5 6 7 and 8 9 10.
TEST_F(ImportDataDialogTest, AMatrixPlacedAboveTheGridDropsItsFirstRows)
{
    editHK(filledWith(6, 1), filledWith(6, 1));
    ZModflowData::ExchangeSettings exchange = model.exchangeSettings();
    // Starting from -1 makes the 0 found at the end proof that the successful import wrote the
    // format back.
    exchange.importFormat = -1;
    model.setExchangeSettings(exchange);
    ImportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    EXPECT_EQ(dialog.cbManipulation->findText("Create"), -1);
    pick(dialog, writeFile("m.2DMatrix", "#2DMATRIX\n3 6\n1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 6 7\n8 9 10\n"));
    dialog.sbStartRow->setValue(-3);
    dialog.pbOK->click();
    EXPECT_EQ(recorder.messages, QStringList());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("MDT_HK", 0), QList<double>({5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(model.exchangeSettings().importFormat, 0);
    EXPECT_EQ(wrapper->startRow, -3);
}

// The size line "three two" cannot be read, so the failure comes from the import itself, after the
// settings were accepted. That is why the neighbour count stays with the object here, whereas
// refused settings leave it untouched.
TEST_F(ImportDataDialogTest, AFailedImportKeepsTheDialogAndTheLastFormat)
{
    editHK(filledWith(6, 1), filledWith(6, 1));
    ZModflowData::ExchangeSettings exchange = model.exchangeSettings();
    exchange.importFormat = 1;
    model.setExchangeSettings(exchange);
    ImportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    EXPECT_EQ(dialog.cbFileType->currentData().toInt(), 1);
    pick(dialog, writeFile("bad.2DMatrix", "#2DMATRIX\nthree two\n1 2 3\n"));
    dialog.sbNumberofPoints->setValue(12);
    dialog.pbOK->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(model.exchangeSettings().importFormat, 1);
    EXPECT_EQ(wrapper->properties().at(0)->currentValues(), filledWith(6, 1));
    // The settings of the failed run stay with the array.
    EXPECT_EQ(wrapper->numberofNeighbors, 12);
}

}  // namespace

namespace {

using namespace datatools;

class RechargeImportTest : public DataToolProject
{
};

// The array is stored with layer -1 and period 0, since recharge has one array per period and none
// per layer. It must be stored and the period loaded before the dialog opens. Each loaded 2 is
// multiplied by the file's value, so 1 to 6 become 2 to 12.
TEST_F(RechargeImportTest, AnArrayFileMultipliesTheCurrentPeriodsFlux)
{
    editRecharge();
    store("MDT_RCH_RECH", -1, 0, filledWith(6, 2));
    recharge->SetPeriodStatus(0, 1, 1);
    recharge->LoadData(0, -1, -1, true, true);
    ImportDataDialog dialog(nullptr, &model, GAppData::settingsFile());
    EXPECT_FALSE(dialog.gbStartPosition->isEnabled());
    EXPECT_EQ(dialog.cbFileType->findData(2), -1);  // one array per period: no 3-D file
    recorder.fileNames = QStringList{writeFile("flux.2DArray", "#2DMODFLOWARRAY\n3,2\nINTERNAL 1.0 (FREE) 0\n1 2 3\n4 5 6\n")};
    dialog.pbFile->click();
    EXPECT_EQ(dialog.cbFileType->currentData().toInt(), 1);
    EXPECT_TRUE(dialog.cbManipulation->isEnabled());
    dialog.cbManipulation->setCurrentIndex(3);  // Multiply
    dialog.pbOK->click();
    EXPECT_EQ(recorder.messages, QStringList());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(recharge->GetDataMap().value("MDT_RCH_RECH"), QList<double>({2, 4, 6, 8, 10, 12}));
}

}  // namespace
