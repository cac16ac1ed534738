// The GSFLOW simulation settings and output control: their stored documents, the station-name
// migration of old documents, the module names and the output-variable catalogue.
#include "core/gsflow/GsflowTestModel.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelTime.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelParts.h"
#include "core/model/ZFDModel.h"

#include "core/values/Base64ValueCodec.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/observations/ZObservation.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A stored settings document holding the given attributes (name -> base64 value).
QByteArray settingsDocument(const QList<QPair<QString, QString>>& attributes)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument();
    w.writeStartElement("ObjectData");
    w.writeStartElement("Details");
    for (const auto& a : attributes)
        w.writeAttribute(a.first, a.second);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

// Descends one start element per call, ObjectData and then Details, and returns the attributes in
// document order. It skips no element, so Details has to be the first child: one before it would
// end the loop at its own end tag and the result would be empty.
QXmlStreamAttributes storedDetails(const QByteArray& bytes)
{
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("Details"))
            return r.attributes();
    }
    return {};
}

// A 2 x 2 model with two gauges whose ids (p1, p2) differ from their names (Gauge A, Gauge B), so
// a test can tell a translated station from an untouched one.
class GsflowSettingsTest : public GsflowTestModel
{
protected:
    void SetUp() override
    {
        makeModel(2, 2);
        auto* set = new ZObservation(model.get());
        model->setObservationSet(set);
        for (const auto& idName : {qMakePair(QString("p1"), QString("Gauge A")), qMakePair(QString("p2"), QString("Gauge B"))}) {
            ObservationPoint p;
            p.id = idName.first;
            p.name = idName.second;
            set->points.insert(p.id, p);
        }
    }

    // Writes the row that writeXML fills and readXML reads, in place of the document there before,
    // so one test can go through several stored documents.
    void storeSettings(const QByteArray& document)
    {
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, "ModelData", "MDT_GSFLOW_Settings_BasicSettingsXML", document));
    }
};

TEST_F(GsflowSettingsTest, WrittenDocumentHoldsEveryFieldAtVersionOnePointOne)
{
    GsflowSettings s(model.get(), &model->grid());
    EXPECT_EQ(s.start_time, model->grid().discretization->GetStartDateTime());
    EXPECT_EQ(s.end_time, s.start_time) << "a coupled run takes no day of the steady first period";
    s.cascade_tol = 2.5;
    s.outlet_sta = "p2";
    s.PotetModule = 5;
    ASSERT_TRUE(s.writeXML());
    EXPECT_TRUE(storedRowNames("MDT_GSFLOW_SETTINGS").contains("MDT_GSFLOW_SETTINGS_BASICSETTINGSXML"));
    QByteArray bytes;
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, "ModelData", "MDT_GSFLOW_Settings_BasicSettingsXML", bytes));
    const QXmlStreamAttributes details = storedDetails(bytes);
    // The count and the first and last names pin the layout: a field added to the written document
    // changes the 60, and one appended after periodSet also breaks the check on the last name.
    ASSERT_EQ(details.size(), 60);
    EXPECT_EQ(details.first().name(), QLatin1String("dataVersion"));
    EXPECT_EQ(details.last().name(), QLatin1String("periodSet"));
    EXPECT_EQ(fromBase64Value(details.value("dataVersion").toString(), 0.0), 1.1);
    EXPECT_EQ(fromBase64Value(details.value("m_qsObjectType").toString(), QString()), "MDT_GSFLOW_Settings");

    // A second object on the same model, so the values checked can only have come from the store.
    GsflowSettings back(model.get(), &model->grid());
    ASSERT_TRUE(back.readXML(ZObservation::ofModel(model.get())));
    EXPECT_EQ(back.cascade_tol, 2.5);
    EXPECT_EQ(back.outlet_sta, "p2");
    EXPECT_EQ(back.GetPotetModule(), "potet_pt");
    EXPECT_EQ(back.dataVersion, 1.1);
}

// The PRMS period is the model's transient periods from its start (GSFLOW runs a steady first
// period before its first day) and follows them while the person has not set one; a document
// stored before the period could follow holds the person's period where it is neither the
// model's nor the whole discretization.
TEST_F(GsflowSettingsTest, ThePeriodFollowsTheModelsTransientPeriodsUntilSet)
{
    ZModflowDiscretization& dis = *model->grid().discretization;
    model->timeUnit = 3;
    model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    StressPeriod steady, transient;
    steady.isSteady = true;
    steady.Length = 1;
    transient.isSteady = false;
    transient.Length = 31;
    transient.nTimeSteps = 31;
    // The discretization spans 1 + 31 = 32 days but only 31 of them are transient, which keeps the
    // two candidate ends a day apart.
    dis.periods = {steady, transient};
    ModelTime::updatePeriodTimes(dis.periods, model->m_startDateTime, model->timeUnit);
    const QDateTime start = model->m_startDateTime, end = start.addDays(31);

    GsflowSettings s(model.get(), &model->grid());
    EXPECT_EQ(s.start_time, start);
    EXPECT_EQ(s.end_time, end) << "31 days, not the discretization's 32";
    // The return value tells whether the period moved: false here because the constructor already
    // took the model's, true once the length below drops from 31 to 20 days.
    EXPECT_FALSE(s.followModelPeriod());
    dis.periods[1].Length = 20;
    EXPECT_TRUE(s.followModelPeriod());
    EXPECT_EQ(s.end_time, start.addDays(20));
    s.periodSet = true;
    s.end_time = start.addDays(5);
    // The model goes back to 31 days, yet with periodSet the end stays at day 5. The old documents
    // below also count on this length.
    dis.periods[1].Length = 31;
    EXPECT_FALSE(s.followModelPeriod());
    EXPECT_EQ(s.end_time, start.addDays(5));
    ASSERT_TRUE(s.writeXML());
    GsflowSettings back(model.get(), &model->grid());
    ASSERT_TRUE(back.readXML(nullptr));
    EXPECT_TRUE(back.periodSet);
    EXPECT_EQ(back.end_time, start.addDays(5));

    // Stores a document without a periodSet attribute and returns what readXML concludes from the
    // two dates: false for the 32 days of the whole discretization or the 31 transient days, true
    // for 9 days, which match neither.
    const auto oldDocument = [&](const QDateTime& from, const QDateTime& to) {
        storeSettings(settingsDocument({{"dataVersion", toBase64Value(1.1)}, {"start_time", toBase64Value(from)},
                                        {"end_time", toBase64Value(to)}}));
        GsflowSettings old(model.get(), &model->grid());
        EXPECT_TRUE(old.readXML(nullptr));
        return old.periodSet;
    };
    EXPECT_FALSE(oldDocument(start, dis.GetEndDateTime())) << "a new set-up's period of before";
    EXPECT_FALSE(oldDocument(start, end));
    EXPECT_TRUE(oldDocument(start, start.addDays(9)));

    // PRMS alone runs the whole discretization.
    GsflowSettings alone(model.get(), &model->grid());
    // The mode changes after construction, so the object still holds the coupled run's 31 days;
    // following now moves the end to day 32 and reports true.
    alone.ModelMode = 1;
    EXPECT_TRUE(alone.followModelPeriod());
    EXPECT_EQ(alone.end_time, dis.GetEndDateTime());
}

TEST_F(GsflowSettingsTest, StationNamesOfAnOldDocumentBecomePointIds)
{
    // Version 1.0 (here: no version at all): names that are point names are translated.
    storeSettings(settingsDocument({{"outlet_sta", toBase64Value(QString("Gauge B"))},
                                    {"basin_tsta", toBase64Value(QString("Unknown"))},
                                    {"basin_solsta", toBase64Value(QString("Gauge A"))},
                                    {"rpt_days", toBase64Value(3)}}));
    // Gauge B and Gauge A match point names and become p2 and p1; Unknown matches none and is kept
    // as it is. The version in memory then rises to 1.1, the mark of a document holding ids.
    GsflowSettings old(model.get(), &model->grid());
    ASSERT_TRUE(old.readXML(ZObservation::ofModel(model.get())));
    EXPECT_EQ(old.outlet_sta, "p2");
    EXPECT_EQ(old.basin_solsta, "p1");
    EXPECT_EQ(old.basin_tsta, "Unknown");
    EXPECT_EQ(old.rpt_days, 3);
    EXPECT_EQ(old.mxsziter, 100);  // absent attributes keep their values
    EXPECT_EQ(old.dataVersion, 1.1);

    // Without stations to look the names up in they stay names, and the document stays old.
    GsflowSettings unmatched(model.get(), &model->grid());
    ASSERT_TRUE(unmatched.readXML(nullptr));
    EXPECT_EQ(unmatched.outlet_sta, "Gauge B");
    EXPECT_EQ(unmatched.dataVersion, 1.0);

    // Version 1.1 already holds ids.
    storeSettings(settingsDocument({{"dataVersion", toBase64Value(1.1)}, {"outlet_sta", toBase64Value(QString("Gauge B"))}}));
    // Gauge B is also the name of p2, so it would be translated here if the version were not taken
    // into account.
    GsflowSettings current(model.get(), &model->grid());
    ASSERT_TRUE(current.readXML(ZObservation::ofModel(model.get())));
    EXPECT_EQ(current.outlet_sta, "Gauge B");
}

TEST_F(GsflowSettingsTest, MissingOrDamagedDocumentsAndARefusedStore)
{
    // No document is stored yet: the read fails without a message, unlike that of a damaged one,
    // which reports its error.
    GsflowSettings s(model.get(), &model->grid());
    EXPECT_FALSE(s.readXML(ZObservation::ofModel(model.get())));
    EXPECT_TRUE(messages.isEmpty());
    // Details is complete and the damage comes after it, so rpt_days is already 9 when the parser
    // fails: a false return does not mean the object is unchanged.
    storeSettings("<ObjectData><Details rpt_days=\"" + toBase64Value(9).toLatin1() + "\"/><Broken");
    EXPECT_FALSE(s.readXML(ZObservation::ofModel(model.get())));
    EXPECT_EQ(s.rpt_days, 9);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("GsflowSettings::readXML: "));

    // The trigger stays in the database and blocks inserts and updates alike, so it comes after
    // the last write that has to succeed.
    refuseRowsNamed("MDT_GSFLOW_SETTINGS");
    EXPECT_FALSE(s.writeXML());
}

// A new set-up takes its units from the model's length unit (PRMS: elev_units 0 feet, 1 metres;
// precip_units 0 inches, 1 millimetres; temp_units 0 Fahrenheit, 1 Celsius; runoff_units 0 cfs,
// 1 cms), with the rain-snow threshold of xyz_dist in its temperature unit; a stored set-up keeps
// the units it was stored with.
TEST_F(GsflowSettingsTest, ANewSetUpTakesTheModelsUnitsAndAStoredOneKeepsItsOwn)
{
    // Centimetres count as metric, like metres. The threshold 3.33 is 38 F in Celsius, (38 - 32) x
    // 5 / 9 = 3.333, held as a rounded figure: the exact comparison below would fail on a computed
    // 3.3333.
    const struct {
        const char* unit;
        int lengthUnit;
        int expected;
        double threshold;
    } units[] = {{"foot", 0, 0, 38.0}, {"metre", 1, 1, 3.33}, {"centimetre", 2, 1, 3.33}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        // Set before the constructor runs, since that is where the units are chosen.
        modelObjectOf(model.get())->lengthUnit = u.lengthUnit;
        const GsflowSettings fresh(model.get(), &model->grid());
        EXPECT_EQ(fresh.elev_units, u.expected);
        EXPECT_EQ(fresh.precip_units, u.expected);
        EXPECT_EQ(fresh.temp_units, u.expected);
        EXPECT_EQ(fresh.runoff_units, u.expected);
        EXPECT_EQ(fresh.tmax_allsnow_dist, u.threshold);
    }
    // A metre model defaults to 1 for these units, so the zeros stored here can be told from
    // defaults when they are read back.
    modelObjectOf(model.get())->lengthUnit = 1;
    GsflowSettings stored(model.get(), &model->grid());
    stored.elev_units = 0;
    stored.precip_units = 0;
    stored.temp_units = 0;
    stored.runoff_units = 0;
    ASSERT_TRUE(stored.writeXML());
    GsflowSettings reread(model.get(), &model->grid());
    ASSERT_EQ(reread.elev_units, 1) << "the metre model's default";
    ASSERT_TRUE(reread.readXML(ZObservation::ofModel(model.get())));
    EXPECT_EQ(reread.elev_units, 0);
    EXPECT_EQ(reread.precip_units, 0);
    EXPECT_EQ(reread.temp_units, 0);
    EXPECT_EQ(reread.runoff_units, 0);
}

TEST_F(GsflowSettingsTest, ModuleNamesAndStationOrder)
{
    GsflowSettings s(model.get(), &model->grid());
    EXPECT_EQ(s.GetModelMode(), "GSFLOW");
    s.ModelMode = 1;
    EXPECT_EQ(s.GetModelMode(), "PRMS");
    s.ModelMode = 0;
    EXPECT_EQ(s.GetPotetModule(), "potet_pan");
    EXPECT_EQ(s.GetSolradModule(), "ccsolrad");
    s.SolradModule = 2;
    // No runoff module has the number 5: the name comes back empty rather than falling back to a
    // default.
    s.RunoffModule = 5;
    s.TempModule = 3;
    EXPECT_EQ(s.GetSolradModule(), "climate_hru");
    EXPECT_EQ(s.GetRunoffModule(), "");
    EXPECT_EQ(s.GetTempModule(), "xyz_dist");

    // Sorted by name with upper case before lower, so beta follows Zeta. Equal names stay in the
    // order of their keys (1, then 3), and the None entry is left out.
    const QMap<QString, QString> stations{{"-999999999", "None"}, {"1", "Zeta"}, {"2", "Alpha"}, {"3", "Zeta"}, {"4", "beta"}};
    EXPECT_EQ(GsflowSettings::SortByValue(stations),
              (QList<QPair<QString, QString>>{{"2", "Alpha"}, {"1", "Zeta"}, {"3", "Zeta"}, {"4", "beta"}}));
}

class GsflowOutputControl : public GsflowTestModel
{
protected:
    void SetUp() override { makeModel(2, 2); }

    // Each call overwrites the same file. The QFile closes when it goes out of scope, so the text
    // is written out before the caller hands the path to the reader.
    QString catalogue(const QByteArray& text)
    {
        const QString path = folder.filePath("catalogue.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
};

TEST_F(GsflowOutputControl, CatalogueLines)
{
    GsflowOCSettings oc(model.get());
    // Two entries remain. The first line has three fields and is dropped for its #, the line "two"
    // for having only two fields; a fourth field is ignored, a repeated name replaces the earlier
    // entry (B2, C2 over B, C), and the space in "D " stays part of the key.
    oc.readHRUVariables(catalogue("# comment\tx\ty\nA\tB\tC\r\ntwo\tfields\nD \tE\tF\tignored\nA\tB2\tC2\n\n"));
    ASSERT_EQ(oc.availableHRUVariables.keys(), (QStringList{"A", "D "}));
    EXPECT_EQ(oc.availableHRUVariables.value("A").description, "B2 Unit = C2");
    EXPECT_EQ(oc.availableHRUVariables.value("D ").description, "E Unit = F");
    EXPECT_FALSE(oc.availableHRUVariables.value("A").selected);
    // A catalogue that cannot be opened empties the list instead of leaving the earlier entries.
    oc.readHRUVariables(folder.filePath("missing.txt"));
    EXPECT_TRUE(oc.availableHRUVariables.isEmpty());
}

TEST_F(GsflowOutputControl, StoredChoiceIsMergedWithTheCatalogue)
{
    GsflowOCSettings oc(model.get());
    oc.readHRUVariables(catalogue("A\tB\tC\nold\tgone\tx\n"));
    oc.HRUVariables = oc.availableHRUVariables;
    oc.HRUVariables["A"].selected = true;
    oc.HRUVariables["old"].selected = true;
    oc.nhruOutON_OFF = true;
    oc.prms_warmup = 2;
    ASSERT_TRUE(oc.writeXML());
    QByteArray bytes;
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, "ModelData", "MDT_GSFLOW_OC_Settings_BasicSettingsXML", bytes));
    EXPECT_EQ(fromBase64Value(storedDetails(bytes).value("dataVersion").toString(), 0.0), 1.0);

    GsflowOCSettings back(model.get());
    // The new catalogue decides which names exist, the stored choice only which are selected: A
    // keeps its mark, old is dropped although it was stored as selected, and new starts
    // unselected.
    back.readHRUVariables(catalogue("A\tB\tC\nnew\tN\tU\n"));
    ASSERT_TRUE(back.readXML());
    EXPECT_TRUE(back.nhruOutON_OFF);
    EXPECT_EQ(back.prms_warmup, 2);
    EXPECT_EQ(back.HRUVariables.keys(), (QStringList{"A", "new"}));
    EXPECT_TRUE(back.HRUVariables.value("A").selected);
    EXPECT_FALSE(back.HRUVariables.value("new").selected);
    EXPECT_EQ(back.selectedVariableNames(), QStringList{"A"});

    refuseRowsNamed("MDT_GSFLOW_OC_SETTINGS");
    EXPECT_FALSE(back.writeXML());
}

}  // namespace
