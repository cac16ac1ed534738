// A package's dialogs reach the grid, the package set and the units of the package's model
// through the package, and keep their place in the settings file of the package's tree item.
#include "gui/app/GAppData.h"
#include "core/model/ModelParts.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/model/XModflowPackageItem.h"
#include "gui/packages/rch/ModflowRCHDialog.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "gui/shell/Shell.h"
#include "support/InstalledKindEditors.h"
#include "gui/tree/XItem.h"
#include "gui/tree/XObjectList.h"

#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kRchGroup = QStringLiteral("Dialogs/ModflowRCHDialog");

bool placeKept(const QString& settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(kRchGroup);
    return !settings.allKeys().isEmpty();
}

void forgetPlace(const QString& settingsFile)
{
    QSettings(settingsFile, QSettings::IniFormat).remove(kRchGroup);
}

// The recharge editor on the model's current cell, accepted at once.
bool editAccepted(ZModflowRCHPackage& rch)
{
    rch.LoadData(0, -1, -1, true, false);
    ModalDriver<ModflowRCHDialog> ok([](ModflowRCHDialog* dialog) { dialog->pbOK->click(); });
    PackageRecordEdits::editCurrentCell(rch, nullptr);
    return ok.handled();
}

TEST(PackageDialogParts, AreThoseOfThePackagesModelAndNoneWithoutAPackage)
{
    SmallGridProject project(1);
    project.model->lengthUnit = 0;  // foot
    project.model->timeUnit = 4;    // year
    auto* rch = new ZModflowRCHPackage(project.model->packageParts(), nullptr);  // owned by the model

    EXPECT_EQ(packageGridOf(rch), &project.model->grid());
    EXPECT_EQ(packageSetOf(rch), &project.model->packageSet());
    EXPECT_EQ(packageUnitsOf(rch).shown("L^3/T"), "ft^3/yr");

    EXPECT_EQ(packageGridOf(nullptr), nullptr);
    EXPECT_EQ(packageSetOf(nullptr), nullptr);
    EXPECT_EQ(packageUnitsOf(nullptr).shown("L^3/T"), "L^3/T") << "the bare dimensions";
    EXPECT_TRUE(packageSettingsFile(nullptr).isEmpty());
}

TEST(PackageDialogParts, AnEditorKeepsItsPlaceInTheSettingsFileOfThePackagesItemOnly)
{
    SmallGridProject project(1);
    project.dis->NPER = 1;
    testsupport::InstalledKindEditors rchEditors{PackageKind::RCH};
    Shell shell;
    const QString shellFile = shell.data().settingsFilePath();
    ASSERT_FALSE(shellFile.isEmpty());

    // A package of an item outside any tree has no settings file: its editor keeps nothing,
    // not even in the program's own file.
    {
        const XItem::BareItemsForTests bareItems;
        auto* rch = new ZModflowRCHPackage(project.model->packageParts(), nullptr);
        XModflowPackageItem bare(nullptr, nullptr, "Recharge");
        bare.adoptPackage(rch);
        EXPECT_TRUE(packageSettingsFile(rch).isEmpty());
        for (const QString& file : {shellFile, GAppData::settingsFile()})
            forgetPlace(file);
        ASSERT_TRUE(editAccepted(*rch));
        EXPECT_FALSE(placeKept(shellFile));
        EXPECT_FALSE(placeKept(GAppData::settingsFile()));
    }  // the item deletes the package it owns

    // The package of an item in the shell's tree: the shell's settings file.
    XObjectList tree(shell.parts(), nullptr);
    auto* folder = new XItem(&tree, "Packages");
    auto* item = new XModflowPackageItem(nullptr, folder, "Recharge");
    auto* rch = new ZModflowRCHPackage(project.model->packageParts(), nullptr);
    item->adoptPackage(rch);
    EXPECT_EQ(packageSettingsFile(rch), shellFile);
    ASSERT_TRUE(editAccepted(*rch));
    EXPECT_TRUE(placeKept(shellFile));
    forgetPlace(shellFile);
    delete item;  // the package goes with its item, before the model
}

}  // namespace
