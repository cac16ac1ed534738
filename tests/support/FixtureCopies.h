#pragma once

#include "core/packages/base/FixtureImport.h"
#include "core/model/ZModflowData.h"
#include "support/TestSupport.h"

#include <QString>

#include <memory>

namespace testsupport {

// A model of the engine fixtures copied twice, `original` (its own files, run as they are) and
// `ours` (where a test puts the files the program wrote), and the model imported from the
// original.
struct FixtureCopies
{
    QString original;
    QString ours;
    std::unique_ptr<ZModflowData> model;
};

// Copies mf2005/<name> to <folder>/<name>/original and <folder>/<name>/ours and imports the
// original as model "m_<name>" of a project in `folder`; the model is null when a copy or the
// import fails.
inline FixtureCopies importFixtureCopies(const QString& name, const QString& folder)
{
    FixtureCopies copies;
    copies.original = folder + "/" + name + "/original";
    copies.ours = folder + "/" + name + "/ours";
    if (copyFixtureFolder("mf2005/" + name, copies.original) && copyFixtureFolder("mf2005/" + name, copies.ours))
        copies.model = importFixtureModel(nameFileIn(copies.original), "m_" + name, folder);
    return copies;
}

}  // namespace testsupport
