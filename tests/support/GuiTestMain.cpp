// Shared main of the interface tests: a QApplication (offscreen or under Xvfb) with the
// program's interface services installed, the C locale, the organisation and application names,
// a private settings folder, the map's OpenGL as the program starts it, and camera moves without
// their in-between frames.
#include "support/EngineRun.h"
#include "support/PrivateHome.h"

#include "core/formats/ModflowInputReader.h"

#include "gui/shell/InterfaceServices.h"
#include "gui/shell/Startup.h"
#include "gui/canvas/XCanvas3D.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::PrivateHome privateHome;
    Startup::prepareMapDrawing();
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vantrel Software");
    QApplication::setApplicationName("Gravale");
    QLocale::setDefault(QLocale::c());
    // Damaged counts are taken or refused as on one machine, that of the engine runs' limit.
    ModflowInputReader::takeMachineMemoryAs(testsupport::kTestMachineMemory);
    InterfaceServices::install();
    // Camera moves draw their last frame only: each in-between frame is a software render.
    XCanvas3D::setCameraAnimation(false);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
