#pragma once

#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "support/FixtureCopies.h"

#include <QString>

#include <gtest/gtest.h>

// The engine tests of one package over the MODFLOW-2005 fixture models that carry it: a project
// with the basic package classes in which each model is copied as the original and as ours and
// the original imported.
class PackageFixturesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // testsupport::importFixtureCopies in the project's folder.
    testsupport::FixtureCopies copiesOf(const QString& name)
    {
        return testsupport::importFixtureCopies(name, folder.path());
    }

    BasicPackageClasses classes;
};
