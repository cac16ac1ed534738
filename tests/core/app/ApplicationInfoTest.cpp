/*
 * Pins the names and version, since a changed text would lead to other settings groups.
 */
#include "core/app/ApplicationInfo.h"

#include <gtest/gtest.h>

TEST(ApplicationInfo, NamesAndVersionUsedForSettingsGroups)
{
    EXPECT_EQ(ApplicationInfo::applicationName(), "Gravale");
    EXPECT_EQ(ApplicationInfo::organisationName(), "Vantrel Software");
    EXPECT_EQ(ApplicationInfo::versionText(), "11.0.4");
}
