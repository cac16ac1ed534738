/*
 * Checks how the elevation service is tied to the shell it is given: its text reaches the status
 * bar labels set on the canvas, and its host answers from the shell's current data.
 */
#include "gui/canvas/AppDataElevationHost.h"

#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/shell/Shell.h"
#include "gui/widgets/XStatusBarLabels.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ElevationInProgram, TextGoesToTheStatusBarAndOfflineSendsNothing)
{
    Shell shell;
    XCanvas3D canvas(shell.data().mapView());
    XStatusBarLabels labels;
    canvas.setStatusLabels(&labels);
    // Set before the request, which must then start nothing and leave the service not busy.
    shell.data().online = false;
    std::unique_ptr<ZElevation> elevation(AppDataElevationHost::createElevation(shell.parts()));
    // Emitted by hand, so the path to the label is tested without any reply.
    emit elevation->ElevationText("Elevation (Map Quest): 12.00 [m]");
    EXPECT_EQ(labels.m_ElevationLabel.text(), "Elevation (Map Quest): 12.00 [m]");
    elevation->requestElevation(10, 10);
    EXPECT_FALSE(elevation->busy());
}

TEST(ElevationInProgram, TheHostReadsTheShellItIsGiven)
{
    Shell shell;
    AppDataElevationHost host(shell.parts());
    shell.data().online = true;
    shell.data().session().closing = false;
    shell.data().preferences().gsElevationUnit = 1;
    EXPECT_TRUE(host.servicesReachable());
    EXPECT_FALSE(host.closing());
    EXPECT_TRUE(host.metres());
    EXPECT_FALSE(host.mouseOverMap()) << "no canvas";
    // The same host is asked again after the values change, so answers remembered from its
    // construction would fail.
    shell.data().online = false;
    shell.data().session().closing = true;
    shell.data().preferences().gsElevationUnit = 0;
    EXPECT_FALSE(host.servicesReachable());
    EXPECT_TRUE(host.closing());
    EXPECT_FALSE(host.metres());
}
