// The comparison helpers the engine tests stand on must notice the differences they exist for.
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>

using namespace testsupport;

namespace {

const char* const kListing =
    "  VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME STEP   10, STRESS PERIOD   1\n"
    "           IN:                                      IN:\n"
    "             STORAGE =           0.0000               STORAGE =           0.0000\n"
    "     SPECIFIED FLOWS =     1777065.2500       SPECIFIED FLOWS =        5849.1738\n"
    "          OUT:                                     OUT:\n"
    "            IN - OUT =         870.0000              IN - OUT =           2.2500\n"
    " PERCENT DISCREPANCY =           0.05     PERCENT DISCREPANCY =           0.04\n"
    "         TOTAL TIME 3.45600E+07 5.76000E+05  9600.0      400.00      1.0951\n";

TEST(EngineRunSupport, budgetsAreReadTermByTermAndCompared)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lst");
    ASSERT_TRUE(writeWholeFile(path, kListing));
    const auto budgets = listingBudgets(path);
    ASSERT_EQ(budgets.size(), 6);
    EXPECT_EQ(budgets[3].label, "step 10 period 1 | RATES IN | SPECIFIED FLOWS");
    EXPECT_DOUBLE_EQ(budgets[3].value, 5849.1738);
    EXPECT_EQ(budgets[5].label, "step 10 period 1 | RATES OUT | IN - OUT");

    auto changed = budgets;
    EXPECT_EQ(compareBudgets(budgets, changed), "");
    changed[3].value *= 1.00001;  // inside 1e-4
    EXPECT_EQ(compareBudgets(budgets, changed), "");
    changed[3].value *= 1.001;
    EXPECT_NE(compareBudgets(budgets, changed), "");
    changed.removeLast();
    EXPECT_NE(compareBudgets(budgets, changed), "");
}

TEST(EngineRunSupport, binaryOutputsDifferOnlyWithinTolerance)
{
    QTemporaryDir dir;
    auto floats = [](std::initializer_list<float> values) {
        QByteArray bytes(int(values.size() * 4), '\0');
        std::memcpy(bytes.data(), values.begin(), size_t(bytes.size()));
        return bytes;
    };
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    ASSERT_TRUE(writeWholeFile(a, floats({1.0f, 2.5f, 100.0f})));
    ASSERT_TRUE(writeWholeFile(b, floats({1.0f, 2.5f, 100.001f})));
    EXPECT_EQ(compareBinaryOutputs(a, b), "");
    ASSERT_TRUE(writeWholeFile(b, floats({1.0f, 2.6f, 100.0f})));
    EXPECT_EQ(compareBinaryOutputs(a, b), "byte 4: 2.6, expected 2.5");
    ASSERT_TRUE(writeWholeFile(b, floats({1.0f, 2.5f})));
    EXPECT_NE(compareBinaryOutputs(a, b), "");
}

}  // namespace
