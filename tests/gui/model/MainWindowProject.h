#pragma once

#include "support/FixedFilePrompts.h"
#include "gui/shell/FileMenu.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "gui/shell/Shell.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/geometry/ZPoint2D.h"
#include "gui/model/XModflowFolder.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/maps/XOSMFolder.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <memory>

// The main window over a project saved in a temporary folder, as a user has it after Save As;
// the tests add models to its Models folder.
class MainWindowProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("site.gvproj");
        window = std::make_unique<Mainform>(shell);
        // Small: every map frame is drawn in software, and with the map in it the whole window is
        // composed anew at each frame, at a cost that follows its area. Not maximised, as the
        // program starts for the first time: a window manager would give it the whole screen.
        window->setWindowState(Qt::WindowNoState);
        window->resize(480, 400);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->loadDefaultConfiguration();
        auto fixed = std::make_unique<FixedFilePrompts>(path);
        prompts = fixed.get();
        window->fileMenu()->setPrompts(std::move(fixed));
        ASSERT_TRUE(window->fileMenu()->fileSaveAs());
    }

    void TearDown() override
    {
        window->fileMenu()->discardOrKeep(-1);
        window.reset();
    }

    XModflowFolder* models() const
    {
        return dynamic_cast<XModflowFolder*>(window->tocDock()->objectList()->folderOfType("Modflow Model"));
    }

    // The window at the size the program opens with, for a test whose drawing depends on the
    // map's size in pixels (cells too small on the screen are drawn together).
    void showAtProgramSize()
    {
        const QSize small = window->canvas()->size();
        window->resize(900, 700);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->canvas()->size() != small; }));
    }

    // The map as the display shows it (not as the map would draw it now), once the events
    // pending for the window have run.
    QImage mapOnScreen() const
    {
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QWidget* map = window->canvas()->vtkWidget();
        const QPoint corner = map->mapTo(window.get(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), corner.x(), corner.y(), map->width(), map->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Where a point of the map (in map coordinates) is in the map widget (VTK counts pixels
    // from the bottom, the widget from the top).
    QPoint widgetPointOf(double x, double y) const
    {
        const ZPoint2D view = appData.mapView().mapToView(ZPoint2D(x, y));
        vtkRenderer* renderer = window->canvas()->m_renderer;
        renderer->SetWorldPoint(view.x, view.y, 0.0, 1.0);
        renderer->WorldToDisplay();
        double d[3];
        renderer->GetDisplayPoint(d);
        QWidget* map = window->canvas()->vtkWidget();
        const double ratio = map->devicePixelRatioF();
        return QPoint(int(std::lround(d[0] / ratio)), map->height() - 1 - int(std::lround(d[1] / ratio)));
    }

    // A mouse action at a point of the map widget, handed to the window as the window system
    // hands it over: a second press soon after the first is also a double click.
    void mouseOnMap(QTest::MouseAction action, Qt::MouseButton button, const QPoint& inMap)
    {
        QWindow* handle = window->windowHandle();
        const QPoint at = handle->mapFromGlobal(window->canvas()->vtkWidget()->mapToGlobal(inMap));
        switch (action) {
        case QTest::MouseClick: QTest::mouseClick(handle, button, {}, at); break;
        case QTest::MouseDClick: QTest::mouseDClick(handle, button, {}, at); break;
        default: QTest::mouseEvent(action, handle, button, {}, at); break;
        }
    }

    // The pixels that differ between two pictures of the same size.
    static int pixelsUnlike(const QImage& a, const QImage& b)
    {
        int unlike = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                unlike += a.pixel(x, y) != b.pixel(x, y);
        return unlike;
    }

    // Saves, closes and opens the project again.
    void reopen()
    {
        ASSERT_TRUE(window->fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
        window->fileMenu()->discardOrKeep(-1);
        ASSERT_TRUE(models()->GetModelItems().isEmpty());
        ASSERT_TRUE(window->fileMenu()->checkProjectFile(path, true));
        window->fileMenu()->openProject(path);
    }

    // The tree's Captions and Base Maps folders.
    XCaptionFolder* captionFolder() const
    {
        return dynamic_cast<XCaptionFolder*>(window->tocDock()->objectList()->folderOfType("Caption"));
    }
    XOSMFolder* baseMapFolder() const
    {
        return dynamic_cast<XOSMFolder*>(window->tocDock()->objectList()->folderOfType("Base Map"));
    }

    // The window's Tools menu and the shell's model selection.
    ToolMenu* toolMenu() const { return ToolMenu::of(appData.mapView()); }
    ModelSelection& selection() { return shell.selection(); }

    Shell shell;
    GAppData& appData = shell.data();
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Mainform> window;
    FixedFilePrompts* prompts = nullptr;
};
