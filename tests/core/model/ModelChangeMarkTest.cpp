/*
 * Checks that a ModelChangeMark raises the changed flag of its model object and of its project
 * session, and that either target may be absent. Each test clears both flags, raises a mark and
 * then reads both, so a flag wrongly raised shows as well as one left out.
 */
#include "core/model/SmallGridProject.h"
#include "core/model/ModelChangeMark.h"
#include "core/model/ModelParts.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelChangeMark, RaisesTheModelsAndTheProjectsMark)
{
    SmallGridProject project(1);
    ZModflowData* model = project.model.get();
    modelObjectOf(model)->m_bChanged = false;
    project.session.setChanged(false);
    const ModelChangeMark mark = ModelChangeMark::of(model);
    EXPECT_FALSE(mark.isEmpty());
    mark.raise();
    EXPECT_TRUE(modelObjectOf(model)->m_bChanged);
    EXPECT_TRUE(project.session.isChanged());
}

TEST(ModelChangeMark, WithoutASessionRaisesTheModelsAloneAndAnEmptyOneNothing)
{
    SmallGridProject project(1);
    ZModflowData* model = project.model.get();
    modelObjectOf(model)->m_bChanged = false;
    project.session.setChanged(false);
    // With a null session the model's flag must still rise.
    ModelChangeMark(modelObjectOf(model), nullptr).raise();
    EXPECT_TRUE(modelObjectOf(model)->m_bChanged);
    EXPECT_FALSE(project.session.isChanged());

    // Only the model's flag was raised above, so it alone needs clearing before the empty mark is
    // tried.
    modelObjectOf(model)->m_bChanged = false;
    const ModelChangeMark empty = ModelChangeMark::of(nullptr);
    EXPECT_TRUE(empty.isEmpty());
    empty.raise();
    EXPECT_FALSE(modelObjectOf(model)->m_bChanged);
    EXPECT_FALSE(project.session.isChanged());
}

TEST(ModelChangeMark, WithoutAModelRaisesTheProjectsAlone)
{
    SmallGridProject project(1);
    ZModflowData* model = project.model.get();
    modelObjectOf(model)->m_bChanged = false;
    project.session.setChanged(false);
    const ModelChangeMark projectOnly(nullptr, sessionOf(model));
    // One target is enough for a mark not to be empty.
    EXPECT_FALSE(projectOnly.isEmpty());
    projectOnly.raise();
    EXPECT_FALSE(modelObjectOf(model)->m_bChanged);
    EXPECT_TRUE(project.session.isChanged());
}

}  // namespace
