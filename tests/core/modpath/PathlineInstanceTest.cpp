/*
 * Checks how a pathline instance is built, saved, loaded and cleaned up in the project database
 * and the model folder. Most tests either save an object and load it into a second one with the
 * same identifier, or store a hand-written document under the instance's row name and load that,
 * which also covers document forms the program no longer writes. The settings lie in one XML row,
 * the particle records in separate binary rows whose names start with a prefix holding the
 * identifier. Saving depends on m_bChanged: it has to be set for anything to be stored, and it is
 * cleared only when the save succeeds. The last two tests cover AddParticleSetting alone, without
 * a model.
 */
#include "PathlineTestModel.h"

#include "core/values/Base64ValueCodec.h"
#include "core/modpath/OlderFormText.h"
#include "core/app/Preferences.h"
#include "core/project/ProjectSession.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ModelDataStore.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

class PathlineInstanceTest : public PathlineTestModel
{
protected:
    void SetUp() override { makeModel(4, 3, 2, 3); }

    // Stores a document "ObjectData" holding the given elements as the instance's XML row.
    void storeDocument(const QString& elements)
    {
        // Going past writeXML lets a test load attributes in any combination. A second call
        // replaces the first document, as the row name stays the same. The ASSERT ends only this
        // helper, not the calling test.
        const QString document = QStringLiteral("<?xml version=\"1.0\"?><ObjectData>%1</ObjectData>").arg(elements);
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, kTable, instance->xmlRowName(), document.toUtf8()));
    }

    // Binary records are stored in numbered rows, the prefix followed by "0" and so on, so they
    // are counted by prefix.
    int storedRows(const QString& prefix) const
    {
        return ModelDataStore::countModelDataByPrefix(model->m_id, kTable, prefix);
    }
};

// The values are put in without XML escaping, which suits the Base64 text the tests pass.
QString details(const QList<QPair<QString, QString>>& attributes)
{
    QString text = QStringLiteral("<Details");
    for (const auto& a : attributes)
        text += QStringLiteral(" %1=\"%2\"").arg(a.first, a.second);
    return text + QStringLiteral("/>");
}


TEST_F(PathlineInstanceTest, ConstructionTakesTheModelsTimesAndGrid)
{
    EXPECT_EQ(instance->m_qsObjectType, "MDT_Pathline");
    EXPECT_EQ(instance->m_qsDisplayName, "Modpath Instance");
    EXPECT_EQ(instance->m_id.size(), 5);
    EXPECT_EQ(instance->m_id, instance->m_id.toUpper());
    // The stop time is the simulation length of the model, 3.0, and the interval of the time
    // points is a tenth of it.
    EXPECT_DOUBLE_EQ(instance->stopTime, 3.0);
    EXPECT_DOUBLE_EQ(instance->timePointInterval, 0.3);
    EXPECT_EQ(instance->ncol, 4);
    EXPECT_EQ(instance->nrow, 3);
    EXPECT_EQ(instance->nlay, 2);
    EXPECT_EQ(instance->modelFolder, model->GetModelFolderPath(false));
}

TEST_F(PathlineInstanceTest, NewIdsAvoidTheTakenOnes)
{
    // The first five characters of a draw, in upper case, become the identifier. Two draws give
    // the taken ABCDE and are thrown away, the third gives FGHIJ; the empty list afterwards shows
    // that no draw was skipped.
    QStringList draws{"abcdeXYZ", "abcdeQQQ", "fghij123"};
    const auto draw = [&draws] { return draws.takeFirst(); };
    EXPECT_EQ(ZModflowPathline::newInstanceId({"ABCDE"}, draw), "FGHIJ");
    EXPECT_TRUE(draws.isEmpty());

    ZModflowPathline second(model.get(), nullptr);
    // Without a draw function the built-in source is used, so only the difference from the taken
    // identifier can be checked.
    second.m_id = ZModflowPathline::newInstanceId({instance->m_id});
    EXPECT_NE(second.m_id, instance->m_id);
}

TEST_F(PathlineInstanceTest, UnchangedObjectStoresNothing)
{
    // Nothing to store counts as success, so a true result does not prove that a row exists.
    EXPECT_TRUE(instance->writeXML());
    QByteArray row;
    EXPECT_FALSE(ModelDataStore::readByteArrayGlobal(model->m_id, kTable, instance->xmlRowName(), row));
}

TEST_F(PathlineInstanceTest, SettingsAndSetsSurviveSaveAndLoad)
{
    instance->trackingDirection = 1;
    instance->stopOption = 2;
    instance->stopTime = 2.5;
    instance->RCHFace = 3;
    instance->TimeMarkerColor = QColor(1, 2, 3);
    instance->PathlineOpacity = 42.5f;
    instance->AutoReferenceTime = false;
    instance->ReferenceTime = 1.75;
    // The umlaut checks that text outside ASCII survives the encoding.
    instance->addParticleSetting.tag = QStringLiteral("Bohrung Süd 7");
    instance->addParticleSetting.circleN = 12;
    const Particle start = particleAt(1, 2, 1);
    instance->Particles.insert(start.m_id, start);
    Particle end = particleAt(3, 0, 0);
    // An end point belongs to its starting particle through the identifier, so it takes over the
    // one of start.
    end.m_id = start.m_id;
    instance->EndPoints.insert(start.m_id, end);
    Pathline path;
    path.vertices = {start, particleAt(2, 2, 1)};
    instance->Pathlines.insert(start.m_id, path);
    instance->TimeMarks.insert("k1", particleAt(2, 1, 0));
    // Without the mark writeXML would return true and store nothing, and the load below would find
    // no row.
    instance->m_bChanged = true;
    ASSERT_TRUE(instance->writeXML());
    EXPECT_FALSE(instance->m_bChanged);

    ZModflowPathline loaded(model.get(), nullptr);
    // The row names are built from the identifier, so it has to be taken over before readXML.
    loaded.m_id = instance->m_id;
    ASSERT_TRUE(loaded.readXML());
    EXPECT_EQ(loaded.trackingDirection, 1);
    EXPECT_EQ(loaded.stopOption, 2);
    EXPECT_DOUBLE_EQ(loaded.stopTime, 2.5);
    EXPECT_EQ(loaded.RCHFace, 3);
    EXPECT_EQ(loaded.TimeMarkerColor, QColor(1, 2, 3));
    EXPECT_FLOAT_EQ(loaded.PathlineOpacity, 42.5f);
    EXPECT_FALSE(loaded.AutoReferenceTime);
    EXPECT_DOUBLE_EQ(loaded.ReferenceTime, 1.75);
    EXPECT_EQ(loaded.addParticleSetting, instance->addParticleSetting);
    EXPECT_EQ(loaded.Particles, instance->Particles);
    EXPECT_EQ(loaded.EndPoints, instance->EndPoints);
    EXPECT_EQ(loaded.Pathlines, instance->Pathlines);
    // Time marks are compared by number and content only, not by the key they are held under.
    ASSERT_EQ(loaded.TimeMarks.size(), 1);
    EXPECT_EQ(loaded.TimeMarks.first(), instance->TimeMarks.first());
    // Loading the current form leaves the object unmarked; only the older form sets the mark.
    EXPECT_FALSE(loaded.m_bChanged);
}

TEST_F(PathlineInstanceTest, StopTimeFromTheOlderKeyUnlessTheNewOneIsThere)
{
    storeDocument(details({{"maxTrackingTime", toBase64Value(500.0)}}));
    ASSERT_TRUE(instance->readXML());
    EXPECT_DOUBLE_EQ(instance->stopTime, 500.0);

    // With both keys present stopTime wins: 80 and not 500.
    storeDocument(details({{"maxTrackingTime", toBase64Value(500.0)}, {"stopTime", toBase64Value(80.0)}}));
    ASSERT_TRUE(instance->readXML());
    EXPECT_DOUBLE_EQ(instance->stopTime, 80.0);
}

TEST_F(PathlineInstanceTest, MissingReferenceTimeFollowsTheDirection)
{
    // 77 is neither of the two defaults, so the checks show that loading sets the time even when
    // the attribute is missing: the end of the simulation, 3.0, for backward tracking and 0 for
    // forward.
    instance->ReferenceTime = 77;
    storeDocument(details({{"trackingDirection", toBase64Value(1)}}));
    ASSERT_TRUE(instance->readXML());
    EXPECT_DOUBLE_EQ(instance->ReferenceTime, 3.0);

    storeDocument(details({{"trackingDirection", toBase64Value(0)}}));
    ASSERT_TRUE(instance->readXML());
    EXPECT_DOUBLE_EQ(instance->ReferenceTime, 0.0);

    // A stored time is kept as it is; the direction matters only when there is none.
    storeDocument(details({{"trackingDirection", toBase64Value(1)}, {"ReferenceTime", toBase64Value(1.5)}}));
    ASSERT_TRUE(instance->readXML());
    EXPECT_DOUBLE_EQ(instance->ReferenceTime, 1.5);
}

TEST_F(PathlineInstanceTest, ShouldBuildFlagsAreSetAfterLoading)
{
    // The stored false is overruled: after each load the input files count as due to be built.
    storeDocument(details({{"ShouldBuildNameFile", toBase64Value(false)}}));
    ASSERT_TRUE(instance->readXML());
    EXPECT_TRUE(instance->ShouldBuildNameFile);
}

TEST_F(PathlineInstanceTest, NoRowLoadsNothing)
{
    // A value set beforehand shows that a load without a row leaves the object as it was.
    instance->numberofTimePoints = 9;
    EXPECT_FALSE(instance->readXML());
    EXPECT_EQ(instance->numberofTimePoints, 9);
}

TEST_F(PathlineInstanceTest, MalformedDocumentWarnsAndFails)
{
    // Details is never closed, so the error comes to light only at the end tag that follows. By
    // then its attributes have been taken over, and stopZone keeps its new value although the load
    // fails: a false result does not mean an untouched object.
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, kTable, instance->xmlRowName(),
                                                      "<ObjectData><Details stopZone=\"AAAAAw==\"></ObjectData>"));
    EXPECT_FALSE(instance->readXML());
    EXPECT_EQ(instance->stopZone, 3);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains("ZModflowPathline::readXML: ")) << messages.last().toStdString();
}

TEST_F(PathlineInstanceTest, OlderInlineRecordsLoadAndAreSavedInTheCurrentForm)
{
    // Only the identifier, the cell and the local point are given, so everything else has to come
    // from defaults or be derived.
    const QString particle = QStringLiteral("<Particle m_id=\"%1\" cell=\"%2\" local=\"%3\"/>")
                                 .arg(toBase64Value(QStringLiteral("start1")), cellAttribute(ZCell3D(1, 2, 0)),
                                      toBase64Value(ZPoint3D(0.5, 0.5, 0.5)));
    const QString timeMark = QStringLiteral("<TimeMark m_id=\"%1\"/>").arg(toBase64Value(QStringLiteral("start1")));
    // A pathline without vertices is dropped on loading.
    const QString emptyPath = QStringLiteral("<Pathline nvertice=\"%1\"/>").arg(toBase64Value(0));
    storeDocument(details({}) + particle + timeMark + emptyPath);
    ASSERT_TRUE(instance->readXML());
    // The mark makes the next save write the records in the current form; without it writeXML
    // below would store nothing.
    EXPECT_TRUE(instance->m_bChanged);
    ASSERT_EQ(instance->Particles.size(), 1);
    const Particle& p = instance->Particles.first();
    EXPECT_EQ(p.m_id, "start1");
    EXPECT_EQ(p.tag, "Particle");
    // Derived from the cell and the local point: with cells of 100 by 100, column 1 and local 0.5
    // give 150, and row 2 gives -250, as y runs downwards from the grid's top edge.
    EXPECT_EQ(p.gridcoord, ZPoint2D(150, -250));
    ASSERT_EQ(instance->TimeMarks.size(), 1);
    EXPECT_EQ(instance->TimeMarks.first().tag, "TimeMark");
    // The m_id of a time mark names its particle, and a particle may have several marks, so it
    // cannot serve as the key; a new key is made.
    EXPECT_NE(instance->TimeMarks.firstKey(), "start1");
    EXPECT_TRUE(instance->Pathlines.isEmpty());

    ASSERT_TRUE(instance->writeXML());
    const QString prefix = "Particles_bin_" + instance->m_id + "_";
    EXPECT_EQ(storedRows(prefix), 1);
    QByteArray chunk;
    EXPECT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, kTable, prefix + "0", chunk));
    QByteArray document;
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, kTable, instance->xmlRowName(), document));
    // The search text includes the opening bracket, so the AddParticleSetting element does not
    // match it.
    EXPECT_FALSE(document.contains("<Particle"));
    EXPECT_TRUE(document.contains("<AddParticleSetting"));
}

TEST_F(PathlineInstanceTest, FailedRowKeepsTheObjectMarked)
{
    instance->m_bChanged = true;
    projectPath.clear();  // no project database: nothing can be stored
    EXPECT_FALSE(instance->writeXML());
    // The mark stays, so a later save tries again.
    EXPECT_TRUE(instance->m_bChanged);
}

TEST_F(PathlineInstanceTest, RemovalDeletesTheXmlRowOnly)
{
    const Particle start = particleAt(0, 0, 0);
    instance->Particles.insert(start.m_id, start);
    instance->m_bChanged = true;
    ASSERT_TRUE(instance->writeXML());
    EXPECT_TRUE(instance->removeFromDatabase());
    QByteArray row;
    EXPECT_FALSE(ModelDataStore::readByteArrayGlobal(model->m_id, kTable, instance->xmlRowName(), row));
    // The binary row of the particles is still there after the removal.
    EXPECT_EQ(storedRows("Particles_bin_" + instance->m_id + "_"), 1);
}

TEST_F(PathlineInstanceTest, FilesGoWithAnInstanceOfAModelNeverSaved)
{
    for (bool saved : {true, false}) {
        // The destructor decides by this state: the files of an instance in a saved model stay,
        // those of one never saved are deleted.
        model->setInstanceSaved(saved);
        auto other = std::make_unique<ZModflowPathline>(model.get(), nullptr);
        // The list has to be taken before the object is destroyed, as the names contain its
        // identifier.
        const QStringList files = other->instanceFiles(model->GetModelFolderPath(true));
        ASSERT_EQ(files.size(), 9);
        EXPECT_TRUE(files[0].endsWith("MODPATH-" + other->m_id + "_build_log.txt"));
        // All nine files are really created first; otherwise the check for deletion would pass on
        // files that never existed.
        for (const QString& file : files)
            ASSERT_TRUE(testsupport::writeWholeFile(file, "x"));
        other.reset();
        for (const QString& file : files)
            EXPECT_EQ(QFile::exists(file), saved) << file.toStdString();
    }
}

// Records the states a loaded object gives its tree item.
class RecordingItemLink : public ZItemLink
{
public:
    bool isOn() const override { return on; }
    void setOn(bool value) override { on = value; }
    bool isExpanded() const override { return expanded; }
    void setExpanded(bool value) override { expanded = value; }
    void updateObject(bool) override {}
    QString caption() const override { return {}; }
    void setCaption(const QString&) override {}
    ZObjectData* getData() const override { return nullptr; }
    // Both states start as the opposite of what the test document holds, so each check needs a
    // real call of the setter.
    bool on = true;
    bool expanded = false;
};

TEST_F(PathlineInstanceTest, LoadingRestoresTheItemsStates)
{
    // Declared before the instance that points to it, so that it is destroyed after it.
    RecordingItemLink item;
    ZModflowPathline shown(model.get(), &item);
    shown.m_id = instance->m_id;
    storeDocument(QStringLiteral("<CommonData XItemOn=\"%1\" XItemExpanded=\"%2\"/>")
                      .arg(toBase64Value(false), toBase64Value(true)));
    ASSERT_TRUE(shown.readXML());
    EXPECT_FALSE(item.on);
    EXPECT_TRUE(item.expanded);
}

TEST_F(PathlineInstanceTest, CoordinatesFollowTheCellsOfEveryRecord)
{
    Particle start = particleAt(1, 2, 0, 0.25, 0.75);
    // The wrong x and y have to be replaced, while z has to stay at 3.5: the update works out the
    // horizontal position only.
    start.global = ZPoint3D(-1, -1, 3.5);
    instance->Particles.insert(start.m_id, start);
    instance->EndPoints.insert(start.m_id, start);
    instance->TimeMarks.insert("mark", start);
    Pathline path;
    // The second vertex lies on a cell corner in another column and row, so the extent of the path
    // is not a single point.
    path.vertices = {start, particleAt(3, 0, 1, 1.0, 1.0)};
    instance->Pathlines.insert(start.m_id, path);
    instance->updateGlobalCoordinates();

    const ZPoint2D expected = model->grid().discretization->GetPointInCell(1, 2, 0.25, 0.75);
    for (const Particle& p : {instance->Particles.first(), instance->EndPoints.first(), instance->TimeMarks.first(),
                              instance->Pathlines.first().vertices.first()}) {
        EXPECT_EQ(p.global, ZPoint3D(expected.x, expected.y, 3.5));
    }
    const Pathline& moved = instance->Pathlines.first();
    const ZPoint2D corner = model->grid().discretization->GetPointInCell(3, 0, 1.0, 1.0);
    // The extent is renewed together with the vertices; a Min or Max left over from before would
    // not match the moved points.
    EXPECT_EQ(moved.Min.x, std::min(expected.x, corner.x));
    EXPECT_EQ(moved.Max.y, std::max(expected.y, corner.y));
}

TEST_F(PathlineInstanceTest, FilesAreRegisteredOnlyWhenGeneratedFilesGo)
{
    ProjectSession session;
    Preferences preferences;
    instance->registerFilesForRemoval();  // a model without a session registers nowhere
    model->sessionLink().setSession(&session);
    model->sessionLink().setPreferences(&preferences);
    // The preference is off by default, so having a session is not enough to register the files.
    instance->registerFilesForRemoval();
    EXPECT_TRUE(session.pendingFileDeletions.isEmpty());
    preferences.deleteModelFiles = true;
    instance->registerFilesForRemoval();
    // Registration only puts the paths on the session's list; nothing is deleted here.
    EXPECT_EQ(session.pendingFileDeletions, instance->instanceFiles(model->GetModelFolderPath(false)));
}

TEST(AddParticleSetting, MissingOptimizeDistributionReadsFalseAndOtherFieldsStay)
{
    QXmlStreamReader reader(QStringLiteral("<AddParticleSetting circleN=\"%1\"/>").arg(toBase64Value(5)));
    AddParticleSetting setting;
    ASSERT_TRUE(setting.readXML(reader, true));
    EXPECT_EQ(setting.circleN, 5);
    // The one field that does not keep its constructor value: a new setting has true, but a
    // document without the attribute reads as false. The other fields keep their defaults.
    EXPECT_FALSE(setting.OptimizeDistribution);
    EXPECT_EQ(setting.color, QColor(Qt::blue));
    EXPECT_DOUBLE_EQ(setting.circleRadius, 20.0);
    EXPECT_EQ(setting.rowInterval, 1);
    EXPECT_EQ(setting.columnInterval, 1);
    EXPECT_TRUE(AddParticleSetting().OptimizeDistribution);
}

TEST(AddParticleSetting, EveryFieldRoundTrips)
{
    AddParticleSetting s;
    s.onCellFace = false;
    s.leftRow = 2;
    s.rightLayer = 3;
    s.backColumn = 4;
    s.upperRow = 5;
    s.Row = 6;
    s.column = 7;
    s.circleLayer = 8;
    s.circleRadius = 12.5;
    s.color = QColor(10, 20, 30);
    s.tag = QStringLiteral("Brunnen Ä");
    // True on purpose: as a missing attribute reads as false, only true proves that the value was
    // written.
    s.OptimizeDistribution = true;
    s.rowInterval = 3;
    s.columnInterval = 2;
    QString xml;
    QXmlStreamWriter writer(&xml);
    ASSERT_TRUE(s.writeXML(writer));
    QXmlStreamReader reader(xml);
    AddParticleSetting read;
    read.readXML(reader, true);
    EXPECT_EQ(read, s);
    // The version attribute comes first in the element.
    EXPECT_TRUE(xml.startsWith("<AddParticleSetting m_DataVersion=")) << xml.toStdString();
}

}  // namespace
