// "Add Image..." of the Image Overlays folder in the program's window: the picture chosen is
// on the map at once.
#include "gui/model/MainWindowProject.h"
#include "TreeTestSupport.h"

#include "gui/tree/XImageFolder.h"
#include "gui/tree/XImageItem.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"
#include "core/tree/ZImageData.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class ImageOverlayWindowTest : public MainWindowProject
{
protected:
    XImageFolder* folder() const
    {
        return dynamic_cast<XImageFolder*>(window->tocDock()->objectList()->folderOfType("Image"));
    }
};

// A photograph-sized picture, added under the folder checked and unchecked (as a project may
// have left it): the folder is checked and the picture is on the screen at once.
TEST_F(ImageOverlayWindowTest, TheAddedPictureIsOnTheMapAtOnce)
{
    showAtProgramSize();
    QImage picture(2400, 1600, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    const QString path = dir.filePath("overlay.jpg");
    ASSERT_TRUE(picture.save(path));
    ASSERT_NE(folder(), nullptr);
    XImageItem::imageFileChooser() = [path](QWidget*, const QString&) { return path; };
    for (bool folderOn : {true, false}) {
        SCOPED_TRACE(folderOn ? "folder checked" : "folder unchecked");
        for (int i = 0; i < folder()->childCount(); ++i)
            folder()->child(i)->setCheckState(0, Qt::Unchecked);
        folder()->setOn(folderOn);
        ASSERT_EQ(magentaPixels(mapOnScreen()), 0);
        folder()->AddXItem();
        EXPECT_TRUE(folder()->isOn());
        EXPECT_GT(magentaPixels(mapOnScreen()), 5000);
    }
}

}  // namespace
