// The model's GSFLOW data object: made on first use, stored with the project, deleted with the
// model's data, and the migration of older projects' station names.
#include "core/gsflow/GsflowTestModel.h"
#include "core/model/ModelDataStore.h"

#include "core/values/Base64ValueCodec.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/observations/ZObservation.h"

#include <QXmlStreamReader>

namespace {

// The tests look at the stored settings document as well as at the object, because making the
// object also reads, migrates and rewrites that document.
class GsflowDataObject : public GsflowTestModel
{
protected:
    void SetUp() override { makeModel(2, 2); }

    double storedVersion()
    {
        // Reads the database directly instead of through GetGsflowData(), which would itself make
        // the object and write the document.
        QByteArray bytes;
        EXPECT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, "ModelData", "MDT_GSFLOW_BasicSettingsXML", bytes));
        QXmlStreamReader r(bytes);
        // Nothing is skipped, so each call goes one level deeper: Details is found as the first
        // child on the way down, not behind a sibling. Without it the result is 0.0.
        while (r.readNextStartElement())
            if (r.name() == QLatin1String("Details"))
                return fromBase64Value(r.attributes().value("dataVersion").toString(), 0.0);
        return 0.0;
    }
};

TEST_F(GsflowDataObject, MadeOnFirstUseStoredAndDeletedWithTheModelsData)
{
    // Asking hasGsflowData() must not make the object; only GetGsflowData() does.
    EXPECT_FALSE(model->hasGsflowData());
    GsflowData* data = model->GetGsflowData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(model->GetGsflowData(), data);
    ASSERT_NE(data->GetSettings(), nullptr);
    ASSERT_NE(data->GetOCSettings(), nullptr);
    EXPECT_EQ(data->m_qsObjectType, "MDT_GSFLOW");
    EXPECT_EQ(data->hruMonthDimensions, (QStringList{"nhru", "nmonths"}));
    EXPECT_EQ(data->rainMonthDimensions, (QStringList{"nrain", "nmonths"}));
    // Written back at once, migrated to 1.1.
    EXPECT_EQ(storedVersion(), 1.1);

    // The model's project save writes it again.
    {
        // The inner braces end this database object before the model is saved.
        ZDatabase database(projectPath);
        ASSERT_TRUE(database.createObjectTable("tempObjects"));
    }
    model->m_qsStorageKey = "1_" + model->m_id + "_XML";
    // With the stored document deleted first, the version read below can only come from
    // writeXML().
    ModelDataStore::deleteModelData(model->m_id, "ModelData", "MDT_GSFLOW_BasicSettingsXML", -1, -1, -1);
    ASSERT_TRUE(model->writeXML());
    EXPECT_EQ(storedVersion(), 1.1);

    model->RemoveModel();
    EXPECT_FALSE(model->hasGsflowData());
}

TEST_F(GsflowDataObject, OlderProjectsStationNamesBecomePointIds)
{
    auto* set = new ZObservation(model.get());
    model->setObservationSet(set);
    ObservationPoint p;
    p.id = "17";
    p.name = "North";
    set->points.insert(p.id, p);
    // The names must be stored before the first GetGsflowData(), as that call migrates them. North
    // matches a point's name and becomes its id 17; Elsewhere matches none and stays.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", "North"}, {"2", "Elsewhere"}}, "MDT_GSFLOW_hru_psta"));
    // In a table the row key is what gets replaced: North's row becomes 17 and keeps 1.5 and 2.5.
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"North", {1.5, 2.5}}, {"South", {3}}}, "MDT_GSFLOW_psta_mon"));

    model->GetGsflowData();
    GsflowData::ValueList values;
    ASSERT_TRUE(GsflowData::getHRUValuesFromDB(hruOf(*model), values, "MDT_GSFLOW_hru_psta"));
    EXPECT_EQ(values, (GsflowData::ValueList{{"1", "17"}, {"2", "Elsewhere"}}));
    GsflowData::TableRows rows;
    ASSERT_TRUE(GsflowData::getHRUTableFromDB(hruOf(*model), rows, "MDT_GSFLOW_psta_mon"));
    EXPECT_EQ(rows, (GsflowData::TableRows{{"17", {1.5, 2.5}}, {"South", {3}}}));
    EXPECT_EQ(storedVersion(), 1.1);

    // A project at 1.1 is not migrated again.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", "North"}}, "MDT_GSFLOW_hru_psta"));
    // Removing the model's data object forces the next GetGsflowData() to make a new one.
    model->RemoveModel();
    model->setObservationSet(nullptr);
    model->GetGsflowData();
    ASSERT_TRUE(GsflowData::getHRUValuesFromDB(hruOf(*model), values, "MDT_GSFLOW_hru_psta"));
    EXPECT_EQ(values, (GsflowData::ValueList{{"1", "North"}}));
}

TEST_F(GsflowDataObject, ADamagedDocumentIsReportedAndWrittenAgain)
{
    // The text breaks off inside a tag, so the XML reader fails. The object must still be made,
    // with one message, and a readable document stored in place of the damaged one.
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, "ModelData", "MDT_GSFLOW_BasicSettingsXML", "<ObjectData><Det"));
    ASSERT_NE(model->GetGsflowData(), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("GsflowData::readXML: "));
    EXPECT_EQ(storedVersion(), 1.1);
}

}  // namespace
