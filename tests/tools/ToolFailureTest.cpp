#include "ToolRun.h"

#include <gtest/gtest.h>

namespace {

// One tool with a set of inputs that it accepts, and for each input a line it must refuse.
struct ToolSetup
{
    const char* tool;
    QString program;
    QStringList inputs;
    QList<QByteArray> contents;
    QList<QByteArray> refusedLines;
    QString output;

    QStringList arguments() const { return inputs + QStringList{output}; }
};

QList<ToolSetup> toolSetups()
{
    const QByteArray streamGage =
        " \"GAGE No.  1:  K,I,J Coord. =   1,  3,  4;  STREAM SEGMENT =   1;  REACH =   4 \"\n"
        "     \"DATA: Time           Stage            Flow           Depth           Width      Midpt-Flow \"\n"
        "     0.0000000E+00   1.0784509E+03   1.5417415E+01   1.0430735E+00   1.0952759E+01   1.6646263E+01\n";
    const QByteArray lakeGage =
        " \"GAGE No.  1:  Lake No. =   1 \"\n"
        "    \"DATA: Time       Stage(H)         Volume \"\n"
        "     0.0000000E+00    110.0000000  4.9009948E+07\n";
    return {
        {"reachprobe", reachprobeProgram(), {"model.sg1", "pest.streamreach", "pest.streamflowobstimes"},
         {streamGage, "obs1 1 4 1\n", "obs1 0\n"},
         {"     1.0E+00   1.0E+03   1.5E+01   1.0E+00   1.0E+01   ********", "obs2 1 x 1", "obs1"},
         "pest.streamoutput"},
        {"poolprobe", poolprobeProgram(), {"model.got", "pest.lakeobspt", "pest.lakestageobstimes"},
         {lakeGage, "pt 1 1\n", "pt 0\n"},
         {"     1.0E+00    NaN  4.9E+07", "pt 1", "pt 1e400"},
         "pest.lakeoutput"},
        {"tierblend", tierblendProgram(), {"pest.boreinfo", "pest.mod2obsheadoutput"},
         {"b~1 1\n", "b~1 01/01/2000 00:00:00 1\n"},
         {"b~2 heavy", "b~1 13/45/2000 00:00:00 1"},
         "pest.headoutput"},
    };
}

void writeInputs(const ToolRun& run, const ToolSetup& setup, int skipped = -1)
{
    for (int i = 0; i < setup.inputs.size(); ++i) {
        if (i != skipped)
            run.write(setup.inputs[i], setup.contents[i]);
    }
    run.write(setup.output, " stale 1 2\r\n");
}

}  // namespace

TEST(ToolFailure, AcceptedInputsWriteOutput)
{
    for (const ToolSetup& setup : toolSetups()) {
        ToolRun run(setup.program);
        writeInputs(run, setup);
        ASSERT_TRUE(run.run(setup.arguments())) << setup.tool;
        EXPECT_EQ(run.exitCode(), 0) << setup.tool << run.standardError().constData();
        const QByteArray output = run.read(setup.output);
        EXPECT_TRUE(output.endsWith("\r\n") && !output.contains("stale")) << setup.tool << output.constData();
    }
}

TEST(ToolFailure, MissingInputLeavesNoOutput)
{
    for (const ToolSetup& setup : toolSetups()) {
        for (int missing = 0; missing < setup.inputs.size(); ++missing) {
            ToolRun run(setup.program);
            writeInputs(run, setup, missing);
            ASSERT_TRUE(run.run(setup.arguments()));
            EXPECT_EQ(run.exitCode(), 1) << setup.tool;
            EXPECT_TRUE(run.standardError().contains(setup.inputs[missing].toLatin1())) << run.standardError().constData();
            EXPECT_FALSE(run.exists(setup.output)) << setup.tool << " without " << setup.inputs[missing].toStdString();
        }
    }
}

TEST(ToolFailure, LineThatDoesNotParseIsReportedWithItsPlace)
{
    for (const ToolSetup& setup : toolSetups()) {
        for (int input = 0; input < setup.inputs.size(); ++input) {
            ToolRun run(setup.program);
            writeInputs(run, setup);
            const QByteArray good = setup.contents[input];
            run.write(setup.inputs[input], good + setup.refusedLines[input] + "\n");
            ASSERT_TRUE(run.run(setup.arguments()));
            const QByteArray place = QString("%1, line %2: ").arg(setup.inputs[input]).arg(good.count('\n') + 1).toLatin1();
            EXPECT_EQ(run.exitCode(), 1) << setup.tool << " " << setup.refusedLines[input].constData();
            EXPECT_TRUE(run.standardError().contains(place)) << place.constData() << " in " << run.standardError().constData();
            EXPECT_FALSE(run.exists(setup.output)) << setup.tool;
        }
    }
}

TEST(ToolFailure, GarbageOrEmptyInputsNeverCrash)
{
    QByteArray garbage;
    for (int i = 0; i < 8192; ++i)
        garbage += char((i * 7919 + i / 13) % 256);
    for (const ToolSetup& setup : toolSetups()) {
        for (int input = 0; input < setup.inputs.size(); ++input) {
            ToolRun run(setup.program);
            writeInputs(run, setup);
            run.write(setup.inputs[input], garbage);
            ASSERT_TRUE(run.run(setup.arguments())) << setup.tool << " crashed on garbage";
            EXPECT_EQ(run.exitCode() == 0, run.exists(setup.output)) << setup.tool;
        }
        ToolRun empty(setup.program);
        for (const QString& input : setup.inputs)
            empty.write(input, "");
        ASSERT_TRUE(empty.run(setup.arguments()));
        EXPECT_EQ(empty.exitCode(), 0) << setup.tool;
        EXPECT_TRUE(empty.exists(setup.output) && empty.read(setup.output).isEmpty()) << setup.tool;
    }
}

TEST(ToolFailure, BadCommandLinesAreRefused)
{
    for (const ToolSetup& setup : toolSetups()) {
        ToolRun tooFew(setup.program);
        ASSERT_TRUE(tooFew.run({setup.inputs.first()}));
        EXPECT_EQ(tooFew.exitCode(), 2) << setup.tool;
        EXPECT_TRUE(tooFew.standardError().contains("Usage: ")) << tooFew.standardError().constData();

        ToolRun overwrite(setup.program);
        writeInputs(overwrite, setup);
        ASSERT_TRUE(overwrite.run(setup.inputs + QStringList{setup.inputs.last()}));
        EXPECT_EQ(overwrite.exitCode(), 2) << setup.tool;
        EXPECT_EQ(overwrite.read(setup.inputs.last()), setup.contents.last()) << setup.tool;
    }
}

TEST(ToolFailure, ReachprobeRefusesGageWithoutReach)
{
    ToolRun run(reachprobeProgram());
    run.write("model.sg1",
              " \"GAGE No.  1:  K,I,J Coord. =   1,  3,  4;  STREAM SEGMENT =   2 \"\n"
              "     \"DATA: Time  Stage  Flow  Depth  Width  Midpt-Flow \"\n"
              "     0.0   1.0   2.0   3.0   4.0   5.0\n");
    run.write("pest.streamreach", "obs1 2 3 1\n");
    run.write("pest.streamflowobstimes", "obs1 0\n");
    run.write("pest%1out", " stale\r\n");
    ASSERT_TRUE(run.run({"model.sg1", "pest.streamreach", "pest.streamflowobstimes", "pest%1out"}));
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_EQ(run.standardError(), QByteArray("Incorrect data found in model.sg1\n"));
    EXPECT_FALSE(run.exists("pest%1out"));
}

// Gages sharing one output file write one line each per output time; a line whose time differs
// from the rest of its round cannot be placed on a gage with confidence.
TEST(ToolFailure, SharedGageLinesOutOfStepAreRefused)
{
    struct Case { QString program; QStringList inputs; QByteArray gages; QByteArray points; };
    const Case cases[] = {
        {reachprobeProgram(), {"model.sg1", "pest.streamreach", "pest.streamflowobstimes"},
         "\"GAGE No. 1: ; STREAM SEGMENT = 1; REACH = 1 \"\n\"DATA: Time Midpt-Flow \"\n"
         "\"GAGE No. 2: ; STREAM SEGMENT = 2; REACH = 1 \"\n\"DATA: Time Midpt-Flow \"\n"
         "1 5\n1 6\n2 5\n3 6\n",
         "q 1 1 1\n"},
        {poolprobeProgram(), {"model.got", "pest.lakeobspt", "pest.lakestageobstimes"},
         "\"GAGE No. 1: Lake No. = 1 \"\n\"DATA: Time Stage(H) Volume \"\n0 5 1\n"
         "\"GAGE No. 2: Lake No. = 2 \"\n\"DATA: Time Stage(H) Volume \"\n0 6 1\n"
         "1 5 1\n2 6 1\n",
         "q 1 1\n"},
    };
    for (const Case& c : cases) {
        ToolRun run(c.program);
        run.write(c.inputs[0], c.gages);
        run.write(c.inputs[1], c.points);
        run.write(c.inputs[2], "q 1\n");
        ASSERT_TRUE(run.run(c.inputs + QStringList{"out"}));
        EXPECT_EQ(run.exitCode(), 1);
        const QByteArray place = (c.inputs[0] + ", line " + QString::number(c.gages.count('\n'))).toLatin1();
        EXPECT_TRUE(run.standardError().startsWith(place)) << run.standardError().constData();
        EXPECT_FALSE(run.exists("out"));
    }
}
