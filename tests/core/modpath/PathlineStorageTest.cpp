/*
 * Checks how an instance's particle and pathline sets are kept as numbered chunk rows in the
 * project database. Most cases save a set, count the rows under its name prefix, then load it
 * again. A save replaces all former rows of that set and instance, and it either succeeds whole or
 * changes nothing. Some cases write rows directly or add a database trigger to create states that
 * an ordinary save would not leave.
 */
#include "PathlineTestModel.h"

#include "core/values/ValueTypeStreams.h"
#include "core/model/ModelDataStore.h"

namespace {

class PathlineStorageTest : public PathlineTestModel
{
protected:
    void SetUp() override { makeModel(3, 2, 1, 1); }

    // Each particle is keyed by the id it received on construction, so map order follows the ids
    // and not the numbers 1 to count.
    static QMap<QString, Particle> particles(int count)
    {
        QMap<QString, Particle> map;
        for (int i = 0; i < count; ++i) {
            Particle p;
            p.particleID = i + 1;
            map.insert(p.m_id, p);
        }
        return map;
    }

    // A row's name is this prefix followed by the chunk number, counted from 0. The trailing
    // underscore ends the id, so an id that merely begins with another one does not match.
    QString prefix(const QString& set, const QString& id) const { return set + "_bin_" + id + "_"; }

    int rows(const QString& set, const QString& id) const
    {
        return ModelDataStore::countModelDataByPrefix(model->m_id, kTable, prefix(set, id));
    }

    // The number of records in a stored chunk; -1 without the row.
    int chunkSize(const QString& set, int chunk) const
    {
        QByteArray bytes;
        if (!ModelDataStore::readByteArrayGlobal(model->m_id, kTable, prefix(set, instance->m_id) + QString::number(chunk), bytes))
            return -1;
        // A streamed list starts with its record count, so reading the first 32 bits is enough and
        // no particles need decoding.
        XDataStream stream(bytes);
        quint32 count = 0;
        stream >> count;
        return int(count);
    }
};


TEST_F(PathlineStorageTest, LargeSetsGoInChunksThatShrinkAgain)
{
    // 45000 records at 20000 a chunk make two full chunks and a last one of 5000.
    const QMap<QString, Particle> many = particles(45000);
    ASSERT_TRUE(instance->SaveParticleMap("Particles", many));
    EXPECT_EQ(rows("Particles", instance->m_id), 3);
    EXPECT_EQ(chunkSize("Particles", 0), 20000);
    EXPECT_EQ(chunkSize("Particles", 1), 20000);
    EXPECT_EQ(chunkSize("Particles", 2), 5000);

    QMap<QString, Particle> loaded;
    ASSERT_TRUE(instance->LoadParticleMap("Particles", loaded));
    EXPECT_EQ(loaded, many);

    // Saving 10 records needs only chunk 0. Chunks 1 and 2 of the earlier save must go, or stale
    // particles would remain stored beside the new ones.
    ASSERT_TRUE(instance->SaveParticleMap("Particles", particles(10)));
    EXPECT_EQ(rows("Particles", instance->m_id), 1);
    EXPECT_EQ(chunkSize("Particles", 0), 10);
    EXPECT_EQ(chunkSize("Particles", 1), -1);
}

TEST_F(PathlineStorageTest, EmptySetLeavesNoRowsAndLoadsNothing)
{
    // Four particles are stored first so that saving the empty set has a row to delete.
    ASSERT_TRUE(instance->SaveParticleMap("EndPoints", particles(4)));
    ASSERT_TRUE(instance->SaveParticleMap("EndPoints", {}));
    EXPECT_EQ(rows("EndPoints", instance->m_id), 0);
    QMap<QString, Particle> kept = particles(2);
    const QMap<QString, Particle> before = kept;
    EXPECT_FALSE(instance->LoadParticleMap("EndPoints", kept));
    EXPECT_EQ(kept, before);
}

TEST_F(PathlineStorageTest, IdsDifferingByAnUnderscoreKeepTheirOwnRows)
{
    // In an SQL LIKE pattern an underscore matches any single character, so an unescaped AB_CD
    // would also match ABXCD. The other instance saves first, so that both saves of this one, each
    // deleting old rows, would hit its row if the match were too wide.
    instance->m_id = "AB_CD";
    ZModflowPathline other(model.get(), nullptr);
    other.m_id = "ABXCD";
    ASSERT_TRUE(other.SaveParticleMap("Particles", particles(3)));
    ASSERT_TRUE(instance->SaveParticleMap("Particles", particles(2)));
    ASSERT_TRUE(instance->SaveParticleMap("Particles", {}));
    EXPECT_EQ(rows("Particles", "ABXCD"), 1);
    EXPECT_EQ(rows("Particles", "AB_CD"), 0);
    QMap<QString, Particle> loaded;
    EXPECT_FALSE(instance->LoadParticleMap("Particles", loaded));
    ASSERT_TRUE(other.LoadParticleMap("Particles", loaded));
    EXPECT_EQ(loaded.size(), 3);
}

TEST_F(PathlineStorageTest, MissingChunkIsSkipped)
{
    const QMap<QString, Particle> first = particles(2);
    QByteArray bytes;
    {
        XDataStream stream(&bytes, QIODevice::WriteOnly);
        // A chunk holds a plain list of particles without map keys; loading rebuilds each key from
        // the particle's own id.
        stream << first.values();
    }
    QByteArray third;
    {
        XDataStream stream(&third, QIODevice::WriteOnly);
        stream << particles(5).values();
    }
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, kTable, prefix("Particles", instance->m_id) + "0", bytes));
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, kTable, prefix("Particles", instance->m_id) + "2", third));
    QMap<QString, Particle> loaded;
    // Rows 0 and 2 exist but 1 does not. The load still succeeds, with just the two particles of
    // chunk 0; the five in chunk 2 are not picked up.
    ASSERT_TRUE(instance->LoadParticleMap("Particles", loaded));
    EXPECT_EQ(loaded, first);
}

TEST_F(PathlineStorageTest, TimeMarksGetNewKeysAndPathlinesTheirFirstVertexKey)
{
    QMap<QString, Particle> marks = particles(3);
    ASSERT_TRUE(instance->SaveParticleMap("TimeMarks", marks));
    QMap<QString, Particle> loaded;
    ASSERT_TRUE(instance->LoadParticleMap("TimeMarks", loaded));
    ASSERT_EQ(loaded.size(), 3);
    for (const QString& key : loaded.keys())
        EXPECT_FALSE(marks.contains(key));
    QList<Particle> loadedValues = loaded.values();
    QList<Particle> markValues = marks.values();
    // The new keys put the loaded marks in a different map order, so both lists are sorted by
    // particle number before they are compared.
    const auto byId = [](const Particle& a, const Particle& b) { return a.particleID < b.particleID; };
    std::sort(loadedValues.begin(), loadedValues.end(), byId);
    std::sort(markValues.begin(), markValues.end(), byId);
    EXPECT_EQ(loadedValues, markValues);

    Pathline path;
    path.vertices = particles(2).values();
    QMap<QString, Pathline> paths;
    // The key used for saving is not kept: after loading, the pathline is found under the id of
    // its first vertex.
    paths.insert("stored under another key", path);
    ASSERT_TRUE(instance->SavePathlines(paths));
    ASSERT_TRUE(instance->LoadPathlines());
    ASSERT_EQ(instance->Pathlines.size(), 1);
    EXPECT_EQ(instance->Pathlines.firstKey(), path.vertices.first().m_id);
    EXPECT_EQ(instance->Pathlines.first(), path);
}

TEST_F(PathlineStorageTest, FailedSaveKeepsTheOldRows)
{
    ASSERT_TRUE(instance->SaveParticleMap("Particles", particles(4)));
    // A trigger refuses the second chunk row: the deletion and the first chunk are undone.
    {
        ZDatabase db(projectPath);
        // The escaped underscore makes the trigger match names that really end in _1. Saving 25000
        // particles therefore inserts chunk 0 with 20000 and fails on chunk 1 with the other 5000.
        ASSERT_TRUE(db.execute("CREATE TRIGGER refuse_chunk BEFORE INSERT ON ModelData WHEN NEW.Name LIKE '%\\_1' ESCAPE '\\' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    }
    EXPECT_FALSE(instance->SaveParticleMap("Particles", particles(25000)));
    EXPECT_EQ(rows("Particles", instance->m_id), 1);
    // A count of 4 rather than 20000 proves that the first new chunk was rolled back and the
    // deleted row restored.
    EXPECT_EQ(chunkSize("Particles", 0), 4);
}

}  // namespace
