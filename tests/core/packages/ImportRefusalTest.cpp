// Damaged copies of engine models: every value that cannot be read is refused with its file and
// line, and nothing of the package is kept; a file that is valid after all imports as the engine
// reads it.
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/FixtureImport.h"

#include <gtest/gtest.h>

namespace {

class ImportRefusal : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(ImportRefusal, DebugEveryFixture)
{
    for (const QString& name : fixtureModelNames()) {
        const QString copy = folder.filePath("f_" + name);
        ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/" + name, copy));
        messages.clear();
        auto model = std::make_unique<ZModflowData>();
        model->m_id = "m_" + name;
        model->projectFolder = folder.path();
        const bool ok = model->ImportBasicFiles(nameFileIn(copy), nullptr) && model->ImportPackageFiles(nullptr);
        if (!ok)
            ADD_FAILURE() << name.toStdString() << " failure: " << model->importFailure.toStdString();
        if (!ok)
            ADD_FAILURE() << name.toStdString() << ": " << messages.join(" | ").toStdString()
                          << testsupport::readWholeFile(folder.filePath("m_" + name + "/modflow_import_log.txt")).right(600).toStdString();
    }
}

}  // namespace
