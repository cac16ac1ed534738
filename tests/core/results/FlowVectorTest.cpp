#include "BudgetFileWriter.h"
#include "FlowVectorReference.h"

#include "core/model/SmallGridProject.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/RecordXml.h"
#include "core/model/StressPeriod.h"
#include "core/model/ModelDataStore.h"
#include "core/results/FlowVectorShapefile.h"
#include "core/results/ZModflowFlowVector.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <QXmlStreamReader>

#include <ogrsf_frmts.h>

#include <gtest/gtest.h>

namespace {

// The 3 x 2 x 2 grid of 10 m cells of SmallGridProject, one steady period, layers
// 10 m thick (tops 20 and 10), every cell active, heads and face flows written as the engine
// writes them. Faces are given per layer in 2-D index order (column + row x 3).
class FlowVectorTest : public ::testing::Test, protected SmallGridProject
{
protected:
    using LayerValues = QVector<float>;

    FlowVectorTest() : SmallGridProject(2)
    {
        flow_vector_reference::runOneSteadyDay(*model);
        for (int k = 0; k < 2; ++k) {
            store("MDT_IBOUND", k, filled(1.0));
            store("MDT_CellTop", k, filled(20.0 - 10.0 * k));
            store("MDT_CellBottom", k, filled(10.0 - 10.0 * k));
        }
        heads = {LayerValues(kCells, 15.0f), LayerValues(kCells, 15.0f)};
        right = front = lower = {LayerValues(kCells, 0.0f), LayerValues(kCells, 0.0f)};
    }

    static constexpr int kCells = 6;

    static QList<double> filled(double value) { return QVector<double>(kCells, value).toList(); }

    void store(const char* name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", name, layer, -1, -1, values));
    }

    void writeResults()
    {
        BudgetFileWriter budget;
        auto all = [](const QList<LayerValues>& layers) { return layers[0] + layers[1]; };
        budget.full(1, 1, "FLOW RIGHT FACE", 3, 2, 2, all(right));
        budget.full(1, 1, "FLOW FRONT FACE", 3, 2, 2, all(front));
        budget.full(1, 1, "FLOW LOWER FACE", 3, 2, 2, all(lower));
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + model->results().budgetFileName, budget.bytes()));
        BudgetFileWriter head;
        for (int k = 0; k < 2; ++k)
            head.layerRecord(1, 1, 1.0f, "HEAD", 3, 2, k + 1, heads[k]);
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + model->results().headFileName, head.bytes()));
    }

    QDateTime endOfRun() const { return dis->GetEndDateTime(); }

    const FlowVector& vectorAt(const ZModflowFlowVector& v, int column, int row)
    {
        static const FlowVector none;
        const FlowVector* found = v.FlowVectors.find(column + row * 3);
        return found ? *found : none;
    }

    QList<LayerValues> heads, right, front, lower;
};

TEST_F(FlowVectorTest, FlowRatesAreTheMeansOfTheFacesTaken)
{
    // Column 1 of row 1: left face 6 (column 0's right face), right face 2; back face 2 (row 0's
    // front face), front face 4. Column 2 takes its own right face, 0 in a budget file.
    right[0][3] = 6.0f;
    right[0][4] = 2.0f;
    front[0][1] = 2.0f;
    front[0][4] = 4.0f;
    right[0][1] = 8.0f;
    lower[0][4] = -3.0f;
    writeResults();

    ZModflowFlowVector v(model.get(), nullptr);
    v.VectorType = 0;
    v.BuildLayerVectors(endOfRun(), 0, true);
    ASSERT_EQ(v.FlowVectors.size(), kCells);
    const FlowVector& middle = vectorAt(v, 1, 1);
    EXPECT_DOUBLE_EQ(middle.vx, 4.0);
    EXPECT_DOUBLE_EQ(middle.vy, 3.0);
    EXPECT_DOUBLE_EQ(middle.vz, -3.0);  // layer 0: its lower face alone
    EXPECT_DOUBLE_EQ(middle.vm, std::sqrt(16.0 + 9.0 + 9.0));
    EXPECT_EQ(middle.cellIndex2D, 4);
    EXPECT_EQ(middle.cellIndex3D, 4);
    EXPECT_DOUBLE_EQ(middle.x, 15.0);
    EXPECT_DOUBLE_EQ(middle.y, 5.0);
    EXPECT_DOUBLE_EQ(vectorAt(v, 2, 0).vx, 4.0);  // last column: (8 + 0) / 2
    // An unset display length: twice a fifth of the cell diagonal (5.66 m), cut to one digit.
    EXPECT_DOUBLE_EQ(v.VectorSize, 5.0);

    v.BuildLayerVectors(endOfRun(), 1, true);
    EXPECT_DOUBLE_EQ(vectorAt(v, 1, 1).vz, -3.0);  // bottom layer: the upper face alone
    EXPECT_EQ(vectorAt(v, 1, 1).cellIndex3D, 4 + kCells);

    model->lengthUnit = 0;  // the same grid in feet: 1.72 m
    ZModflowFlowVector inFeet(model.get(), nullptr);
    inFeet.BuildLayerVectors(endOfRun(), 0, true);
    EXPECT_DOUBLE_EQ(inFeet.VectorSize, 1.0);

    ZModflowFlowVector section(model.get(), nullptr);
    section.VectorType = 0;
    section.BuildColumnSectionVectors(endOfRun(), 1, 1.0);
    ASSERT_EQ(section.ColumnSectionVectors.size(), 4);
    // Row 1 of the bottom layer: upper face -3 and its own lower face 0.
    const FlowVector& bottom = *section.ColumnSectionVectors.find(1 * 2 + 1);
    EXPECT_DOUBLE_EQ(bottom.vz, -1.5);
    EXPECT_DOUBLE_EQ(bottom.x, 15.0);  // centre of row 1 along the column
    EXPECT_DOUBLE_EQ(bottom.y, 5.0);   // mid-level of the confined part of the cell

    // Locked vectors stay what they are for the column they were made for; another column gets
    // its own, whatever the mode.
    const FlowVectorList columnOne = section.ColumnSectionVectors;
    section.m_currentDateTime = endOfRun();
    section.Sync = ZModflowFlowVector::Locked;
    section.ColumnSectionVectors[0].vx = 99.0;
    section.LoadColumnSectionVectors(1, 1.0);
    EXPECT_EQ(section.ColumnSectionVectors.first().vx, 99.0);
    section.LoadColumnSectionVectors(2, 1.0);
    ASSERT_EQ(section.ColumnSectionVectors.size(), 4);
    EXPECT_EQ(section.ColumnSectionVectors.first().cellIndex3D, 2);
    section.Sync = ZModflowFlowVector::Auto;
    section.LoadColumnSectionVectors(1, 1.0);
    EXPECT_EQ(section.ColumnSectionVectors, columnOne);
}

TEST_F(FlowVectorTest, VelocitiesDivideByFaceAreasAndPorosity)
{
    right[0][3] = 100.0f;  // right face of column 0, row 1: 10 m thick, 10 m wide
    right[0][4] = 100.0f;
    heads[0] = LayerValues(kCells, 15.0f);  // convertible layer: 5 m saturated
    writeResults();

    ZModflowFlowVector darcy(model.get(), nullptr);
    darcy.VectorType = 2;
    darcy.BuildLayerVectors(endOfRun(), 0, true);
    EXPECT_DOUBLE_EQ(vectorAt(darcy, 1, 1).vx, 100.0 / 50.0);

    model->setDefaultPorosity(0.25);
    ZModflowFlowVector pore(model.get(), nullptr);
    pore.VectorType = 4;
    pore.BuildLayerVectors(endOfRun(), 0, true);
    EXPECT_DOUBLE_EQ(vectorAt(pore, 1, 1).vx, 100.0 / 50.0 / 0.25);

    store("MDT_Porosity", 0, filled(0.0));
    pore.BuildLayerVectors(endOfRun(), 0, true);
    ASSERT_EQ(pore.FlowVectors.size(), kCells);  // vectors exist, no face is taken
    EXPECT_DOUBLE_EQ(vectorAt(pore, 1, 1).vm, 0.0);

    // Outside the region of interest cells own no face areas; column 1 still takes the face it
    // shares with column 0 inside the region.
    darcy.ColumnStart = darcy.ColumnEnd = 0;
    darcy.BuildLayerVectors(endOfRun(), 0, true);
    EXPECT_DOUBLE_EQ(vectorAt(darcy, 1, 1).vx, 2.0);
    EXPECT_DOUBLE_EQ(vectorAt(darcy, 2, 1).vx, 0.0);
}

TEST_F(FlowVectorTest, DryAndMarkedCellsGetNoVectorsAndNothingIsBuiltOutsideTheRun)
{
    heads[0][0] = 5.0f;                     // below the bottom (10): dry
    heads[0][1] = float(model->runSettings().HNOFLOW);    // no-flow marker
    writeResults();

    ZModflowFlowVector v(model.get(), nullptr);
    v.VectorType = 0;
    v.BuildLayerVectors(endOfRun(), 0, true);
    EXPECT_EQ(v.FlowVectors.size(), kCells - 2);
    EXPECT_FALSE(v.FlowVectors.contains(0));
    EXPECT_FALSE(v.FlowVectors.contains(1));

    v.VectorType = 4;  // pore velocities keep dry cells of convertible layers
    v.BuildLayerVectors(endOfRun(), 0, true);
    EXPECT_TRUE(v.FlowVectors.contains(0));

    v.BuildLayerVectors(model->m_startDateTime.addSecs(-1), 0, true);
    EXPECT_TRUE(v.FlowVectors.isEmpty());
    v.VectorType = 7;
    v.BuildLayerVectors(endOfRun(), 0, true);
    EXPECT_TRUE(v.FlowVectors.isEmpty());
}

TEST_F(FlowVectorTest, MagnitudeRangeSpansAllLayersAndIsKeptForItsDate)
{
    right[0][0] = 10.0f;
    lower[0][5] = 1.0f;
    writeResults();
    ZModflowFlowVector v(model.get(), nullptr);
    v.VectorType = 0;
    ASSERT_TRUE(v.UpdateMagnitudeRange(endOfRun()));
    EXPECT_DOUBLE_EQ(v.m_vmax, 10.0);  // column 1 of row 0 also sees 10 / 2 = 5
    EXPECT_DOUBLE_EQ(v.m_vmin, 0.0);
    EXPECT_FALSE(v.UpdateMagnitudeRange(endOfRun()));

    // While frames are recorded the range stays as it is, so that every frame keeps one scale;
    // once the recording ends it is taken again.
    ZModflowFlowVector recorded(model.get(), nullptr);
    recorded.VectorType = 0;
    bool recording = true;
    recorded.magnitudeRangeHeld = [&recording] { return recording; };
    EXPECT_FALSE(recorded.UpdateMagnitudeRange(endOfRun()));
    EXPECT_EQ(recorded.m_vmax, -std::numeric_limits<double>::max());
    recording = false;
    ASSERT_TRUE(recorded.UpdateMagnitudeRange(endOfRun()));
    EXPECT_DOUBLE_EQ(recorded.m_vmax, 10.0);

    QFile::remove(model->GetModelFolderPath(false) + model->results().budgetFileName);
    ZModflowFlowVector none(model.get(), nullptr);
    EXPECT_FALSE(none.UpdateMagnitudeRange(endOfRun()));
    EXPECT_EQ(none.m_vmax, -std::numeric_limits<double>::max());
}

// What a display load builds in one pass is what the range and a plan build give apart; grid
// arrays kept between builds follow their stored rows whoever rewrites them.
TEST_F(FlowVectorTest, ALoadEqualsTheRangeAndBuildApartAndKeptGridArraysFollowTheirRows)
{
    right[1][0] = 10.0f;
    front[1][4] = -3.0f;
    lower[0][2] = 2.0f;
    writeResults();
    ZModflowFlowVector apart(model.get(), nullptr);
    apart.VectorType = 0;
    ASSERT_TRUE(apart.UpdateMagnitudeRange(endOfRun()));
    apart.BuildLayerVectors(endOfRun(), 1, false);

    ZModflowFlowVector loaded(model.get(), nullptr);
    loaded.VectorType = 0;
    loaded.layer = 1;
    loaded.m_currentDateTime = endOfRun();
    int builds = 0;
    loaded.onBuilt = [&builds] { ++builds; };
    ASSERT_TRUE(loaded.loadData());
    EXPECT_EQ(builds, 1);
    ASSERT_EQ(loaded.FlowVectors.size(), kCells);
    EXPECT_EQ(loaded.FlowVectors, apart.FlowVectors);
    EXPECT_EQ(loaded.m_vmin, apart.m_vmin);
    EXPECT_EQ(loaded.m_vmax, apart.m_vmax);
    EXPECT_EQ(loaded.lastDateTime, endOfRun());
    EXPECT_EQ(loaded.VectorSize, apart.VectorSize);

    // The layer's IBOUND and bottoms are rewritten after the first build: cell 0 becomes inactive
    // and cell 1 dry (bottom above its head of 15).
    QList<double> ibound = filled(1.0), bottoms = filled(0.0);
    ibound[0] = 0.0;
    bottoms[1] = 16.0;
    store("MDT_IBOUND", 1, ibound);
    store("MDT_CellBottom", 1, bottoms);
    loaded.BuildLayerVectors(endOfRun(), 1, false);
    EXPECT_EQ(loaded.FlowVectors.size(), kCells - 2);
    EXPECT_FALSE(loaded.FlowVectors.contains(0));
    EXPECT_FALSE(loaded.FlowVectors.contains(1));
    // A row that is gone leaves the layer without vectors.
    ASSERT_TRUE(ModelDataStore::deleteModelData(model->m_id, "ModelData", "MDT_IBOUND", 1, -1, -1));
    loaded.BuildLayerVectors(endOfRun(), 1, false);
    EXPECT_TRUE(loaded.FlowVectors.isEmpty());
}

TEST_F(FlowVectorTest, DefaultStridesFollowTheGridSize)
{
    struct Case {
        int columns, rows, layers;
        int columnInterval, rowInterval, layerInterval;
    };
    for (const Case& c : {Case{250, 80, 3, 3, 3, 1}, Case{2000, 10, 1, 10, 10, 1}, Case{1, 150, 1, 1, 2, 1}}) {
        dis->NCOL = c.columns;
        dis->NROW = c.rows;
        dis->NLAY = c.layers;
        ZModflowFlowVector v(model.get(), nullptr);
        EXPECT_EQ(v.ColumnInterval, c.columnInterval) << c.columns;
        EXPECT_EQ(v.RowInterval, c.rowInterval) << c.columns;
        EXPECT_EQ(v.LayerInterval, c.layerInterval) << c.columns;
    }
}

TEST_F(FlowVectorTest, StoredDocumentComesBackAndOlderVectorsAreRewritten)
{
    ZModflowFlowVector v(model.get(), nullptr);
    v.m_id = "fv1";
    v.Sync = ZModflowFlowVector::Locked;
    v.VectorSize = 25.0;
    v.color = Qt::red;
    FlowVector stored;
    stored.vx = 1.5;
    stored.cellIndex2D = 7;
    v.FlowVectors.setStored({stored, FlowVector()}, {{0, 0}, {7, 1}});
    // The document keeps the vectors as a list and the cells as a map to their positions.
    QXmlStreamReader document(v.composeXML());
    while (!document.atEnd() && !(document.readNext() == QXmlStreamReader::StartElement
                                   && document.name() == QLatin1String("Details"))) {
    }
    QList<FlowVector> storedList;
    QMap<int, int> storedIndex;
    RecordXml::read(document.attributes(), "FlowVectors", storedList);
    RecordXml::read(document.attributes(), "IndexMap", storedIndex);
    EXPECT_EQ(storedList, QList<FlowVector>({stored, FlowVector()}));
    EXPECT_EQ(storedIndex, (QMap<int, int>{{0, 0}, {7, 1}}));
    ASSERT_TRUE(v.writeXML());
    EXPECT_FALSE(v.m_bChanged);

    ZModflowFlowVector back(model.get(), nullptr);
    back.m_id = "fv1";
    ASSERT_TRUE(back.readXML());
    EXPECT_EQ(back.Sync, int(ZModflowFlowVector::Locked));
    EXPECT_EQ(back.VectorSize, 25.0);
    EXPECT_EQ(back.color, QColor(Qt::red));
    EXPECT_EQ(back.FlowVectors, v.FlowVectors);
    EXPECT_EQ(back.FlowVectors.indexOf(7), 1);
    EXPECT_FALSE(back.m_bChanged);
    EXPECT_TRUE(back.loadData());  // locked with vectors: nothing is read
    EXPECT_EQ(back.FlowVectors, v.FlowVectors);

    const QByteArray older =
        "<?xml version=\"1.0\"?><ObjectData><Details/>"
        "<FlowVector vx=\"" + toBase64Value(2.5).toLatin1() + "\"/><FlowVector/></ObjectData>";
    ZModflowFlowVector legacy(model.get(), nullptr);
    ASSERT_TRUE(legacy.readDocument(older, nullptr));
    ASSERT_EQ(legacy.FlowVectors.size(), 2);
    EXPECT_EQ(legacy.FlowVectors.at(0).vx, 2.5);
    EXPECT_EQ(legacy.FlowVectors.at(1).cellIndex3D, -1);
    EXPECT_EQ(legacy.FlowVectors.find(0), nullptr);  // no index: no cell finds a vector
    EXPECT_TRUE(legacy.m_bChanged);
    EXPECT_EQ(legacy.VectorSize, -1.0);  // no attribute: the value of construction
}

TEST(FlowVectorListTest, AStoredIndexNamingOtherPositionsFindsThemAndIsStoredAgainAsItWas)
{
    FlowVector first, second;
    first.vx = 1.0;
    second.vx = 2.0;
    const QMap<int, int> index{{2, 1}, {5, 0}, {9, 7}};  // cell 9 names a position not held
    FlowVectorList list;
    list.setStored({first, second}, index);
    ASSERT_NE(list.find(2), nullptr);
    EXPECT_EQ(list.find(2)->vx, 2.0);
    EXPECT_EQ(list.indexOf(5), 0);
    EXPECT_EQ(list.find(9), nullptr);
    EXPECT_EQ(list.find(3), nullptr);
    EXPECT_EQ(list.storedIndex(), index);

    FlowVectorList ownPlaces;
    ownPlaces.setStored({first, second}, {{2, 0}, {5, 1}, {9, 2}});
    EXPECT_NE(ownPlaces, list);
    FlowVectorList again;
    again.setStored(list.storedVectors(), list.storedIndex());
    EXPECT_EQ(again, list);
}

struct ShapefileRecord
{
    QStringList fields;
    QList<QList<QVariant>> rows;  // ID, Layer, Row, Column, V, DataType
};

ShapefileRecord readVectorShapefile(const QString& path)
{
    ShapefileRecord record;
    GDALDataset* source = static_cast<GDALDataset*>(GDALOpenEx(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr,
                                                               nullptr, nullptr));
    if (!source)
        return record;
    OGRLayer* layer = source->GetLayer(0);
    OGRFeatureDefn* definition = layer->GetLayerDefn();
    for (int i = 0; i < definition->GetFieldCount(); ++i)
        record.fields << definition->GetFieldDefn(i)->GetNameRef();
    layer->ResetReading();
    while (OGRFeature* feature = layer->GetNextFeature()) {
        record.rows << QList<QVariant>{feature->GetFieldAsInteger("ID"), feature->GetFieldAsInteger("Layer"),
                                       feature->GetFieldAsInteger("Row"), feature->GetFieldAsInteger("Column"),
                                       feature->GetFieldAsDouble("V"), QString(feature->GetFieldAsString("DataType"))};
        const OGRGeometry* geometry = feature->GetGeometryRef();
        if (!geometry || OGR_GT_Flatten(geometry->getGeometryType()) != wkbMultiLineString
            || geometry->toMultiLineString()->getNumGeometries() != 3)
            record.rows.last() << QStringLiteral("not three strokes");
        OGRFeature::DestroyFeature(feature);
    }
    GDALClose(source);
    return record;
}

TEST_F(FlowVectorTest, ShapefileHoldsTheVectorsOfTheRegionWithinTheThresholds)
{
    right[0][0] = 4.0f;  // (0,0) vx 4, (1,0) vx 2
    front[0][2] = 6.0f;  // (2,0) vy 6, (2,1) vy 3
    writeResults();
    ZModflowFlowVector v(model.get(), nullptr);
    v.VectorType = 1;
    v.BuildLayerVectors(endOfRun(), 0, true);
    ASSERT_EQ(v.FlowVectors.size(), kCells);
    v.vLowerThreshold = 0.0;  // off, as on the map: the still cells are written too
    v.vUpperThreshold = 0.0;
    const QString dir = model->GetModelFolderPath(false);
    ASSERT_TRUE(writeFlowVectorShapefile(v, dir + "all.shp", false));
    ShapefileRecord all = readVectorShapefile(dir + "all.shp");
    EXPECT_EQ(all.fields, (QStringList{"ID", "Layer", "Row", "Column", "VRightFace", "VFrontFace", "VLowerFace", "V",
                                       "DataType"}));
    ASSERT_EQ(all.rows.size(), kCells);
    EXPECT_EQ(all.rows[0], (QList<QVariant>{1, 1, 1, 1, 4.0, QString("Volumetric Flow Rate [L^3/T]")}));
    EXPECT_FALSE(QFile::exists(dir + "all.prj")) << "Cartesian coordinates get no projection file";

    // Thresholds 1..3 and every second column: column 0 (4) is above, column 2 row 0 (6) above,
    // column 2 row 1 (3) stays; column 1 is left out.
    v.vLowerThreshold = 1.0;
    v.vUpperThreshold = 3.0;
    v.ColumnInterval = 2;
    ASSERT_TRUE(writeFlowVectorShapefile(v, dir + "some.shp", true));
    const ShapefileRecord some = readVectorShapefile(dir + "some.shp");
    ASSERT_EQ(some.rows.size(), 1);
    EXPECT_EQ(some.rows[0].mid(1, 4), (QList<QVariant>{1, 2, 3, 3.0}));
    EXPECT_TRUE(QFile::exists(dir + "some.prj"));
}

}  // namespace
