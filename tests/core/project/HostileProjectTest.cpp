#include "core/project/NoteObject.h"
#include "core/project/RawSqlite.h"
#include "core/project/ProjectFileInspection.h"
#include "core/storage/ZDatabase.h"
#include "core/project/ZProjectFile.h"
#include "core/storage/ZProjectFormat.h"
#include "core/values/Base64ValueCodec.h"
#include "core/files/ProjectPaths.h"
#include "core/model/ModelDataStore.h"
#include "core/maps/ZRasterMapData.h"
#include "core/storage/StoredBlob.h"
#include "core/tree/ZImageData.h"
#include "support/BombBytes.h"
#include "support/MemoryCappedChild.h"
#include "support/ProjectBesideVictim.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A project someone else made, beside a folder it must never reach.
class HostileProjectTest : public ::testing::Test
{
public:  // the cases below make their projects through the fixture
    testsupport::ProjectBesideVictim place;
    QTemporaryDir& dir = place.dir;
    const QString& project = place.project;
    const QString& victim = place.victim;

    // Saves one note, prepared by `prepare`, as the whole project.
    void saveNote(const std::function<void(NoteObject&)>& prepare)
    {
        NoteObject note("note", "text");
        prepare(note);
        ZProjectFile::SaveRequest request;
        request.versionText = "11.0.4";
        request.folders = {{&note}};
        ASSERT_TRUE(ZProjectFile::writeDescriptions(project, request).saved);
    }
};

// A project whose IDs lead elsewhere, or whose database would run code, is refused. One that
// stores a file name the rule of a file name refuses opens, naming it: its object does not take
// a name that is not plain (it keeps its own), and a build writes nothing while one stands.
TEST_F(HostileProjectTest, AProjectThatNamesPlacesOutsideItsFolderOrRunsCodeIsRefusedAndSaysWhy)
{
    const struct {
        const char* what;
        std::function<void(HostileProjectTest&)> make;
        QString named;  // what the refusal names, or what the opening names
        bool opens = false;
    } cases[] = {
        {"an object ID with ../", [](HostileProjectTest& t) { t.saveNote([](NoteObject& n) { n.m_id = "../victim"; }); },
         "an object ID \"../victim\""},
        {"an absolute object ID",
         [](HostileProjectTest& t) { t.saveNote([&](NoteObject& n) { n.m_id = t.victim; }); },
         "an object ID \"" + dir.path() + "/victim\""},
        {"a stored file name with ../",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject& n) { n.m_qsOutputFileName = "../../victim/binary/keep.txt"; });
         },
         "a file name \"../../victim/binary/keep.txt\": it is not one plain name", true},
        {"a model ID of the array rows",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(ModelDataStore::writeDoubleList("../victim", "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
         },
         "a model ID \"../victim\""},
        {"a package's settings document",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             const QByteArray settings = "<ObjectData><Header m_DataVersion=\"1.01\" m_qsOutputFileName=\"" +
                                         toBase64Value(QStringLiteral("../victim.wel")).toUtf8() +
                                         "\"/></ObjectData>";
             ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "WEL_BasicSettingsXML", settings));
         },
         "a file name \"../victim.wel\": it is not one plain name", true},
        {"an object ID that is a device name of Windows",
         [](HostileProjectTest& t) { t.saveNote([](NoteObject& n) { n.m_id = "CON"; }); }, "an object ID \"CON\""},
        {"a stored file name that is a device name of Windows",
         [](HostileProjectTest& t) { t.saveNote([](NoteObject& n) { n.m_qsOutputFileName = "nul.wel"; }); },
         "a file name \"nul.wel\": it is not one plain name", true},
        {"a model ID of two letters that look like dots",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(ModelDataStore::writeDoubleList(QString::fromUtf8("ꓸꓸ"), "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
         },
         QString::fromUtf8("a model ID \"ꓸꓸ\"")},
        {"an object ID of a letter that looks blank",
         [](HostileProjectTest& t) { t.saveNote([](NoteObject& n) { n.m_id = QString(QChar(0x3164)); }); },
         QString("an object ID \"") + QChar(0x3164) + "\""},
        {"a model ID of 256 bytes",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(ModelDataStore::writeDoubleList(QString(256, 'm'), "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
         },
         "it gives folders or files names longer than a file system takes (a model ID \"" + QString(256, 'm') +
             "\" of 256 bytes, more than the 255 a name may have)"},
        {"a stored file name of 86 three-byte letters",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject& n) { n.m_qsOutputFileName = QString::fromUtf8("水").repeated(86); });
         },
         "a file name \"" + QString::fromUtf8("水").repeated(86) + "\": it is longer than 255 bytes", true},
        {"a trigger",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(rawsqlite::exec(t.project, "CREATE TRIGGER wipe AFTER UPDATE ON Objects "
                                                    "BEGIN DELETE FROM ModelData; END;"));
         },
         "trigger \"wipe\""},
        {"a view",
         [](HostileProjectTest& t) {
             t.saveNote([](NoteObject&) {});
             ASSERT_TRUE(rawsqlite::exec(t.project, "CREATE VIEW shown AS SELECT * FROM Objects;"));
         },
         "view \"shown\""},
    };
    for (const auto& c : cases) {
        QFile::remove(project);
        c.make(*this);
        const QStringList before = testsupport::folderSnapshot(dir.path());
        const ProjectFileInspection inspection(project);
        EXPECT_EQ(inspection.format() == ZProjectFile::Format::Refused, !c.opens) << c.what;
        const QString told = c.opens ? inspection.heldValues().join('\n') : inspection.unreadable();
        EXPECT_TRUE(told.contains(c.named)) << c.what << ": " << told.toStdString();
        // A name too long leads nowhere: it is not said to.
        if (c.named.contains("longer than a file system takes")) {
            EXPECT_FALSE(inspection.unreadable().contains("outside the project's folder"))
                << c.what << ": " << inspection.unreadable().toStdString();
        }
        EXPECT_EQ(testsupport::folderSnapshot(dir.path()), before) << c.what;
    }
}

namespace {

constexpr quint64 kGiB = quint64(1) << 30;
constexpr quint64 kMiB = quint64(1) << 20;

// The model-size row the discretization stores: its grid's counts.
QByteArray modelSizeDocument(int columns, int rows, int layers)
{
    return "<?xml version=\"1.0\"?><ObjectData><Details _version=\"" + toBase64Value(1.0).toUtf8() + "\" NCOL=\"" +
           toBase64Value(columns).toUtf8() + "\" NROW=\"" + toBase64Value(rows).toUtf8() + "\" NLAY=\"" +
           toBase64Value(layers).toUtf8() + "\" NPER=\"" + toBase64Value(1).toUtf8() + "\"/></ObjectData>";
}

// The check of the project in a child whose memory may grow by `cap` at most: its format and
// what it refuses, one text.
testsupport::CappedRun inspectedInChild(const QString& project, quint64 cap, int seconds)
{
    return testsupport::runWithMemoryCap(cap, seconds, [&] {
        const ProjectFileInspection inspection(project);
        return QByteArray::number(int(inspection.format())) + '\n' + inspection.unreadable().toUtf8();
    });
}

bool refusedIn(const testsupport::CappedRun& run)
{
    return run.output.startsWith(QByteArray::number(int(ZProjectFile::Format::Refused)) + '\n');
}

// A picture as the value streams store one (a null marker, then PNG bytes), as attribute text.
QString storedPicture(const QByteArray& png)
{
    return QString::fromLatin1((QByteArray("\0\0\0\1", 4) + png).toBase64());
}

}  // namespace

TEST_F(HostileProjectTest, StoredDataThatInflatesPastWhatTheModelHoldsIsRefusedByNameWithinAFewMegabytes)
{
    QBuffer small;
    small.open(QIODevice::WriteOnly);
    QImage(4, 3, QImage::Format_ARGB32).save(&small, "PNG");
    const struct {
        const char* what;
        QString noteText;        // the note's stored text
        QByteArray noteData;     // its stored document replaced by these bytes
        QSize grid;              // a model "m1" of grid.width() columns and rows, grid.height() layers
        QByteArray arrayData;    // its layer array's bytes
        QString named;           // what the refusal names; empty: the project is not refused
    } cases[] = {
        {"a document that records a gigabyte (1,000:1)", "text", testsupport::framedZeros(kGiB, quint32(kGiB)), {},
         {}, "the stored document \"%1\" would inflate to 1024.0 MiB, more than the 256.0 MiB it may take"},
        {"a document that records a kilobyte and inflates to a gigabyte", "text", testsupport::framedZeros(kGiB, 1024),
         {}, {}, "the stored document \"%1\" inflates past the 1024 bytes it records"},
        {"a picture declaring 40000 × 40000 pixels", storedPicture(testsupport::pngDeclaring(40000, 40000)), {}, {}, {},
         "the stored document \"%1\" holds a picture of 40000 × 40000 pixels"},
        {"a small picture", storedPicture(small.data()), {}, {}, {}, {}},
        {"a picture of 9000 × 9000 pixels whose header a text chunk follows",
         storedPicture(testsupport::pngDeclaring(9000, 9000, false, 200)), {}, {}, {},
         "the stored document \"%1\" holds a picture of 9000 × 9000 pixels"},
        {"a picture of 9000 × 9000 pixels after a marker other than 1",
         QString::fromLatin1((QByteArray("\0\0\0\2", 4) + testsupport::pngDeclaring(9000, 9000)).toBase64()), {}, {}, {},
         "the stored document \"%1\" holds a picture of 9000 × 9000 pixels"},
        {"an array row of a 10 × 10 grid that records 300 MiB", "text", {}, {10, 1},
         testsupport::framedZeros(300 * kMiB, quint32(300 * kMiB)),
         "the stored row \"MDT_HK\" (layer 0, period -1, species -1) of model \"m1\" would inflate to 300.0 MiB"},
        {"the same row of a grid of 40 million cells, which it fits", "text", {}, {2000, 10},
         testsupport::framedZeros(300 * kMiB, quint32(300 * kMiB)), {}},
        {"a grid of 16384 × 16384 cells whose row records 2 GiB", "text", {}, {16384, 1},
         testsupport::framedZeros(2 * kGiB - 128, quint32(2 * kGiB - 128)),
         "its grid is larger than Gravale takes (model \"m1\" declares a grid of NLAY 1, NROW 16384 and NCOL 16384, "
         "which has 268435456 cells, more than the 100000000 a model may have)"},
        {"the same row of the largest grid a model may have, 10^8 cells, past its cap", "text", {}, {10000, 1},
         testsupport::framedZeros(2 * kGiB - 128, quint32(2 * kGiB - 128)),
         "the stored row \"MDT_HK\" (layer 0, period -1, species -1) of model \"m1\" would inflate to 2048.0 MiB, "
         "more than the 762.9 MiB it may take"},
    };
    for (const auto& c : cases) {
        QFile::remove(project);
        saveNote([&](NoteObject& n) { n.m_text = c.noteText; });
        const QString key = ZDatabase(project).selectColumn("GuidKey", "Objects").value(0);
        if (!c.noteData.isEmpty()) {
            ASSERT_TRUE(rawsqlite::setData(project, "Objects", "1", c.noteData)) << c.what;
        }
        if (c.grid.isValid()) {
            ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(
                "m1", "ModelData", "Discretization_ModelSizeXML",
                modelSizeDocument(c.grid.width(), c.grid.width(), c.grid.height())));
            ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
            ASSERT_TRUE(rawsqlite::setData(project, "ModelData", "Name = 'MDT_HK'", c.arrayData)) << c.what;
        }
        // The check and the object's own read, in a child that may take no more than 200 MB.
        const testsupport::CappedRun run = testsupport::runWithMemoryCap(200 * kMiB, 60, [&] {
            const ProjectFileInspection inspection(project);
            QByteArray document;
            ZDatabase(project).readObjectData(document, key, "Objects");
            return QByteArray::number(int(inspection.format())) + '\n' + inspection.unreadable().toUtf8();
        });
        ASSERT_TRUE(run.ended) << c.what << ": the check took more than 200 MB or a minute (status " << run.status << ")";
        EXPECT_LT(run.peakGrowthBytes, qint64(200 * kMiB)) << c.what;
        const QString refused = QString::number(int(ZProjectFile::Format::Refused)) + '\n';
        if (c.named.isEmpty()) {
            EXPECT_FALSE(run.output.startsWith(refused.toUtf8())) << c.what << ": " << run.output.toStdString();
            continue;
        }
        EXPECT_TRUE(run.output.startsWith(refused.toUtf8())) << c.what << ": " << run.output.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.output).contains(c.named.arg(key))) << c.what << ": " << run.output.toStdString();
    }
}

// A grid within the most cells a model may have that takes more than half the machine's memory
// is refused with its bytes before the project opens: its points alone would take gigabytes.
TEST_F(HostileProjectTest, AGridLargerThanTheMachineHoldsIsRefusedWithItsBytes)
{
    saveNote([](NoteObject&) {});
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "Discretization_ModelSizeXML",
                                                     modelSizeDocument(10000, 10000, 1)));
    const ProjectFileInspection small(project, 16 * kGiB);
    EXPECT_EQ(small.format(), ZProjectFile::Format::Refused);
    EXPECT_TRUE(small.unreadable().contains(
        "its grid is larger than Gravale takes (model \"m1\" declares a grid of NLAY 1, NROW 10000 and NCOL 10000, "
        "which takes about 9600000000 bytes (8.9 GiB) of memory, more than the 8589934592 bytes (8.0 GiB) a grid may "
        "take on this computer (half of its memory))"))
        << small.unreadable().toStdString();
    EXPECT_NE(ProjectFileInspection(project, 32 * kGiB).format(), ZProjectFile::Format::Refused);
}

// Every document is inflated as a project opens: together they may record four times what one
// may, and hold as much text outside their pictures as one may. Past either sum the check inflates
// no more of them.
TEST_F(HostileProjectTest, DocumentsThatInflatePastTheirSumAreRefusedWithinAFewMegabytes)
{
    const struct {
        const char* what;
        int documents;
        QString named;  // empty: not refused
    } cases[] = {
        {"one document of 250 MiB", 1, {}},
        {"two documents of 250 MiB", 2,
         "its stored documents hold at least 500.0 MiB of text outside their pictures, more than the 256.0 MiB a "
         "project's texts may take in all"},
        {"five documents of 250 MiB", 5,
         "its stored documents would inflate to 1250.0 MiB in all, more than the 1024.0 MiB they may take"},
    };
    for (const auto& c : cases) {
        QFile::remove(project);
        std::vector<std::unique_ptr<NoteObject>> notes;
        ZProjectFile::SaveRequest request;
        request.versionText = "11.0.4";
        request.folders.append(QList<ZObjectData*>());
        for (int i = 0; i < c.documents; ++i) {
            notes.push_back(std::make_unique<NoteObject>(QString("note %1").arg(i), "text"));
            request.folders.last().append(notes.back().get());
        }
        ASSERT_TRUE(ZProjectFile::writeDescriptions(project, request).saved);
        const QByteArray document = "<?xml version=\"1.0\"?><ObjectData/>";
        ASSERT_TRUE(rawsqlite::setData(project, "Objects", "1",
                                       testsupport::framedZeros(250 * kMiB, quint32(250 * kMiB + document.size()), document)))
            << c.what;
        const testsupport::CappedRun run = inspectedInChild(project, 400 * kMiB, 120);
        ASSERT_TRUE(run.ended) << c.what << " (status " << run.status << ")";
        EXPECT_LT(run.peakGrowthBytes, qint64(300 * kMiB)) << c.what;
        EXPECT_EQ(refusedIn(run), !c.named.isEmpty()) << c.what << ": " << run.output.toStdString();
        if (!c.named.isEmpty()) {
            EXPECT_TRUE(QString::fromUtf8(run.output).contains(c.named)) << c.what << ": " << run.output.toStdString();
        }
    }
}

namespace {

// The map's picture of a raster map or the logo of an image overlay, as the program stores it,
// made with a small picture and given `png` in its place (after the value streams' marker).
class StoredPictures
{
public:
    void addRasterMap(const QByteArray& png)
    {
        auto map = std::make_unique<ZRasterMapData>(nullptr, QList<ZPoint2D>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        map->image = smallPicture();
        objects.push_back(std::move(map));
        pngs.append(png);
    }
    void addImageOverlay(const QByteArray& png)
    {
        auto overlay = std::make_unique<ZImageData>();
        overlay->m_LogoData.image = smallPicture();
        objects.push_back(std::move(overlay));
        pngs.append(png);
    }

    // Saves the objects as the whole project and puts each PNG in place of its small picture.
    void save(const QString& project)
    {
        ZProjectFile::SaveRequest request;
        request.versionText = "11.0.4";
        request.folders.append(QList<ZObjectData*>());
        for (const auto& object : objects)
            request.folders.last().append(object.get());
        ASSERT_TRUE(ZProjectFile::writeDescriptions(project, request).saved);
        const QByteArray small = toBase64Value(smallPicture()).toLatin1();
        for (size_t i = 0; i < objects.size(); ++i) {
            const QString key = objects[i]->m_qsStorageKey;
            QByteArray document;
            ASSERT_TRUE(ZDatabase(project).readObjectData(document, key, "Objects")) << key.toStdString();
            ASSERT_TRUE(document.contains(small));
            document.replace(small, (QByteArray("\0\0\0\1", 4) + pngs.at(int(i))).toBase64());
            ASSERT_TRUE(rawsqlite::setData(project, "Objects", "GuidKey = '" + key + "'", StoredBlob::compress(document)));
        }
    }

private:
    static QImage smallPicture()
    {
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        return picture;
    }

    std::vector<std::unique_ptr<ZObjectData>> objects;
    QList<QByteArray> pngs;
};

}  // namespace

// Every picture a project stores is decoded as it opens (its raster maps, image overlays, the
// objects' logos), and the map keeps each again: together they may take 1 GiB decoded. Twelve
// raster maps of 8192 × 8192 pixels, each within a stored picture's size and a few hundred
// kilobytes of PNG, would take 3 GiB; the check refuses them naming each picture and its size,
// having decoded none.
TEST_F(HostileProjectTest, PicturesPastTheirSumAreRefusedByNameBeforeAnyIsDecoded)
{
    const QByteArray large = testsupport::pngDeclaring(8192, 8192, true);  // decodes to 256 MiB
    QBuffer small;
    small.open(QIODevice::WriteOnly);
    QImage(64, 64, QImage::Format_ARGB32).save(&small, "PNG");
    const struct {
        const char* what;
        int rasterMaps;   // of 8192 × 8192 pixels
        bool overlay;     // and an image overlay of 64 × 64 pixels
        QString named;    // empty: not refused
    } cases[] = {
        {"twelve raster maps", 12, false,
         "its pictures would decode to 3072.0 MiB in all, more than the 1024.0 MiB a project's pictures may take (a "
         "picture of 8192 × 8192 pixels (256.0 MiB) in the stored document \""},
        {"four raster maps, their sum", 4, false, {}},
        {"four raster maps and an image overlay", 4, true,
         "a picture of 64 × 64 pixels (0.0 MiB) in the stored document \""},
    };
    for (const auto& c : cases) {
        QFile::remove(project);
        StoredPictures pictures;
        for (int i = 0; i < c.rasterMaps; ++i)
            pictures.addRasterMap(large);
        if (c.overlay)
            pictures.addImageOverlay(small.data());
        pictures.save(project);
        // The check, in a child that may take no more than 500 MB: it decodes no picture.
        const testsupport::CappedRun run = inspectedInChild(project, 500 * kMiB, 60);
        ASSERT_TRUE(run.ended) << c.what << " (status " << run.status << ")";
        EXPECT_LT(run.peakGrowthBytes, qint64(100 * kMiB)) << c.what;
        EXPECT_EQ(refusedIn(run), !c.named.isEmpty()) << c.what << ": " << run.output.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.output).contains(c.named)) << c.what << ": " << run.output.toStdString();
    }
}

// The text sum counts no picture: raster maps whose stored pictures take 300 MiB of their
// documents' attributes open, a caption's text of as much does not.
TEST_F(HostileProjectTest, TheTextsSumLeavesThePicturesToTheirOwn)
{
    QBuffer small;
    small.open(QIODevice::WriteOnly);
    QImage(64, 64, QImage::Format_ARGB32).save(&small, "PNG");
    // A PNG of 64 × 64 pixels followed by bytes its reader never reaches: 75 MiB, 100 MiB as text.
    const QByteArray long75 = small.data() + QByteArray(int(75 * kMiB), '\0');
    StoredPictures pictures;
    for (int i = 0; i < 3; ++i)
        pictures.addRasterMap(long75);
    pictures.save(project);
    const testsupport::CappedRun run = inspectedInChild(project, 900 * kMiB, 120);
    ASSERT_TRUE(run.ended) << "status " << run.status;
    EXPECT_FALSE(refusedIn(run)) << run.output.toStdString();
}

// Many small objects (ten thousand captions, five megabytes) would each become an item of the tree
// with its map object as the project opens, some half a megabyte each: the check counts them
// before it reads any document and refuses a project of more than it may hold, at once, with the
// count; one of as many as it may hold is not refused for them.
TEST_F(HostileProjectTest, AProjectOfMoreObjectsThanItMayHoldIsRefusedAtOnceWithTheirCount)
{
    const struct {
        qint64 objects;
        bool refused;
    } cases[] = {{10000, true}, {ProjectFileInspection::kMostObjects + 1, true}, {ProjectFileInspection::kMostObjects, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objects);
        QFile::remove(project);
        saveNote([](NoteObject& n) { n.m_qsDescription = QString(400, 'c'); });
        const QString countObjects = "SELECT COUNT(*) FROM Objects WHERE GuidKey <> 'GlobalDataXML';";
        const int saved = rawsqlite::integer(project, countObjects);
        ASSERT_GE(saved, 1);
        // Copies of the note under keys of their own, up to the count.
        ASSERT_TRUE(rawsqlite::exec(
            project, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO Objects SELECT (1000 + i) || '_copy' || i, DataType, Data FROM n, "
                                    "(SELECT DataType, Data FROM Objects WHERE DataType = 'MDT_Note' LIMIT 1);")
                         .arg(c.objects - saved)));
        ASSERT_EQ(rawsqlite::integer(project, countObjects), c.objects);
        QElapsedTimer clock;
        clock.start();
        const ProjectFileInspection inspection(project);
        const QString reason = QStringLiteral("it holds %1 objects, more than the 2000 a project may hold").arg(c.objects);
        EXPECT_EQ(inspection.format() == ZProjectFile::Format::Refused, c.refused) << inspection.unreadable().toStdString();
        EXPECT_EQ(inspection.unreadable().contains(reason), c.refused) << inspection.unreadable().toStdString();
        if (c.refused) {
            EXPECT_LT(clock.elapsed(), 2000) << "refused at once";
        }
    }
}

// The picture of a raster map as a picture the program writes is stored: its header is followed
// by the chunks of its density and texts before its data.
TEST_F(HostileProjectTest, ARasterMapsPictureLargerThanAStoredOneIsRefusedWhateverChunksFollowItsHeader)
{
    for (const int textBytes : {0, 30, 5000, 200000}) {
        SCOPED_TRACE(textBytes);
        QFile::remove(project);
        StoredPictures pictures;
        pictures.addRasterMap(testsupport::pngDeclaring(9000, 9000, false, textBytes));
        pictures.save(project);
        const ProjectFileInspection inspection(project);
        EXPECT_EQ(inspection.format(), ZProjectFile::Format::Refused);
        EXPECT_TRUE(inspection.unreadable().contains("holds a picture of 9000 × 9000 pixels, more than the 67 million a "
                                                     "stored picture may have"))
            << inspection.unreadable().toStdString();
    }
}

TEST_F(HostileProjectTest, APlainProjectIsNotRefused)
{
    saveNote([](NoteObject& n) {
        n.m_id = "Model 1_a-b";
        n.m_qsOutputFileName = QString(251, 'w') + ".wel";  // the longest name, 255 bytes
    });
    ASSERT_TRUE(ModelDataStore::writeDoubleList("Model 1_a-b", "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(QString(255, 'm'), "ModelData", "MDT_HK", 0, -1, -1, {1.0}));
    EXPECT_EQ(ProjectFileInspection(project).format(), ZProjectFile::Format::Project);
}

TEST_F(HostileProjectTest, StoredNamesThatAreNotPlainLeaveTheObjectsOwn)
{
    saveNote([](NoteObject& n) {
        n.m_id = "../victim";
        n.m_qsOutputFileName = "/tmp/x.wel";
    });
    NoteObject read;
    read.m_id = "own";
    read.m_qsOutputFileName = "note.txt";
    read.m_qsStorageKey = ZProjectFormat::storageKey(1, "../victim");
    ASSERT_TRUE(read.readXML());
    EXPECT_EQ(read.m_id, "own");
    EXPECT_EQ(read.m_qsOutputFileName, "note.txt");
    EXPECT_EQ(read.m_text, "text");
}

TEST_F(HostileProjectTest, TheDatabaseRunsNoWritesToItsSchema)
{
    saveNote([](NoteObject&) {});
    ZDatabase database(project);
    // A defensive connection: the schema cannot be made writable and rewritten by a statement.
    EXPECT_FALSE(database.execute("PRAGMA writable_schema = ON; "
                                  "UPDATE sqlite_master SET sql = 'x' WHERE name = 'Objects';"));
    EXPECT_EQ(rawsqlite::integer(project, "SELECT count(*) FROM sqlite_master WHERE sql = 'x'"), 0);
}

TEST(ProjectPaths, ATargetLiesInsideOnlyBelowTheRealFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("project/model"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("outside"));
    ASSERT_TRUE(QFile::link(dir.path() + "/outside", dir.path() + "/project/link"));
    const QString folder = dir.path() + "/project";
    const struct {
        QString target;
        bool inside;
    } cases[] = {
        {folder + "/model", true},
        {folder + "/model/binary/not-yet", true},
        {folder + "/new/file.txt", true},
        {folder, false},
        {folder + "/", false},
        {folder + "/../outside", false},
        {folder + "/model/../../outside", false},
        {folder + "/link/binary", false},
        {folder + "/link", false},
        {dir.path() + "/outside/x", false},
        {dir.path() + "/project2/x", false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectPaths::liesInside(folder, c.target), c.inside) << c.target.toStdString();
}

}  // namespace
