/*
 * Runs the tierblend program, which turns layer values named bore~layer into one weighted mean per
 * bore and date. The weight file sets the order of the bores. The first test compares exact text
 * for small inputs, the second the output file used when none is named.
 */
#include "ToolRun.h"

#include <gtest/gtest.h>

TEST(Tierblend, WeightedMeanOverLayers)
{
    struct Case { const char* what; QByteArray weights; QByteArray values; QByteArray expected; };
    // On 31 January b1 is (2 * 10 + 1 * 13) / 3 = 11. On 29 February layer 2 has no value, yet its
    // weight still counts: 40 / 3 = 13.3333333333. With b1~1 listed twice the later weight 3
    // replaces the first: (3 * 10 + 20) / 4 = 12.5.
    const Case cases[] = {
        {"weighted mean, dates ascending within a bore", "b1~1 2\nb1~2 1\n",
         "b1~1 02/29/2000 00:00:00 20\nb1~1 01/31/2000 12:00:00 10\nb1~2 01/31/2000 12:00:00 13\n",
         " b1 01/31/2000 12:00:00 11\r\n b1 02/29/2000 00:00:00 13.3333333333\r\n"},
        {"bores in weight-file order, names without regard to case", "B2~1 1\nb1~1 1\nb1~2 1\n",
         "b1~2 01/01/2001 00:00:00 4\nB1~1 01/01/2001 00:00:00 2\nb2~1 01/01/2001 00:00:00 7\n",
         " b2 01/01/2001 00:00:00 7\r\n b1 01/01/2001 00:00:00 3\r\n"},
        {"a bore without layer mark and a longer bore name", "b2 1\nbore1~1 1\n",
         "b2 03/01/2000 06:30:00 5\nb2~1 03/01/2000 06:30:00 5\nbore10~1 03/01/2000 06:30:00 8\nbore1~1 03/01/2000 06:30:00 9\n",
         " b2 03/01/2000 06:30:00 0\r\n bore1 03/01/2000 06:30:00 9\r\n"},
        {"a name listed twice counts its last weight once", "b1~1 1\nb1~2 1\nb1~1 3\n",
         "b1~1 01/31/2000 12:00:00 10\nb1~2 01/31/2000 12:00:00 20\n", " b1 01/31/2000 12:00:00 12.5\r\n"},
        {"a bore whose weights total zero", "b1~1 0\n", "b1~1 01/31/2000 12:00:00 10\n", " b1 01/31/2000 12:00:00 0\r\n"},
        {"no layer values", "b1~1 1\n", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outputOf(tierblendProgram(), {"pest.boreinfo", "pest.mod2obsheadoutput"}, {c.weights, c.values},
                           "pest.headoutput"),
                  c.expected)
            << c.what;
    }
}

TEST(Tierblend, DefaultOutputFollowsLayerValueFile)
{
    // With only the two input names in the argument, the result goes to the layer value file's
    // name with "_1" added.
    ToolRun run(tierblendProgram());
    run.write("pest.boreinfo", "w1~1 1\n");
    run.write("pest.mod2obsheadoutput", "w1~1 12/31/1999 23:59:59 2.5\n");
    ASSERT_TRUE(run.run({"pest.boreinfo,pest.mod2obsheadoutput"}));
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(run.read("pest.mod2obsheadoutput_1"), QByteArray(" w1 12/31/1999 23:59:59 2.5\r\n"));
}
