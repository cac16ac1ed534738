/*
 * Tests how raster pictures are added to the project as map items, placed in map coordinates,
 * dragged, drawn, saved and reopened. The fixture queues a file name in a recording interaction,
 * has the folder add an item, and hands back that item or null, so a refusal shows as null plus a
 * recorded message. Tests then change the item's data, its visual or its setting table, and read
 * the outcome from the data, from a grabbed framebuffer, or from the item found again after
 * reopen(). The dialog tests build on the same fixture and replace the file choosers by a fixed
 * path, so saving and loading can use one file. Corner lists run lower left, upper left, upper
 * right, lower right.
 */
#include "gui/model/MainWindowProject.h"
#include "gui/canvas/MapView.h"
#include "support/ModalWatcher.h"
#include "support/RecordingInteraction.h"

#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XComboBox.h"
#include "gui/maps/RasterMapGeoreferenceDialog.h"
#include "gui/maps/VRasterMap.h"
#include "gui/maps/XRasterMapFolder.h"
#include "gui/maps/XRasterMapItem.h"
#include "gui/maps/XRasterMapSettingTable.h"
#include "core/maps/ZRasterMapData.h"
#include "core/values/BoundedPicture.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>

namespace {

using testsupport::ModalWatcher;
using testsupport::RecordingInteraction;

// Both choosers return the path set by the test, so SaveClicked() and LoadClicked() run without
// asking a user, and a load reads back what the save just wrote.
class TestRasterMapGeoreferenceDialog : public RasterMapGeoreferenceDialog
{
public:
    using RasterMapGeoreferenceDialog::RasterMapGeoreferenceDialog;
    // Set this before SaveClicked() or LoadClicked(); until then both choosers return an empty
    // name.
    QString fileName;

protected:
    QString saveFileName() override { return fileName; }
    QString openFileName() override { return fileName; }
};

// Compares channel by channel and ignores alpha. The bound is strict: with the default of 40, a
// red of 181 still matches 220, while 180 does not.
bool pictureNear(const QColor& a, const QColor& b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance &&
           std::abs(a.blue() - b.blue()) < tolerance;
}

}  // namespace

class RasterMapTest : public MainWindowProject
{
protected:
    // Looks the folder up on each call, so no pointer from before reopen() is kept. The result is
    // null when the folder is absent or of another class.
    XRasterMapFolder* folder() const
    {
        return dynamic_cast<XRasterMapFolder*>(window->tocDock()->objectList()->folderOfType("RasterMap"));
    }

    // Writes a one-colour picture into the test's directory and returns its full path. PNG is
    // lossless, so a test may compare the stored colour exactly. EXPECT is used because ASSERT
    // cannot return from a function that has a result.
    QString writePicture(const QString& name, const QSize& size, const QColor& color) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        const QString file = dir.filePath(name);
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }

    // The file is opened without the Text flag, so line ends are written as given. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    void writeText(const QString& name, const QByteArray& text) const
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The name has to be queued before AddXItem(), which asks for it while it runs. Success is
    // judged by the child count, and the new item is taken to be the last child. An empty name
    // plays the part of a cancelled chooser.
    XRasterMapItem* add(const QString& file)
    {
        interaction.fileNames << file;
        const int before = folder()->childCount();
        folder()->AddXItem();
        if (folder()->childCount() == before)
            return nullptr;
        return dynamic_cast<XRasterMapItem*>(XItem::fromTreeItem(folder()->child(folder()->childCount() - 1)));
    }

    // Renders and lets pending events run before reading the framebuffer, so the picture shows the
    // scene as it stands after the latest change.
    QImage grab() const
    {
        appData.mapView().renderWindow()->Render();
        QCoreApplication::processEvents();
        return appData.mapView().canvas()->vtkWidget()->grabFramebuffer();
    }

    // Hands out the queued file names and collects the messages. Messages pile up over a test, so
    // a size of 1 means one message since the test began.
    RecordingInteraction interaction;
};

TEST_F(RasterMapTest, WorldFilePlacesThePictureAndTheProjectKeepsItWithoutTheFile)
{
    const QString png = writePicture("site.png", QSize(100, 50), QColor(200, 30, 30));
    // The six lines are the x size of a pixel, two rotations, the y size, and the centre of the
    // upper left pixel. That centre is (101, 199) and half a pixel is 1, so the left edge is 100
    // and the top 200. With 100 by 50 pixels of size 2 the right edge is 100 + 200 = 300 and the
    // bottom 200 - 100 = 100.
    writeText("site.pgw", "2.0\n0\n0\n-2.0\n101.0\n199.0\n");
    XRasterMapItem* item = add(png);
    ASSERT_NE(item, nullptr) << interaction.messages.join("|").toStdString();
    ZRasterMapData* data = item->rasterData();
    EXPECT_EQ(data->polygons.points, (QList<ZPoint2D>{{100, 100}, {100, 200}, {300, 200}, {300, 100}}));
    EXPECT_EQ(data->GeoreferenceOptions, ZRasterMapData::TwoVertices);
    EXPECT_EQ(item->text(0), "site.png");
    EXPECT_EQ(data->m_qsDescription, QFileInfo(png).absoluteFilePath());
    EXPECT_EQ(data->image.size(), QSize(100, 50));
    EXPECT_TRUE(item->isOn());
    ASSERT_NE(item->settingTable(), nullptr);

    data->ShowVertices = 0;
    data->polygonColor = QColor(1, 2, 3);
    data->m_fOpacity = 60;
    // ApplyGeoreferenceOptions() turns the four points into eight by adding one on each side,
    // while corners() still gives the four corners. Both are checked after reopening.
    data->GeoreferenceOptions = ZRasterMapData::EightVertices;
    data->ApplyGeoreferenceOptions();
    // With the picture file gone, pixels found after reopen() can only come from the saved
    // project. From here on the test reads through back, not through item or data, which belong to
    // the project as it was before.
    ASSERT_TRUE(QFile::remove(png));
    reopen();

    ASSERT_EQ(folder()->childCount(), 1);
    auto* back = dynamic_cast<XRasterMapItem*>(XItem::fromTreeItem(folder()->child(0)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(0), "site.png");
    EXPECT_EQ(back->rasterData()->polygons.points.size(), 8);
    EXPECT_EQ(back->rasterData()->corners(), (QList<ZPoint2D>{{100, 100}, {100, 200}, {300, 200}, {300, 100}}));
    EXPECT_EQ(back->rasterData()->ShowVertices, 0);
    EXPECT_EQ(back->rasterData()->polygonColor, QColor(1, 2, 3));
    EXPECT_EQ(back->rasterData()->m_fOpacity, 60);
    EXPECT_EQ(back->rasterData()->image.size(), QSize(100, 50));
    // Compared exactly rather than with pictureNear(), so storing the picture with losses would
    // fail here.
    EXPECT_EQ(back->rasterData()->image.pixelColor(5, 5), QColor(200, 30, 30));
}

TEST_F(RasterMapTest, BrokenPictureIsRefusedAndCancelAddsNothing)
{
    writeText("broken.png", "not a picture at all");
    EXPECT_EQ(add(dir.filePath("broken.png")), nullptr);
    EXPECT_EQ(interaction.messages, QStringList{"Failed to load the selected file."});
    EXPECT_EQ(add(QString()), nullptr);
    // Still the one message from the broken picture: cancelling adds neither an item nor a
    // message.
    EXPECT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(folder()->childCount(), 0);
}

// A picture that would take the project's pictures past what they may take together is refused
// when it is added, with the reason, not by the next opening of the person's own project. (The
// project's other pictures are stood in for by a one-bit logo, which counts as its pixels do.)
TEST_F(RasterMapTest, APicturePastTheProjectsSumIsRefusedWhenItIsAdded)
{
    XRasterMapItem* first = add(writePicture("first.png", QSize(100, 50), Qt::red));
    ASSERT_NE(first, nullptr);
    // At one bit a pixel this image needs about 32 MiB of memory, yet it counts towards the sum by
    // its number of pixels.
    first->rasterData()->m_LogoData.image = QImage(16384, 16383, QImage::Format_Mono);
    // The sum of 1024 MiB at 4 bytes a pixel is 16384 × 16384 pixels. After the logo and
    // first.png, 16,384 - 5,000 = 11,384 pixels are left: too few for the 20,000 of wide.png,
    // enough for the 5,000 of small.png.
    const qint64 held = 16384LL * 16383 + 100 * 50;  // 16,384 pixels less than the sum allows, 5,000 of them taken

    EXPECT_EQ(add(writePicture("wide.png", QSize(200, 100), Qt::green)), nullptr);
    EXPECT_EQ(folder()->childCount(), 1);
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.messages.first(), BoundedPicture::refusalBeyondTheSum("wide.png", QSize(200, 100), held));
    // 200 × 100 pixels at 4 bytes are 80,000 bytes, or 0.076 MiB, which is shown as 0.1.
    EXPECT_TRUE(interaction.messages.first().startsWith("The picture \"wide.png\" (200 × 100 pixels, 0.1 MiB decoded) is not added"))
        << interaction.messages.first().toStdString();
    EXPECT_TRUE(interaction.messages.first().contains("more than the 1024.0 MiB a project's pictures may take"));

    // Fits into the 11,384 pixels left, which also shows that the refused picture was not counted.
    EXPECT_NE(add(writePicture("small.png", QSize(100, 50), Qt::blue)), nullptr) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(folder()->childCount(), 2);
}

TEST_F(RasterMapTest, LargePictureIsStoredWithinTheLimitAndDraggedFromAReducedCopy)
{
    // The limit is in megapixels and has to be set before add(), since the picture is reduced when
    // it is added.
    appData.preferences().imageSizeLimit = 1;
    XRasterMapItem* item = add(writePicture("big.png", QSize(1500, 1000), Qt::blue));
    ASSERT_NE(item, nullptr);
    // √(1,000,000 / 1,500,000) per side keeps at most one megapixel.
    EXPECT_EQ(item->rasterData()->image.size(), QSize(1224, 816));
    // The copy used for dragging is smaller again, with at most 250,000 pixels.
    EXPECT_LE(item->rasterVisual()->reducedSize().width() * item->rasterVisual()->reducedSize().height(), 250000);
}

TEST_F(RasterMapTest, DraggingKeepsTwoVertexPicturesRectangularAndShiftMovesAll)
{
    writeText("site.pgw", "2.0\n0\n0\n-2.0\n101.0\n199.0\n");
    XRasterMapItem* item = add(writePicture("site.png", QSize(100, 50), Qt::green));
    ASSERT_NE(item, nullptr);
    VRasterMap* visual = item->rasterVisual();
    // A reference to the live list, so each comparison below sees the result of the drag before
    // it.
    QList<ZPoint2D>& points = item->rasterData()->polygons.points;

    // With two vertices, the picked corner moves freely and its neighbours follow to keep a
    // rectangle: the upper left takes y = 260, the lower right takes x = 350, and the opposite
    // corner (100, 100) stays.
    double upperRight[2] = {350, 260};
    ASSERT_TRUE(visual->PickPoint(2, upperRight, false, 0));
    EXPECT_EQ(points, (QList<ZPoint2D>{{100, 100}, {100, 260}, {350, 260}, {350, 100}}));

    // With the third argument true, the whole picture shifts by the picked corner's movement.
    // Going from (100, 100) to (110, 90) is +10 and -10, so (350, 260) becomes (360, 250).
    double lowerLeft[2] = {110, 90};
    ASSERT_TRUE(visual->PickPoint(0, lowerLeft, true, 0));
    EXPECT_EQ(points, (QList<ZPoint2D>{{110, 90}, {110, 250}, {360, 250}, {360, 90}}));

    // With four vertices only the picked corner moves, and the outline need not stay a rectangle.
    // The list already has four points, so the option can be set directly.
    item->rasterData()->GeoreferenceOptions = ZRasterMapData::FourVertices;
    double free[2] = {400, 95};
    ASSERT_TRUE(visual->PickPoint(3, free, false, 0));
    EXPECT_EQ(points, (QList<ZPoint2D>{{110, 90}, {110, 250}, {360, 250}, {400, 95}}));
    EXPECT_TRUE(appData.session().isChanged());
}

TEST_F(RasterMapTest, PictureIsDrawnUnderItsOutlineAndLeavesWithItsItem)
{
    // Without a world file the picture covers the view less a twentieth on every side.
    XRasterMapItem* item = add(writePicture("red.png", QSize(64, 64), QColor(220, 20, 20)));
    ASSERT_NE(item, nullptr);
    QImage picture = grab();
    const QPoint centre(picture.width() / 2, picture.height() / 2);
    EXPECT_TRUE(pictureNear(picture.pixelColor(centre), QColor(220, 20, 20))) << picture.pixelColor(centre).name().toStdString();
    // This pixel lies in the margin left around the picture, so it must not have the picture's
    // colour.
    EXPECT_FALSE(pictureNear(picture.pixelColor(2, 2), QColor(220, 20, 20)));

    auto* table = qobject_cast<XRasterMapSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    table->OpacityChanged(0);
    picture = grab();
    EXPECT_FALSE(pictureNear(picture.pixelColor(centre), QColor(220, 20, 20)));

    table->optionsCombo()->setCurrentIndex(ZRasterMapData::EightVertices);
    EXPECT_EQ(item->rasterData()->polygons.points.size(), 8);

    // The item is switched off before the opacity goes back to 100, so the picture's absence below
    // is due to the item and not to the opacity.
    item->setOn(false);
    table->OpacityChanged(100);
    picture = grab();
    EXPECT_FALSE(pictureNear(picture.pixelColor(centre), QColor(220, 20, 20)));
}

class RasterGeoreferenceDialogTest : public RasterMapTest
{
protected:
    // Fills the fields by position, so texts needs at least as many entries as edits.
    void type(const QList<QLineEdit*>& edits, const QStringList& texts)
    {
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(texts[i]);
    }
    // Gives the fields in the order of the corner lists, longitude (or x) before latitude (or y).
    // The saved file has another order: upper left, upper right, lower left, lower right, with
    // latitude or y first.
    QList<QLineEdit*> edits(RasterMapGeoreferenceDialog& d)
    {
        return {d.leLongitudeLL, d.leLatitudeLL, d.leLongitudeUL, d.leLatitudeUL,
                d.leLongitudeUR, d.leLatitudeUR, d.leLongitudeLR, d.leLatitudeLR};
    }
    // Saves through the dialog and splits the file at CR LF. The file may yield more entries than
    // its eight lines, such as an empty one after a last line end, so callers ask for at least
    // eight and compare those.
    QStringList savedLines(TestRasterMapGeoreferenceDialog& d)
    {
        d.fileName = dir.filePath("corners.txt");
        d.SaveClicked();
        QFile file(d.fileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll()).split("\r\n");
    }
};

TEST_F(RasterGeoreferenceDialogTest, GeographicFileHoldsLatitudeBeforeLongitude)
{
    appData.session().coordinateSystemId = 0;
    ZRasterMapData data(nullptr, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    TestRasterMapGeoreferenceDialog dialog(nullptr, &data, data.corners(), appData.session().coordinateSystemId == 0, GAppData::settingsFile());
    // The upper left corner is typed as 10.5, 46 and is saved as "46 10.5".
    type(edits(dialog), {"10.5", "45", "10.5", "46", "12", "46", "12", "45"});
    const QStringList lines = savedLines(dialog);
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 8), (QStringList{"#Georeference", "1.0", "1", "0 0 0 --Azimuth, Lat, Lng",
                                            "46 10.5 -- Lat Lng of Upper Left Corner",
                                            "46 12 -- Lat Lng of Upper Right Corner",
                                            "45 10.5 -- Lat Lng of Lower Left Corner",
                                            "45 12 -- Lat Lng of Lower Right Corner"}));

    // The fields are emptied first, so the values checked below must come from the file.
    type(edits(dialog), {"", "", "", "", "", "", "", ""});
    dialog.fileName = dir.filePath("corners.txt");
    dialog.LoadClicked();
    EXPECT_EQ(dialog.leLatitudeUL->text(), "46");
    EXPECT_EQ(dialog.leLongitudeLR->text(), "12");
}

TEST_F(RasterGeoreferenceDialogTest, CartesianFileHoldsYBeforeXAndApplyMovesThePicture)
{
    appData.session().coordinateSystemId = 1;
    XRasterMapItem* item = add(writePicture("c.png", QSize(8, 8), Qt::yellow));
    ASSERT_NE(item, nullptr);
    ZRasterMapData* data = item->rasterData();
    // With eight vertices, applying the dialog has to compute the middles of the sides anew as
    // well as the corners.
    data->GeoreferenceOptions = ZRasterMapData::EightVertices;
    data->ApplyGeoreferenceOptions();
    TestRasterMapGeoreferenceDialog dialog(nullptr, data, data->corners(), appData.session().coordinateSystemId == 0, GAppData::settingsFile());
    type(edits(dialog), {"0", "0", "0", "10", "20", "10", "20", "0"});
    const QStringList lines = savedLines(dialog);
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[1], "2.0");
    EXPECT_EQ(lines[3], "0 0 0 --Azimuth, Y, X");
    EXPECT_EQ(lines[5], "10 20 -- Y, X of Upper Right Corner");
    EXPECT_EQ(lines[7], "0 20 -- Y, X of Lower Right Corner");

    dialog.ApplyClicked();
    // The corners stand at the even positions, with the middle of each side between them: (0, 5)
    // lies between (0, 0) and (0, 10), and (10, 0) closes the round.
    EXPECT_EQ(data->polygons.points,
              (QList<ZPoint2D>{{0, 0}, {0, 5}, {0, 10}, {10, 10}, {20, 10}, {20, 5}, {20, 0}, {10, 0}}));
}

TEST_F(RasterGeoreferenceDialogTest, CrossedOrEmptyCornersAreRefused)
{
    appData.session().coordinateSystemId = 1;
    const QList<ZPoint2D> start{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    ZRasterMapData data(nullptr, start);
    TestRasterMapGeoreferenceDialog dialog(nullptr, &data, start, appData.session().coordinateSystemId == 0, GAppData::settingsFile());
    // Has to exist before the first ApplyClicked(), because it records the text of the message
    // boxes the dialog opens.
    ModalWatcher watcher(&dialog);
    // The side from (10, 10) to (-5, 0) meets the side from (0, 0) to (0, 10) at about y = 3.3, so
    // the outline crosses itself.
    const QStringList crossed{"0", "0", "0", "10", "10", "10", "-5", "0"};
    const QStringList empty{"", "", "", "", "", "", "", ""};
    for (const QStringList& texts : {crossed, empty}) {
        watcher.clear();
        type(edits(dialog), texts);
        dialog.ApplyClicked();
        EXPECT_EQ(watcher.texts(), QStringList{"The specified coordinates are not correct."});
        EXPECT_EQ(data.polygons.points, start);
    }
    watcher.clear();
    // The fields are still empty from the last round. Accepting runs the same check as applying,
    // and corners() keeps the starting values.
    dialog.accept();
    EXPECT_EQ(watcher.texts(), QStringList{"The specified coordinates are not correct."});
    EXPECT_EQ(dialog.corners(), start);
}
