/*
 * Checks how a parameter is taken from a definition line and how parameters and their instances
 * are then looked up by name. The first test feeds text to readDefinition and compares the parsed
 * members, then the exact refusal texts. The second builds ZListParameter objects by hand, so the
 * lookup is checked without any parsing.
 */
#include "core/packages/list/ZParameter.h"

#include <gtest/gtest.h>

TEST(ListParameter, DefinitionLinesFollowTheEnginesRules)
{
    struct Case {
        const char* line;
        double parval;
        int nlst;
        int timeVarying;
        int numinst;
    };
    // Names and types are upper-cased, commas separate fields as blanks do, and a Fortran D
    // exponent is accepted, so 2.5D-1 becomes 0.25. A missing NLST reads as 0, and NUMINST stays 1
    // unless a count follows INSTANCES.
    const Case cases[] = {
        {"w_1 q 2.5D-1 3", 0.25, 3, 0, 1},
        {"W_1,Q,-100,2,INSTANCES,4", -100.0, 2, 1, 4},
        {"w_1 q 7", 7.0, 0, 0, 1},
        {"w_1 q 7 1 instances", 7.0, 1, 0, 1},  // INSTANCES without a count is not a declaration
    };
    for (const Case& c : cases) {
        ZParameter parameter;
        ASSERT_TRUE(parameter.readDefinition(QString::fromLatin1(c.line), {})) << c.line;
        EXPECT_EQ(parameter.PARNAM, QStringLiteral("W_1")) << c.line;
        EXPECT_EQ(parameter.PARTYP, QStringLiteral("Q")) << c.line;
        EXPECT_DOUBLE_EQ(parameter.Parval, c.parval) << c.line;
        EXPECT_EQ(parameter.NLST, c.nlst) << c.line;
        EXPECT_EQ(parameter.timeVarying, c.timeVarying) << c.line;
        EXPECT_EQ(parameter.NUMINST, c.numinst) << c.line;
    }

    ZParameter parameter;
    EXPECT_FALSE(parameter.readDefinition(QStringLiteral("w_1 q abc 3"), {}));
    // NaN, infinity and overflow are no values; the problem names the field.
    const struct {
        const char* line;
        const char* problem;
    } refused[] = {
        {"w_1 q nan 3", "\"NAN\" is not a finite number (expected Parval of the parameter definition)"},
        {"w_1 q inf 3", "\"INF\" is not a finite number (expected Parval of the parameter definition)"},
        {"w_1 q 1e400 3", "\"1E400\" is not a finite number (expected Parval of the parameter definition)"},
        {"w_1 q 1 nan", "\"NAN\" is not a whole number (expected NLST)"},
        {"w_1 q 1 -2", "NLST is -2; it must be at least 0"},
        {"w_1 q 1 2 instances 0", "NUMINST is 0; it must be at least 1"},
    };
    for (const auto& c : refused) {
        QString problem;
        EXPECT_FALSE(parameter.readDefinition(QString::fromLatin1(c.line), {}, &problem)) << c.line;
        EXPECT_EQ(problem, QString::fromLatin1(c.problem)) << c.line;
    }
    // The override's key is matched without regard to case: w_1 applies to W_1 and its 9.5
    // replaces the 2 of the line.
    ASSERT_TRUE(parameter.readDefinition(QStringLiteral("W_1 Q 2 3"), {{QStringLiteral("w_1"), 9.5}}));
    EXPECT_DOUBLE_EQ(parameter.Parval, 9.5);  // PVAL overrides the file's value
}

TEST(ListParameter, PeriodsSelectParametersAndInstancesByName)
{
    using Parameter = ZListParameter<int>;
    Parameter first;
    first.PARNAM = QStringLiteral("RIV_A");
    Parameter::Instance spring;
    spring.INSTNAM = QStringLiteral("SPRING");
    spring.cells = {1, 2};
    Parameter::Instance fall;
    fall.INSTNAM = QStringLiteral("FALL");
    fall.cells = {3};
    first.instances = {spring, fall};
    Parameter second;
    second.PARNAM = QStringLiteral("RIV_B");
    const QList<Parameter> parameters = {first, second};

    const Parameter* found = Parameter::find(parameters, QStringLiteral("riv_a"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->instance(QStringLiteral("fall"))->cells, QVector<int>({3}));
    // A name that matches no instance, or no name at all, falls back to the first instance, here
    // SPRING with cells 1 and 2. A parameter without instances has nothing to fall back to and
    // gives null.
    EXPECT_EQ(found->instance(QStringLiteral("WINTER"))->cells, QVector<int>({1, 2}));
    EXPECT_EQ(found->instance(QString())->cells, QVector<int>({1, 2}));
    EXPECT_EQ(Parameter::find(parameters, QStringLiteral("RIV_B"))->instance(QString()), nullptr);
    EXPECT_EQ(Parameter::find(parameters, QStringLiteral("RIV_C")), nullptr);
}
