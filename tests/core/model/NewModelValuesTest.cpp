// A new or imported model takes its default values in one place: each field lands in its own
// member, and the retardation factor only when the caller sets it.
#include "core/model/NewModelValues.h"
#include "core/model/ZModflowData.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using V = NewModelValues;

// A value per field that no other field shares.
double distinctValue(V::Field field)
{
    return 100.0 + int(field);
}

TEST(NewModelValuesTest, EachFieldLandsInItsOwnMember)
{
    ZModflowData model;
    V::applyTo(model, distinctValue, true);
    const DefaultPropertyValues& d = model.defaultValues();
    const std::pair<V::Field, double> landed[] = {
        {V::HK, d.HK},     {V::T, d.T},     {V::VK, d.VK},
        {V::VCONT, d.VCONT}, {V::HANI, d.HANI}, {V::VANI, d.VANI},
        {V::Ss, d.Ss},     {V::S, d.S},     {V::R, model.defaultRetardationFactor()},
        {V::Sy, d.Sy},     {V::Ne, model.defaultPorosity()}, {V::BD, d.BulkDensity},
        {V::HNOFLOW, model.runSettings().HNOFLOW}, {V::HDRY, model.runSettings().HDRY},
    };
    ASSERT_EQ(std::size(landed), std::size_t(V::FieldCount));
    for (const auto& [field, member] : landed)
        EXPECT_EQ(member, distinctValue(field)) << int(field);
}

TEST(NewModelValuesTest, AnImportedModelKeepsItsRetardationFactor)
{
    ZModflowData model;
    const double before = model.defaultRetardationFactor();
    V::applyTo(model, distinctValue, false);
    EXPECT_EQ(model.defaultRetardationFactor(), before);
    EXPECT_EQ(model.defaultPorosity(), distinctValue(V::Ne));
    EXPECT_EQ(model.runSettings().HDRY, distinctValue(V::HDRY));
}

}  // namespace
