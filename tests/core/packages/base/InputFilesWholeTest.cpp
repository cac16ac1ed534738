// A build that fails or is killed halfway through a file leaves every input file of the build
// before it whole: each file is written beside the old one and renamed over it when complete.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/base/PackageFileSteps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include <csignal>
#include <stdexcept>

namespace {

// A package whose file is written through the package writer, `lineCount` lines of `text`; at
// `failingLine` (when not negative) its writer throws, as one does on a value it cannot write,
// or with `killed` the process is killed there, after the lines before it reached the disk.
class HalfwayPackage : public LeastPackage
{
public:
    explicit HalfwayPackage(const PackageParts& parts) : LeastPackage(parts, PackageKind::HFB, "halfway")
    {
        m_qsOutputFileName = QStringLiteral("modflow.halfway");
    }

    int WriteInputFile(QTextStream* log, const QString& folder) override
    {
        return PackageFileSteps::buildInputFile(*this, log, folder, [this](QTextStream& out) {
            for (int line = 0; line < lineCount; ++line) {
                if (line == failingLine) {
                    out.flush();
                    if (killed)
                        std::raise(SIGKILL);
                    throw std::runtime_error("a value that cannot be written");
                }
                out << text << ' ' << line << "\r\n";
            }
            return true;
        });
    }

    QString text = QStringLiteral("first");
    int lineCount = 20000;
    int failingLine = -1;
    bool killed = false;
};

// bcf2ss built once with the halfway package in the middle of its packages, and the files that
// build wrote (each without the build clock of its first line).
class InputFilesWholeTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        const QString copy = folder.filePath("fixture");
        ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/bcf2ss", copy)) << "the fixture mf2005/bcf2ss is missing";
        model = importFixtureModel(nameFileIn(copy), "bcf2ss", folder.path());
        ASSERT_TRUE(model) << "mf2005/bcf2ss no longer imports";
        halfway = new HalfwayPackage(model->packageParts());
        model->packageSet().packages.move(model->packageSet().packages.indexOf(halfway), model->packageSet().packages.size() / 2);
        ASSERT_TRUE(build());
        const QDir dir(model->GetModelFolder(false));
        for (const QString& name : dir.entryList(QDir::Files))
            if (!name.endsWith(QLatin1String("_log.txt")))
                names.append(name);
        before = filesNow();
        ASSERT_TRUE(before.value("modflow.halfway").startsWith("first 0\r\n"));
        ASSERT_GT(before.size(), 8);
        // The next build writes other lines into the halfway package's file and stops halfway.
        halfway->text = QStringLiteral("second");
        halfway->failingLine = halfway->lineCount / 2;
    }

    bool build()
    {
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        return model->BuildInputFiles();
    }

    // The files the first build wrote, as they are now (empty when gone).
    QMap<QString, QByteArray> filesNow() const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(model->GetModelFolder(false));
        for (const QString& name : names)
            files.insert(name, withoutBuildClock(testsupport::readWholeFile(dir.filePath(name))));
        return files;
    }

    void expectFilesAsBefore() const
    {
        const QMap<QString, QByteArray> now = filesNow();
        for (const QString& name : names)
            EXPECT_TRUE(now.value(name) == before.value(name))
                << name.toStdString() << " is not the file the build before wrote (" << now.value(name).size()
                << " bytes instead of " << before.value(name).size() << ")";
    }

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
    HalfwayPackage* halfway = nullptr;  // the model's
    QStringList names;
    QMap<QString, QByteArray> before;
};

TEST_F(InputFilesWholeTest, AWriterThatFailsHalfwayLeavesEveryFileWhole)
{
    EXPECT_FALSE(build());
    EXPECT_EQ(halfway->status(), ZModflowPackage::BuildFailed);
    expectFilesAsBefore();
}

TEST_F(InputFilesWholeTest, ABuildKilledHalfwayThroughAFileLeavesEveryFileWhole)
{
    halfway->killed = true;
    EXPECT_EXIT(build(), ::testing::KilledBySignal(SIGKILL), "");
    expectFilesAsBefore();
}

}  // namespace
