#pragma once

#include "SubstitutionRuns.h"
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "support/FixtureCopies.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

// The engine tests of one package over the MODFLOW-2005 fixture models that carry it: a project
// with the basic package classes in which each model is copied as the original and as ours and
// the original imported; our file written in place of the model's and the model imported again.
class PackageFixturesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // testsupport::importFixtureCopies in the project's folder.
    testsupport::FixtureCopies copiesOf(const QString& name)
    {
        return testsupport::importFixtureCopies(name, folder.path());
    }

    // The fixture copied and its original imported into `copies`, and the imported model's
    // package of the kind; null, with a failure, when the import or the package is missing.
    template <class Package>
    Package* importedPackage(testsupport::FixtureCopies& copies, const QString& name, PackageKind kind)
    {
        copies = copiesOf(name);
        if (!copies.model) {
            ADD_FAILURE() << name.toStdString() << " imports: " << messages.join('\n').toStdString();
            return nullptr;
        }
        auto* package = copies.model->packageSet().packageAs<Package>(kind);
        EXPECT_NE(package, nullptr) << name.toStdString() << " carries the package";
        return package;
    }

    // Our file of the name-file type written in place of the model's in the copy "ours", and the
    // model imported again from there; null, with a failure, when either fails.
    std::unique_ptr<ZModflowData> writtenAndImportedAgain(testsupport::FixtureCopies& copies, ZModflowPackage& package,
                                                          const QString& type, const QString& name)
    {
        const ::testing::AssertionResult written =
            SubstitutionRuns::writeInPlace(*copies.model, package, type, copies.ours);
        if (!written) {
            ADD_FAILURE() << written.message();
            return nullptr;
        }
        auto again = importFixtureModel(nameFileIn(copies.ours), "again_" + name, folder.path());
        EXPECT_TRUE(again) << "our " << type.toStdString() << " file imports again";
        return again;
    }

    BasicPackageClasses classes;
};
