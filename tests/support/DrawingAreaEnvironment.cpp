// Linked into the test areas that draw the map with VTK (GV_AREA_NEEDS_DISPLAY): without an
// OpenGL context of the version the map asks for (the offscreen platform, a display without
// GLX), every test of the area is skipped with the reason instead of crashing or hanging in
// its first drawing.
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

namespace {

bool mapOpenGlAvailable()
{
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    const QSurfaceFormat wanted = QSurfaceFormat::defaultFormat();
    const bool enough = context.format().version() >= wanted.version();
    context.doneCurrent();
    return enough;
}

class DrawingAreaEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!mapOpenGlAvailable())
            GTEST_SKIP() << "These tests draw the map and need a display with OpenGL "
                         << QSurfaceFormat::defaultFormat().majorVersion() << "."
                         << QSurfaceFormat::defaultFormat().minorVersion() << " (platform \""
                         << QGuiApplication::platformName().toStdString()
                         << "\"): run them under xvfb-run -a -s \"-screen 0 1280x1024x24\".";
    }
};

[[maybe_unused]] ::testing::Environment* const kDrawingArea =
    ::testing::AddGlobalTestEnvironment(new DrawingAreaEnvironment);

}  // namespace
