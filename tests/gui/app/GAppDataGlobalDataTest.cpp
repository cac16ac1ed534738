/*
 * Checks how GAppData turns the project-wide settings (camera, map rotation, base maps,
 * preferences, folder states, animation) into one XML document and back. The round trip saves
 * through one GAppData, puts the table it wrote in the place of the objects table and loads
 * through a second one, so a value can only arrive by way of the project file. Other tests hand
 * short or malformed documents straight to the parser and look at the state left behind. The last
 * one pins the written document by its digest.
 */
#include "gui/app/GAppData.h"
#include "core/storage/ZDatabase.h"
#include "gui/canvas/MapView.h"
#include "core/geometry/PlaneRotation.h"
#include "core/values/StoredDocumentDigest.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <vtkCamera.h>
#include <vtkNew.h>

#include <gtest/gtest.h>

namespace {

// Closes every modal box that opens while it lives and remembers its text.
class ModalCloser
{
public:
    ModalCloser()
    {
        // A modal box blocks its caller in an event loop of its own; that loop is what lets this
        // timer fire and close the box from within the blocked call. The connection ends with
        // m_timer, so the captured pointer can't outlive the object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // A widget without a "text" property yields an empty string, which is still added,
                // so the length of the list counts the boxes closed.
                m_texts << modal->property("text").toString();
                modal->close();
            }
        });
        m_timer.start(20);
    }
    QStringList texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

// Creates a project with an empty "tempObjects" table, the one saveGlobalData writes to. The
// database object ends with the function, before a test uses the path.
QString makeProject(const QTemporaryDir& dir)
{
    const QString path = dir.path() + "/site.gvproj";
    ZDatabase database(path);
    EXPECT_TRUE(database.createObjectTable("tempObjects"));
    return path;
}

// Makes the saved rows the ones a load reads. The old table has to go first, because a rename
// can't take a name in use. A failed ASSERT leaves only this helper, not the calling test.
void promoteTempObjects(const QString& path)
{
    ZDatabase database(path);
    ASSERT_TRUE(database.dropTable(ZDatabase::ObjectsTable));
    ASSERT_TRUE(database.renameTable("tempObjects", ZDatabase::ObjectsTable));
}

}  // namespace

TEST(GlobalData, SaveAndLoadRestoresTheViewState)
{
    QTemporaryDir dir;
    const QString path = makeProject(dir);
    vtkNew<vtkCamera> savedCamera;
    savedCamera->SetPosition(1.5, -2.25, 1000);
    savedCamera->SetFocalPoint(1.5, -2.25, 0);
    // This vector has length 1 (0.36 + 0.64), so the camera's normalising leaves 0.6 to be
    // compared after the load.
    savedCamera->SetViewUp(0.6, 0.8, 0);
    savedCamera->SetParallelScale(12345.678);
    {
        GAppData saved;
        saved.session().projectPath = path;
        saved.mapView().attachRendering(savedCamera, nullptr, nullptr, nullptr, nullptr);
        saved.session().activeModelId = "model-key";
        saved.session().coordinateSystemId = 1;
        OSMData map;
        map.name = "Streets";
        map.serverURL = "https://tiles.example/[z]/[x]/[y].png";
        saved.mapView().baseMaps.insert(map.id, map);
        saved.mapView().setRotation(PlaneRotation(12.5, ZPoint2D(100, -50)));
        saved.mapView().rotationToolChecked = true;
        // yScale is left alone on purpose of the check below, which expects it to load as 1.
        saved.mapView().xScale = 1.25f;
        saved.mapView().zScale = 10.0f;
        saved.preferences().maskOpacity = 33.3;
        saved.preferences().polygonColor = QColor(1, 2, 3);
        saved.preferences().backgroundColor = QColor(10, 20, 30);
        saved.preferences().lineUnit = 1;
        // The two patterns differ so that all four pairings of open and on occur; a swap of the
        // lists or a shift by one place would show.
        saved.folderStates.open = {true, false, true, false, true, false, true, false};
        saved.folderStates.on = {false, false, true, true, false, false, true, true};
        saved.mapView().animation.start = QDateTime(QDate(2020, 1, 1), QTime(6, 0));
        saved.mapView().animation.steps = 42;
        saved.mapView().animation.recording = true;
        saved.mapView().locations.utmZone = 33;
        saved.saveGlobalData();
    }
    promoteTempObjects(path);

    // A new camera and a new GAppData start from defaults, so the values checked below come from
    // the file.
    vtkNew<vtkCamera> loadedCamera;
    GAppData loaded;
    loaded.session().projectPath = path;
    // The camera must be attached before the load, which sets the saved view on it.
    loaded.mapView().attachRendering(loadedCamera, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(loaded.loadGlobalData());
    EXPECT_EQ(loaded.session().activeModelId, "model-key");
    EXPECT_EQ(loaded.session().coordinateSystemId, 1);
    ASSERT_EQ(loaded.mapView().baseMaps.size(), 1);
    // The test never sets the map's id, which is its key, so the only entry is reached through
    // first().
    EXPECT_EQ(loaded.mapView().baseMaps.first().name, "Streets");
    const MapView& view = loaded.mapView();
    EXPECT_DOUBLE_EQ(view.rotation().angle(), 12.5);
    EXPECT_EQ(view.rotation().centre(), ZPoint2D(100, -50));
    const ZPoint2D p(300, 400);
    // Angle and centre alone wouldn't show whether the transform was rebuilt from them, so a
    // mapped point is compared too.
    EXPECT_EQ(view.mapToView(p), PlaneRotation(12.5, ZPoint2D(100, -50)).mapToView(p)) << "the view turns as saved";
    EXPECT_TRUE(view.rotationToolChecked);
    EXPECT_EQ(view.xScale, 1.25f);
    EXPECT_EQ(view.yScale, 1.0f);
    EXPECT_EQ(view.zScale, 10.0f);
    EXPECT_DOUBLE_EQ(loaded.preferences().maskOpacity, 33.3);
    EXPECT_EQ(loaded.preferences().polygonColor, QColor(1, 2, 3));
    EXPECT_EQ(loaded.preferences().backgroundColor, QColor(10, 20, 30));
    EXPECT_EQ(loaded.preferences().lineUnit, 1);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(loaded.folderStates.open, (std::array<bool, 8>{true, false, true, false, true, false, true, false}));
    EXPECT_EQ(loaded.folderStates.on, (std::array<bool, 8>{false, false, true, true, false, false, true, true}));
    EXPECT_EQ(view.animation.start, QDateTime(QDate(2020, 1, 1), QTime(6, 0)));
    EXPECT_EQ(view.animation.steps, 42);
    EXPECT_TRUE(view.animation.recording);
    EXPECT_EQ(view.locations.utmZone, 33);
    EXPECT_DOUBLE_EQ(loadedCamera->GetParallelScale(), 12345.678);
    EXPECT_DOUBLE_EQ(loadedCamera->GetPosition()[1], -2.25);
    EXPECT_DOUBLE_EQ(loadedCamera->GetViewUp()[0], 0.6);
}

TEST(GlobalData, SparseAndOddDocuments)
{
    GAppData data;
    data.session().projectPath = "/projects/a/site.gvproj";
    // The map starts turned and the tool checked, so the checks below prove a reset and not just
    // untouched defaults.
    data.mapView().setRotation(PlaneRotation(30, ZPoint2D(5, 5)));
    data.mapView().rotationToolChecked = true;
    data.globalDataVersion.clear();
    // The spy has to be in place before the document is applied, since it records only signals
    // sent after its creation.
    QSignalSpy baseMapsWanted(&data, &GAppData::defaultBaseMapsRequested);
    // The unknown element holds both a child and text, and must be passed over without losing what
    // follows it. The magnification is present but empty, and TOC carries no folder states.
    const QByteArray document =
        "<?xml version=\"1.0\"?><GlobalSettings><ActiveModelID>m1</ActiveModelID><Unknown><a/>text</Unknown>"
        "<DataVersion>7.3</DataVersion><VisualAttributes Magnification=\"\"/><TOC/></GlobalSettings>";
    ASSERT_TRUE(data.applyGlobalDataDocument(document));
    EXPECT_EQ(data.session().activeModelId, "m1");
    // The document's 7.3 is not taken over: the version reads 1.0 after the load, and the document
    // written at the end carries that too.
    EXPECT_EQ(data.globalDataVersion, "1.0");
    EXPECT_FALSE(data.mapView().rotation().isTurned()) << "a document without a rotation leaves the map unturned";
    EXPECT_FALSE(data.mapView().rotationToolChecked);
    EXPECT_EQ(data.mapView().magnification, 1);
    // The folder is derived from the project's path: /projects/a/site.gvproj gives
    // /projects/a/animation.
    EXPECT_EQ(data.mapView().animation.outputFolder, "/projects/a/animation");
    EXPECT_TRUE(data.folderStates.on[3]) << "a missing folder state reads as true";
    // The document lists no base maps, so the default ones are asked for, exactly once.
    EXPECT_EQ(baseMapsWanted.count(), 1);
    EXPECT_TRUE(data.globalDataDocument().contains("<DataVersion>1.0</DataVersion>"));
}

TEST(GlobalData, BrokenDocumentOrNoRow)
{
    QTemporaryDir dir;
    GAppData data;
    data.session().projectPath = makeProject(dir);
    EXPECT_FALSE(data.loadGlobalData()) << "no row";

    // A broken document leaves the map unturned, its transforms and its angle alike.
    data.mapView().setRotation(PlaneRotation(30, ZPoint2D(5, 5)));
    // Must exist before the broken document is applied; the message box would otherwise wait for a
    // user and hang the test.
    ModalCloser closer;
    // The end tag doesn't match its start tag, so the XML is not well-formed and the call reports
    // failure.
    EXPECT_FALSE(data.applyGlobalDataDocument("<GlobalSettings><ActiveModelID>m2</ActiveModel></GlobalSettings>"));
    EXPECT_EQ(closer.texts().size(), 1);
    EXPECT_DOUBLE_EQ(data.mapView().rotation().angle(), 0.0);
    // A point away from the old centre (5, 5) would move if any of the 30 degree turn were left;
    // it has to map to itself.
    EXPECT_EQ(data.mapView().mapToView(ZPoint2D(100, 50)), ZPoint2D(100, 50));
}

// The document keeps the bytes of earlier versions (the digest is that of the document written
// when each attribute was still written by hand), every stored setting away from its default.
TEST(GlobalData, TheDocumentKeepsItsBytes)
{
    vtkNew<vtkCamera> camera;
    camera->SetPosition(3, 4, 500);
    camera->SetFocalPoint(3, 4, 0);
    camera->SetViewUp(0, 1, 0);
    camera->SetViewAngle(20);
    camera->SetParallelScale(750);
    GAppData data;
    data.mapView().attachRendering(camera, nullptr, nullptr, nullptr, nullptr);
    data.session().activeModelId = "model-2";
    data.globalDataVersion = "1.0";
    data.session().coordinateSystemId = 4;
    OSMData map;
    // Set by hand, so the digest doesn't depend on the id a new OSMData starts with.
    map.id = "map-1";
    map.name = "Terrain";
    map.serverURL = "https://tiles.example/[z]/[x]/[y].png";
    data.mapView().baseMaps.insert(map.id, map);
    MapView& view = data.mapView();
    view.xScale = 1.5f;
    view.yScale = 2.5f;
    view.zScale = 20.0f;
    view.magnification = 2;
    data.preferences().scaleVisible = false;
    data.preferences().scaleColor = QColor(1, 1, 1);
    view.rotationToolChecked = true;
    view.setRotation(PlaneRotation(15, ZPoint2D(7, -8)));
    data.preferences().gridCursorOpacity = 10;
    data.preferences().maskOpacity = 20;
    data.preferences().polylineOpacity = 30;
    data.preferences().polygonOpacity = 40;
    data.preferences().autoClearHighlight = false;
    data.preferences().gridCursorColor = QColor(2, 2, 2);
    data.preferences().polylineColor = QColor(3, 3, 3);
    data.preferences().polygonColor = QColor(4, 4, 4);
    data.preferences().backgroundColor = QColor(5, 5, 5);
    data.preferences().popupTextColor = QColor(6, 6, 6);
    data.preferences().popupTextFontSize = 9;
    data.preferences().chartOutputWidth = 1200;
    data.preferences().gsElevationUnit = 0;
    data.preferences().imageSizeLimit = 7;
    data.preferences().lineUnit = 1;
    data.preferences().pathUnit = 2;
    // Here on is the exact opposite of open, so exchanging the two lists changes the bytes.
    data.folderStates.open = {true, false, true, false, true, false, true, false};
    data.folderStates.on = {false, true, false, true, false, true, false, true};
    // UTC keeps the written times independent of the time zone of the machine running the test.
    view.animation.start = QDateTime(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC);
    view.animation.end = QDateTime(QDate(2021, 9, 1), QTime(12, 0), Qt::UTC);
    view.animation.steps = 24;
    view.animation.recording = true;
    view.animation.format = 1;
    view.animation.frameRate = 12;
    view.animation.outputFolder = "/projects/b/frames";
    view.animation.baseFilename = "heads";
    view.locations.findUnit = 1;
    view.locations.findProjection = 0;
    view.locations.findX = 12.5;
    view.locations.findY = -3.75;
    view.locations.utmZone = 32;
    view.locations.utmHemisphere = 1;
    view.locations.datum = 3;
    const QByteArray document = data.globalDataDocument();
    // A change to any byte fails here, be it the order of attributes or the format of a number.
    // The digest can't tell where the difference lies, so the whole document is printed on
    // failure. A setting added to the document changes the digest as well.
    EXPECT_EQ(documentDigest(document), "f3dc0fe8f19f0b7334810308feed530d5b12ca61")
        << document.toStdString();
}
