#pragma once

// The damaged copies of the SEAWAT fixtures' density (VDF) and viscosity (VSC) files, each made
// by one edit of one line: those the engine stops on, which the import refuses at the line, and
// those it runs, which the import reads to the engine's values. henry1's and henry5's files are
// read in fixed fields (their basic package has no FREE), coastal6's density file too, its
// viscosity file list-directed, as SEAWAT reads every viscosity file.
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "support/TextEdits.h"

#include <gtest/gtest.h>

#include <functional>

namespace seawatcases {

using testsupport::Edit;
using testsupport::insertLine;
using testsupport::replaceLine;

struct SeawatFileCase
{
    const char* what;
    const char* fixture;  // below seawat
    const char* file;
    Edit edit;
    int line;              // where the import refuses the copy; 0 where it reads it
    const char* refusal;   // what the refusal says after "<file>, line <line>: "
    std::function<void(const ZMt3dData&)> read = {};  // what a copy read holds
    // A refused copy the engine may run to an end all the same, on values of no meaning: the
    // concentrations of a species number beyond the model's (memory of other arrays) or counts it
    // never set.
    bool undefinedForTheEngine = false;
};

inline const species& speciesNumber(const ZMt3dData& transport, int number)
{
    int seen = 0;
    for (const species* slot : transport.speciesList)
        if (slot->isActive && ++seen == number)
            return *slot;
    static const species none;
    ADD_FAILURE() << "no species " << number;
    return none;
}

inline std::vector<SeawatFileCase> seawatFileCases()
{
    return {
        // Refused where the engine stops.
        {"a tab in the columns of DENSEMIN (fixed fields)", "henry1", "henry.vdf",
         replaceLine(2, "\t        0         0"), 2, "a tab stands in the columns of DENSEMIN"},
        {"MT3DRHOFLG naming a species the model lacks", "henry1", "henry.vdf",
         replaceLine(1, "         9         1         1         0"), 1, "MT3DRHOFLG is 9, and the model has 1 species", {},
         true},
        {"MT3DRHOFLG below -1", "henry1", "henry.vdf", replaceLine(1, "        -2         1         1         0"), 1,
         "MT3DRHOFLG is -2"},
        {"a blank line before record 1, which the engine reads as record 1", "henry1", "henry.vdf", insertLine(1, ""), 5,
         "the array flag of stress period 1"},
        {"NSRHOEOS 0", "coastal6", "coastal_flow.vdf", replaceLine(4, "         0"), 4, "NSRHOEOS is 0"},
        {"MTRHOSPEC naming a species the model lacks", "coastal6", "coastal_flow.vdf",
         replaceLine(6, "         9   -0.3750       25."), 6, "MTRHOSPEC is 9, and the model has 2 species", {}, true},
        {"the viscosity file's last record cut", "coastal6", "coastal_flow.vsc", replaceLine(7, "2 239.4e-7 10."), 7,
         "AMUCOEFF"},
        {"MUTEMPOPT 2, whose five coefficients the file does not hold", "coastal6", "coastal_flow.vsc",
         replaceLine(5, "1 2"), 7, "AMUCOEFF"},
        {"MUTEMPOPT 4", "coastal6", "coastal_flow.vsc", replaceLine(5, "1 4"), 5, "MUTEMPOPT is 4", {}, true},
        {"MT3DMUFLG below -1", "coastal6", "coastal_flow.vsc", replaceLine(2, "-2"), 2, "MT3DMUFLG is -2", {}, true},
        {"MTMUTEMPSPEC naming a species the model lacks", "coastal6", "coastal_flow.vsc",
         replaceLine(7, "9 239.4e-7 10. 248.37 133.15"), 7, "MTMUTEMPSPEC is 9", {}, true},
        // Read to the engine's values where it runs.
        {"DENSEMIN and DENSEMAX whose fields touch", "henry5", "henry.vdf", replaceLine(2, "1000.000001025.00000"), 0, "",
         [](const ZMt3dData& t) {
             EXPECT_EQ(t.DENSEMIN, 1000.0);
             EXPECT_EQ(t.DENSEMAX, 1025.0);
         }},
        {"MTRHOSPEC, DRHODC and CRHOREF whose fields touch", "coastal6", "coastal_flow.vdf",
         replaceLine(5, "         1    0.70000."), 0, "",
         [](const ZMt3dData& t) {
             EXPECT_EQ(speciesNumber(t, 1).drhodc, 0.7);
             EXPECT_EQ(speciesNumber(t, 1).crhoref, 0.0);
         }},
        {"one species given twice, its terms summed", "coastal6", "coastal_flow.vdf",
         replaceLine(6, "         1   -0.3750       25."), 0, "",
         [](const ZMt3dData& t) {
             EXPECT_DOUBLE_EQ(speciesNumber(t, 1).drhodc, 0.325);
             EXPECT_DOUBLE_EQ(speciesNumber(t, 1).crhoref, -0.375 * 25.0 / 0.325);
             EXPECT_FALSE(speciesNumber(t, 2).densityOn);
         }},
        {"MT3DRHOFLG 1 with DRHODC's field blank", "henry1", "henry.vdf", replaceLine(3, "     1000."), 0, "",
         [](const ZMt3dData& t) {
             EXPECT_EQ(t.MT3DRHOFLG, -1);
             EXPECT_TRUE(speciesNumber(t, 1).densityOn) << "one term of slope 0, never a list of none";
             EXPECT_EQ(speciesNumber(t, 1).drhodc, 0.0);
         }},
        {"IWTABLE 2, which the engine corrects nothing for", "henry1", "henry.vdf",
         replaceLine(1, "         1         1         1         2"), 0, "",
         [](const ZMt3dData& t) { EXPECT_FALSE(t.IWTABLE); }},
        {"MT3DMUFLG -1 made 2: record 3 read list-directed over the lines after it", "coastal6", "coastal_flow.vsc",
         replaceLine(2, "2"), 0, "",
         [](const ZMt3dData& t) {
             EXPECT_EQ(t.MT3DMUFLG, -1);
             EXPECT_EQ(t.V_VISCREF, 8.904e-4);
             EXPECT_TRUE(speciesNumber(t, 2).viscosityOn);
             EXPECT_EQ(speciesNumber(t, 2).dmudc, 1.0);
             EXPECT_EQ(speciesNumber(t, 2).cmuref, 1.0);
             EXPECT_FALSE(speciesNumber(t, 1).viscosityOn);
             EXPECT_EQ(t.V_MUTEMPOPT, 0);
         }},
    };
}

}  // namespace seawatcases
