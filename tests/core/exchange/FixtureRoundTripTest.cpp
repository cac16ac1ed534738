/*
 * Exports a model's layer bottoms through one array package and imports them into a second one,
 * comparing the result with what was stored. For each fixture folder the test copies the model,
 * reads its name file and imports its discretization, which supplies the grid size for the loops
 * that follow. Both packages belong to the same model, so they share its current layer and its
 * stored arrays, and the key under which each works keeps their data apart.
 */
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/model/ModelParts.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/exchange/ExchangeProject.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The bottom elevations of every layer of every engine fixture, exported in the text layouts and
// imported into a fresh array, come back as they were.
TEST(FixtureRoundTrip, BottomElevationsOfEveryFixtureExportAndImportUnchanged)
{
    const QDir fixtures(testsupport::fixturesDir() + "/mf2005");
    const QStringList models = fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A missing or nearly empty fixtures directory would leave the loop with little or nothing to
    // do and the test would pass, hence the lower bound.
    ASSERT_GE(models.size(), 10);
    for (const QString& name : models) {
        SCOPED_TRACE(name.toStdString());
        ExchangeProject project(1, 1, 1, XEnum::MDT_CellBottom);
        const QString copy = project.path("fixture");
        ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/" + name, copy));
        const QStringList nameFiles = QDir(copy).entryList({"*.nam"});
        ASSERT_EQ(nameFiles.size(), 1);
        project.model->setImportedNameFile(copy + "/" + nameFiles.first());
        ASSERT_TRUE(project.model->ReadNameFile(project.model->importedNameFile(), nullptr));
        QString log;
        QTextStream logStream(&log);
        ASSERT_TRUE(project.dis->ImportFromModflowFile(&logStream)) << log.toStdString();
        project.dis->UpdateGridGeometry();
        const int ncol = project.dis->NCOL, nrow = project.dis->NROW, nlay = project.dis->NLAY;

        ArrayPackage& bottoms = *project.package;
        bottoms.startRow = bottoms.startColumn = 1;
        bottoms.endRow = nrow;
        bottoms.endColumn = ncol;
        ArrayPackage fresh(project.model->packageParts(), XEnum::MDT_HK);
        QList<double> zeros;
        ZModflowUtility::fillDoubleList(zeros, ncol * nrow, 0.0);

        for (int layer = 0; layer < nlay; ++layer) {
            SCOPED_TRACE(layer);
            // The 2D import is given no layer number, yet its values are looked up below under
            // this layer, so the current layer has to be set before the transfers.
            project.model->grid().currentLayer = layer;
            const QList<double> expected = project.stored("MDT_CellBottom", layer);
            ASSERT_EQ(expected.size(), ncol * nrow);
            bottoms.setCurrentValues(expected);
            for (int format : {ArrayExchange::Matrix2D, ArrayExchange::ModflowArray2D, ArrayExchange::PointCsv}) {
                SCOPED_TRACE(format);
                const QString file = project.path(QString("layer%1.%2").arg(layer).arg(format));
                ASSERT_TRUE(bottoms.ExportData(file, format, bottoms.key(), {}));
                // Starting from zeros keeps the values of the format tried before from passing as
                // the result of this one.
                fresh.setCurrentValues(zeros);
                if (format == ArrayExchange::PointCsv) {
                    ASSERT_TRUE(fresh.dataExchange()->ImportData({file, format, 0, 0, 1, 1, nrow, ncol, 4, 1e-6,
                                                                  false, 0.01,
                                                          "all", {}}));
                    // Point values may differ by a small absolute and relative amount: for an
                    // elevation of 100 the tolerance is 1e-9 * 101, about 1e-7. The array layouts
                    // below must match exactly.
                    for (int i = 0; i < expected.size(); ++i)
                        ASSERT_NEAR(fresh.currentValues().at(i), expected.at(i), 1e-9 * (1 + std::fabs(expected.at(i))))
                            << "cell " << i;
                } else {
                    ASSERT_TRUE(
                        fresh.ImportArrayFile(file, format, fresh.key(), 0, 1, 1, nrow, ncol, "all"));
                    EXPECT_EQ(fresh.currentValues(), expected);
                    EXPECT_EQ(project.stored("MDT_HK", layer), expected);
                }
            }
        }

        // All layers at once.
        project.model->grid().currentLayer = 0;
        bottoms.setCurrentValues(project.stored("MDT_CellBottom", 0));
        const QString file = project.path("all.3DArray");
        ASSERT_TRUE(bottoms.ExportData(file, ArrayExchange::ModflowArray3D, bottoms.key(), {}));
        // The loop above has already stored layers under MDT_HK. A new key ensures that what is
        // found for each layer below was stored by this single 3D import.
        fresh.setKey("MDT_Fresh");
        fresh.setCurrentValues(zeros);
        ASSERT_TRUE(
            fresh.ImportArrayFile(file, ArrayExchange::ModflowArray3D, fresh.key(), 0, 1, 1, nrow, ncol, "all"));
        for (int layer = 0; layer < nlay; ++layer)
            EXPECT_EQ(project.stored("MDT_Fresh", layer), project.stored("MDT_CellBottom", layer)) << "layer " << layer;
    }
}

}  // namespace
