/*
 * Pins down the text rules of the project format: which magic number is accepted, which versions
 * count as legacy and how object keys are ordered and built. The functions work on plain strings,
 * so no project file is needed.
 */
#include "core/storage/ZProjectFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(ZProjectFormat, MagicNumberIsComparedAsASignedInteger)
{
    EXPECT_EQ(ZProjectFormat::magicText(), "-1298071296");
    // 2996896000 has the same 32 bits as the magic number when read as unsigned, yet it is
    // refused.
    struct Case {
        const char* text;
        bool matches;
    } cases[] = {{"-1298071296", true}, {" -1298071296", true}, {"2996896000", false},
                 {"", false}, {"abc", false}, {"-1298071295", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ZProjectFormat::magicMatches(c.text), c.matches) << c.text;
}

TEST(ZProjectFormat, VersionsBefore10_0_17AreLegacy)
{
    struct Case {
        const char* version;
        bool legacy;
    } cases[] = {{"10.0.16", true}, {"10.0.17", false}, {"10.1.0", false}, {"11.0.4", false},
                 {"9.9.99", true},  {"10.-1.50", true}, {"10.0", false},   {"x.0.0", true},
                 {"10.0.x", true},  {"", false},        {"10.0.17.1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ZProjectFormat::isLegacyVersion(c.version, "11.0.4"), c.legacy) << c.version;
    // The same version is legacy above, where the second argument has three parts; with two it is
    // not.
    EXPECT_FALSE(ZProjectFormat::isLegacyVersion("10.0.16", "11.0"));
}

TEST(ZProjectFormat, ObjectKeysLoadByTheirLeadingNumber)
{
    const QStringList keys{"GlobalDataXML", "10_bbb_XML", "2_aaa_XML", "3_first_XML", "model_XML",
                           "3_second_XML",  "  "};
    // Order is numeric, so 10 follows 3. A key without a number loads as 0, and of two keys
    // numbered 3 the later wins.
    const QMap<int, QString> ordered = ZProjectFormat::objectKeysInLoadOrder(keys);
    EXPECT_EQ(ordered.keys(), (QList<int>{0, 2, 3, 10}));
    EXPECT_EQ(ordered.value(0), "model_XML");
    EXPECT_EQ(ordered.value(3), "3_second_XML");
    EXPECT_EQ(ZProjectFormat::storageKey(7, "abc"), "7_abc_XML");
}

}  // namespace
