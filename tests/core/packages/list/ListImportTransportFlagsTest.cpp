// The transport model's flags that say which auxiliary variables a flow package's file carries
// (WELDENS, RIVDEN, RBDTHK, DRNBELEV, DRTBELEV, GHBELEV, GHBDENS), as each list package's import
// sets them: a file with the variables makes the transport model and turns them on, one without
// turns them off where the transport model exists and makes none where it does not.
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/model/SmallGridProject.h"
#include "core/model/ZMt3dData.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <vector>

namespace {

struct FlagCase
{
    const char* plainFile;      // one period, one cell, no auxiliary variable
    const char* auxiliaryFile;  // the same with every auxiliary variable of the flags
    std::vector<int ZMt3dData::*> flags;
};

template <class Package>
void checkImportedFlags(const FlagCase& c)
{
    SmallGridProject project(1);
    ZModflowData& model = *project.model;
    model.runSettings().freeFormatInput = true;
    testsupport::RecordingInteraction recorder;
    auto* package = new Package(model.packageParts());  // owned by the model
    QString logText;
    QTextStream log(&logText);
    auto import = [&](const char* text) {
        const QString path = project.folder.filePath("import.lst");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        return package->ImportModflowFile(log, path, 1, false);
    };
    auto flagsAre = [&](int value) {
        for (int ZMt3dData::*flag : c.flags)
            EXPECT_EQ(model.madeMt3dData()->*flag, value);
    };

    ASSERT_TRUE(import(c.plainFile)) << logText.toStdString();
    EXPECT_EQ(model.madeMt3dData(), nullptr) << "no transport model made for flags that stay off";
    ASSERT_TRUE(import(c.auxiliaryFile)) << logText.toStdString();
    ASSERT_NE(model.madeMt3dData(), nullptr);
    flagsAre(1);
    ASSERT_TRUE(import(c.plainFile)) << logText.toStdString();
    flagsAre(0);
}

TEST(ListImportTransportFlags, SetByTheFilesAuxiliaryVariablesMakingTheTransportModelOnlyToTurnThemOn)
{
    {
        SCOPED_TRACE("WEL");
        checkImportedFlags<ZModflowWELPackage>(
            {"1 0\n1 0\n1 2 3 -500\n", "1 0 AUX WELDENS\n1 0\n1 2 3 -500 1025\n", {&ZMt3dData::WELDENS}});
    }
    {
        SCOPED_TRACE("RIV");
        checkImportedFlags<ZModflowRIVPackage>({"1 0\n1 0\n1 2 3 10 5 8\n",
                                                "1 0 AUX RBDTHK AUX RIVDEN\n1 0\n1 2 3 10 5 8 0.5 1025\n",
                                                {&ZMt3dData::RBDTHK, &ZMt3dData::RIVDEN}});
    }
    {
        SCOPED_TRACE("DRN");
        checkImportedFlags<ZModflowDRNPackage>(
            {"1 0\n1 0\n1 2 3 9 40\n", "1 0 AUX DRNBELEV\n1 0\n1 2 3 9 40 8\n", {&ZMt3dData::DRNBELEV}});
    }
    {
        SCOPED_TRACE("DRT");
        checkImportedFlags<ZModflowDRTPackage>(
            {"1 0 0 0\n1 0\n1 2 3 9 40\n", "1 0 0 0 AUX DRTBELEV\n1 0\n1 2 3 9 40 8\n", {&ZMt3dData::DRTBELEV}});
    }
    {
        SCOPED_TRACE("GHB");
        checkImportedFlags<ZModflowGHBPackage>({"1 0\n1 0\n1 2 3 9 40\n",
                                                "1 0 AUX GHBELEV AUX GHBDENS\n1 0\n1 2 3 9 40 8 1025\n",
                                                {&ZMt3dData::GHBELEV, &ZMt3dData::GHBDENS}});
    }
}

}  // namespace
