#include "canvas/AppDataElevationHost.h"

#include "app/GAppData.h"
#include "widgets/XStatusBarLabels.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ElevationInProgram, TextGoesToTheStatusBarAndOfflineSendsNothing)
{
    GAppData app;
    XStatusBarLabels labels;
    AppDataElevationHost::setStatusLabels(&labels);
    app.online = false;
    std::unique_ptr<ZElevation> elevation(AppDataElevationHost::createElevation());
    emit elevation->ElevationText("Elevation (Map Quest): 12.00 [m]");
    EXPECT_EQ(labels.m_ElevationLabel.text(), "Elevation (Map Quest): 12.00 [m]");
    elevation->requestElevation(10, 10);
    EXPECT_FALSE(elevation->busy());
    AppDataElevationHost::setStatusLabels(nullptr);
}
