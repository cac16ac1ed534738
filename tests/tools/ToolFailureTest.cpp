/*
 * Runs three command-line tools as child processes, mostly with one thing wrong at a time, and
 * checks exit code, standard error and output file together. toolSetups() supplies accepted inputs
 * and writeInputs() puts them into a ToolRun folder beside a stale output; a test then spoils one
 * item, runs the tool and reads the result back. Exit code 0 goes with a written output, 1 with
 * refused data and no output left, 2 with a refused command line. The loops pick up a new table
 * entry by themselves, as long as its lists stay in step.
 */
#include "ToolRun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// One tool with a set of inputs that it accepts, and for each input a line it must refuse.
struct ToolSetup
{
    const char* tool;
    QString program;
    // The lists inputs, contents and refusedLines run in parallel: index i is a file name, its
    // accepted bytes and the line that spoils it. Each contents entry must end in a line feed,
    // because tests append a line to it and count line feeds to work out the line number they
    // expect.
    QStringList inputs;
    QList<QByteArray> contents;
    QList<QByteArray> refusedLines;
    QString output;
    // The input the engine (or mod2obs) writes in each model run.
    int engineOutput;

    // The output comes last, so an input has the same index here as in inputs; the pipe test
    // relies on that when it replaces arguments[piped].
    QStringList arguments() const { return inputs + QStringList{output}; }
};

// Values stand in the order of ToolSetup's members. Both gage texts hold a single data row, at
// time 0, and the observation times ask for time 0, so an unspoiled run has a value to write while
// times such as 5 or -1 have none.
QList<ToolSetup> toolSetups()
{
    // The last column of the data row, 1.6646263E+01, is what
    // ReachprobeReadsTheEngineFlowFromAPipe expects as 16.646263; changing it here means changing
    // that test too.
    const QByteArray streamGage =
        " \"GAGE No.  1:  K,I,J Coord. =   1,  3,  4;  STREAM SEGMENT =   1;  REACH =   4 \"\n"
        "     \"DATA: Time           Stage            Flow           Depth           Width      Midpt-Flow \"\n"
        "     0.0000000E+00   1.0784509E+03   1.5417415E+01   1.0430735E+00   1.0952759E+01   1.6646263E+01\n";
    const QByteArray lakeGage =
        " \"GAGE No.  1:  Lake No. =   1 \"\n"
        "    \"DATA: Time       Stage(H)         Volume \"\n"
        "     0.0000000E+00    110.0000000  4.9009948E+07\n";
    // The refused lines fail in different ways: a field full of asterisks, a letter for a number,
    // a missing value, NaN, 1e400 (beyond the range of a double) and 13/45/2000, which is no date
    // whether the day or the month comes first. For tierblend engineOutput is 1, since the mod2obs
    // output is its second input.
    return {
        {"reachprobe", reachprobeProgram(), {"model.sg1", "pest.streamreach", "pest.streamflowobstimes"},
         {streamGage, "obs1 1 4 1\n", "obs1 0\n"},
         {"     1.0E+00   1.0E+03   1.5E+01   1.0E+00   1.0E+01   ********", "obs2 1 x 1", "obs1"},
         "pest.streamoutput", 0},
        {"poolprobe", poolprobeProgram(), {"model.got", "pest.lakeobspt", "pest.lakestageobstimes"},
         {lakeGage, "pt 1 1\n", "pt 0\n"},
         {"     1.0E+00    NaN  4.9E+07", "pt 1", "pt 1e400"},
         "pest.lakeoutput", 0},
        {"tierblend", tierblendProgram(), {"pest.boreinfo", "pest.mod2obsheadoutput"},
         {"b~1 1\n", "b~1 01/01/2000 00:00:00 1\n"},
         {"b~2 heavy", "b~1 13/45/2000 00:00:00 1"},
         "pest.headoutput", 1},
    };
}

// Leaves out the input at index skipped; the default -1 matches no index, so all are written.
void writeInputs(const ToolRun& run, const ToolSetup& setup, int skipped = -1)
{
    for (int i = 0; i < setup.inputs.size(); ++i) {
        if (i != skipped)
            run.write(setup.inputs[i], setup.contents[i]);
    }
    // The stale output is what gives the later checks their force: after a failed run its absence
    // proves that the tool removed it, and after a good run the missing word "stale" proves that
    // it was replaced.
    run.write(setup.output, " stale 1 2\r\n");
}

}  // namespace

TEST(ToolFailure, AcceptedInputsWriteOutput)
{
    for (const ToolSetup& setup : toolSetups()) {
        ToolRun run(setup.program);
        writeInputs(run, setup);
        // ASSERT_TRUE returns from the whole test, so a tool that cannot be run also ends the loop
        // for the tools after it; the EXPECT checks go on.
        ASSERT_TRUE(run.run(setup.arguments())) << setup.tool;
        EXPECT_EQ(run.exitCode(), 0) << setup.tool << run.standardError().constData();
        const QByteArray output = run.read(setup.output);
        EXPECT_TRUE(output.endsWith("\r\n") && !output.contains("stale")) << setup.tool << output.constData();
    }
}

TEST(ToolFailure, MissingInputLeavesNoOutput)
{
    for (const ToolSetup& setup : toolSetups()) {
        // A fresh folder for each missing file keeps an output or input of the previous round from
        // hiding the failure.
        for (int missing = 0; missing < setup.inputs.size(); ++missing) {
            ToolRun run(setup.program);
            writeInputs(run, setup, missing);
            ASSERT_TRUE(run.run(setup.arguments()));
            EXPECT_EQ(run.exitCode(), 1) << setup.tool;
            EXPECT_TRUE(run.standardError().contains(setup.inputs[missing].toLatin1())) << run.standardError().constData();
            // Even with an input missing from the start, the old output must go, or the next
            // reader would take its values for those of this run.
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
            // Written over the good file from writeInputs(), so the good lines come first and only
            // the last line is at fault.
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
    // The bytes follow from a formula, beginning 0, 239, 222, so a failure can be repeated
    // exactly. The largest product, 8191 * 7919, still fits an int.
    QByteArray garbage;
    for (int i = 0; i < 8192; ++i)
        garbage += char((i * 7919 + i / 13) % 256);
    for (const ToolSetup& setup : toolSetups()) {
        for (int input = 0; input < setup.inputs.size(); ++input) {
            ToolRun run(setup.program);
            writeInputs(run, setup);
            run.write(setup.inputs[input], garbage);
            // run() returns false for a crash and also for a program still going after its time
            // limit, so this line catches endless loops too.
            ASSERT_TRUE(run.run(setup.arguments())) << setup.tool << " crashed on garbage";
            // Garbage may be refused or accepted; what is fixed is that an output exists exactly
            // when the exit code is 0.
            EXPECT_EQ(run.exitCode() == 0, run.exists(setup.output)) << setup.tool;
        }
        // No stale output is written here, so the empty file found afterwards must have been made
        // by the tool: inputs without records are a success with nothing to report.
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
        // One argument is too few for each of the tools, and the file it names is not even
        // written: the exit code must be 2 for usage, not 1 for a missing input.
        ASSERT_TRUE(tooFew.run({setup.inputs.first()}));
        EXPECT_EQ(tooFew.exitCode(), 2) << setup.tool;
        EXPECT_TRUE(tooFew.standardError().contains("Usage: ")) << tooFew.standardError().constData();

        ToolRun overwrite(setup.program);
        writeInputs(overwrite, setup);
        // The last input is named again as the output. The tool must notice before it removes the
        // earlier output, or it would delete its own input; the bytes are compared below for that
        // reason.
        ASSERT_TRUE(overwrite.run(setup.inputs + QStringList{setup.inputs.last()}));
        EXPECT_EQ(overwrite.exitCode(), 2) << setup.tool;
        EXPECT_EQ(overwrite.read(setup.inputs.last()), setup.contents.last()) << setup.tool;
    }
}

// The model command makes "modelrun.start" as its run starts and names it: an engine output the
// run did not write (missing, or left by the run before) is refused, never read as this run's.
TEST(ToolFailure, AnEngineOutputNotOfThisRunIsRefused)
{
    // Taken once, so that the start file and the engine output are dated from the same instant and
    // the cases don't depend on how fast the test runs.
    const QDateTime now = QDateTime::currentDateTime();
    const struct
    {
        const char* what;
        bool outputWritten;
        QDateTime outputTime;  // invalid: as written
        bool startWritten;
        int exitCode;
        // An empty message is contained in any text, so the accepted cases put no demand on
        // standard error.
        const char* message;
    } cases[] = {
        {"written in this run", true, {}, true, 0, ""},
        {"written at the very time of the start", true, now, true, 0, ""},
        {"left by the run before", true, now.addSecs(-60), true, 1, "is older than this model run"},
        {"missing", false, {}, true, 1, "is missing: the model run wrote no output"},
        {"without the start file", true, {}, false, 1, "modelrun.start is missing"},
    };
    for (const ToolSetup& setup : toolSetups()) {
        const QString engineOutput = setup.inputs[setup.engineOutput];
        for (const auto& c : cases) {
            ToolRun run(setup.program);
            if (c.startWritten) {
                run.write("modelrun.start", "");
                // The time must be set by hand, as write() leaves the moment of writing, which is
                // later than now. QFile needs the file open for this, and ReadWrite opens it
                // without emptying it. The file is closed at the end of the block, before the tool
                // starts.
                QFile start(run.path("modelrun.start"));
                ASSERT_TRUE(start.open(QIODevice::ReadWrite));
                ASSERT_TRUE(start.setFileTime(now, QFileDevice::FileModificationTime));
            }
            // Only the engine output is held back in the "missing" case; the other inputs are
            // there, so the message can't be about them.
            writeInputs(run, setup, c.outputWritten ? -1 : setup.engineOutput);
            if (c.outputWritten) {
                QFile output(run.path(engineOutput));
                ASSERT_TRUE(output.open(QIODevice::ReadWrite));
                // Without a time of its own the output is dated 1 ms after the start. Together
                // with the case dated exactly now this pins the limit: equal is accepted, and 60
                // seconds earlier is refused.
                ASSERT_TRUE(output.setFileTime(c.outputTime.isValid() ? c.outputTime : now.addMSecs(1),
                                               QFileDevice::FileModificationTime));
            }
            ASSERT_TRUE(run.run(QStringList{"--run-start", "modelrun.start"} + setup.arguments()));
            EXPECT_EQ(run.exitCode(), c.exitCode) << setup.tool << ", engine output " << c.what << ": "
                                                  << run.standardError().constData();
            EXPECT_EQ(run.exists(setup.output), c.exitCode == 0) << setup.tool << ", " << c.what;
            EXPECT_TRUE(run.standardError().contains(c.message)) << run.standardError().constData();
        }
        // The option may stand anywhere; without its file it is a usage error.
        ToolRun after(setup.program);
        // The start file has to be written before the inputs, since both keep their natural times
        // here; the other way round the engine output could count as older than the run.
        after.write("modelrun.start", "");
        writeInputs(after, setup);
        ASSERT_TRUE(after.run(setup.arguments() + QStringList{"--run-start", "modelrun.start"}));
        EXPECT_EQ(after.exitCode(), 0) << setup.tool << after.standardError().constData();
        ToolRun bare(setup.program);
        writeInputs(bare, setup);
        ASSERT_TRUE(bare.run(setup.arguments() + QStringList{"--run-start"}));
        EXPECT_EQ(bare.exitCode(), 2) << setup.tool;
        EXPECT_TRUE(bare.standardError().contains("--run-start takes the file")) << bare.standardError().constData();
    }
}

// The heading gives a segment but no reach. Standard error is compared whole, so this refusal must
// be that one sentence, without a line number or a second message.
TEST(ToolFailure, ReachprobeRefusesGageWithoutReach)
{
    ToolRun run(reachprobeProgram());
    run.write("model.sg1",
              " \"GAGE No.  1:  K,I,J Coord. =   1,  3,  4;  STREAM SEGMENT =   2 \"\n"
              "     \"DATA: Time  Stage  Flow  Depth  Width  Midpt-Flow \"\n"
              "     0.0   1.0   2.0   3.0   4.0   5.0\n");
    run.write("pest.streamreach", "obs1 2 3 1\n");
    run.write("pest.streamflowobstimes", "obs1 0\n");
    // The output name holds "%1", which QString::arg() would take for a place marker. The file of
    // exactly this name has to be gone afterwards.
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
        // The faulty line is the last one, so the number of line feeds is its line number, with
        // nothing to add.
        const QByteArray place = (c.inputs[0] + ", line " + QString::number(c.gages.count('\n'))).toLatin1();
        EXPECT_TRUE(run.standardError().startsWith(place)) << run.standardError().constData();
        EXPECT_FALSE(run.exists("out"));
    }
}

namespace {

// What a path is, as stat tells it after following links: its type bits and its device number.
struct FileKind
{
    // Zero for both members also stands for a path that stat could not read, so a target that was
    // removed compares unequal to what it was.
    mode_t type = 0;
    dev_t device = 0;
    bool operator==(const FileKind& other) const { return type == other.type && device == other.device; }
};

// The mask S_IFMT drops the permission bits, and st_rdev is the number of the device that a node
// stands for, not of the disk holding it. Two folders therefore compare equal, which is why the
// test also reads a file kept inside one.
FileKind kindOf(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {mode_t(status.st_mode & S_IFMT), status.st_rdev};
}

}  // namespace

// Root may write to anything, so a device node or a pipe given as the output must be refused by
// what it is: the tool would otherwise remove it and leave a regular file in its place.
TEST(ToolFailure, OutputThatIsNoRegularFileIsRefusedAndLeftAlone)
{
    for (const ToolSetup& setup : toolSetups()) {
        ToolRun run(setup.program);
        writeInputs(run, setup);
        QStringList targets;
        // Nobody reads from this pipe, so a tool that opened it for writing would block; run()
        // would then give up and return false.
        ASSERT_EQ(::mkfifo(QFile::encodeName(run.path("fifo")).constData(), 0644), 0);
        targets << "fifo";
        ASSERT_TRUE(QDir(run.path(".")).mkdir("folder"));
        run.write("folder/kept", "kept");
        targets << "folder";
        // QFile::link() takes the target first and the link's name second.
        ASSERT_TRUE(QFile::link(run.path("fifo"), run.path("link-to-fifo")));
        ASSERT_TRUE(QFile::link(run.path("folder"), run.path("link-to-folder")));
        targets << "link-to-fifo" << "link-to-folder";
        // The null device's numbers (character device 1, 3), made in the test's own folder.
        if (::mknod(QFile::encodeName(run.path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            targets << "null";
        else
            std::cout << "[ NOTE ] no device node test for " << setup.tool << ": mknod not permitted (errno "
                      << errno << ")\n";

        // All targets share one folder, which works because a correct refusal changes nothing; the
        // links depend on "fifo" and "folder" surviving the earlier rounds.
        for (const QString& target : targets) {
            const FileKind before = kindOf(run.path(target));
            const bool wasLink = QFileInfo(run.path(target)).isSymLink();
            ASSERT_TRUE(run.run(setup.inputs + QStringList{target})) << setup.tool << " " << target.toStdString();
            EXPECT_EQ(run.exitCode(), 2) << setup.tool << " " << target.toStdString();
            EXPECT_TRUE(run.standardError().contains(target.toLatin1())) << run.standardError().constData();
            EXPECT_TRUE(kindOf(run.path(target)) == before) << setup.tool << " changed " << target.toStdString();
            // kindOf() looks through links, so on its own it would miss a link replaced by
            // something of its target's kind.
            EXPECT_EQ(QFileInfo(run.path(target)).isSymLink(), wasLink) << target.toStdString();
        }
        EXPECT_EQ(run.read("folder/kept"), QByteArray("kept"));
    }
}

// An input given as a pipe (a process substitution, /dev/stdin) has no size: it must be read to
// its end like the file it carries.
TEST(ToolFailure, InputsThatArePipesAreReadToTheirEnd)
{
    for (const ToolSetup& setup : toolSetups()) {
        ToolRun fromFiles(setup.program);
        writeInputs(fromFiles, setup);
        ASSERT_TRUE(fromFiles.run(setup.arguments()));
        ASSERT_EQ(fromFiles.exitCode(), 0) << fromFiles.standardError().constData();
        // The output from plain files is the yardstick for the piped runs. It must not be empty,
        // or two empty outputs would agree and prove nothing.
        const QByteArray expected = fromFiles.read(setup.output);
        ASSERT_FALSE(expected.isEmpty()) << setup.tool;

        for (int piped = 0; piped < setup.inputs.size(); ++piped) {
            ToolRun run(setup.program);
            writeInputs(run, setup);
            run.setStandardInput(setup.contents[piped]);
            QStringList arguments = setup.arguments();
            // ToolRun feeds the same bytes through a pipe and closes it after them; that close is
            // the end the tool has to read up to.
            arguments[piped] = "/dev/stdin";
            ASSERT_TRUE(run.run(arguments));
            EXPECT_EQ(run.exitCode(), 0) << setup.tool << run.standardError().constData();
            EXPECT_EQ(run.read(setup.output), expected) << setup.tool << " with input " << piped << " piped";
        }
    }
}

TEST(ToolFailure, ReachprobeReadsTheEngineFlowFromAPipe)
{
    ToolRun run(reachprobeProgram());
    // Copied by value, as the table returned by toolSetups() is gone once this statement ends.
    const QList<QByteArray> contents = toolSetups().first().contents;
    run.setStandardInput(contents[0]);
    run.write("pest.streamreach", contents[1]);
    run.write("pest.streamflowobstimes", contents[2]);
    // No model.sg1 exists in this folder, so the flow can come only from the pipe.
    ASSERT_TRUE(run.run({"/dev/stdin", "pest.streamreach", "pest.streamflowobstimes", "out"}));
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(run.read("out"), QByteArray(" obs1 0 16.646263\r\n"));
}

// Text parsing stops at a NUL byte, so "1\0zzz" would read as 1: the whole token is refused.
TEST(ToolFailure, NulByteInAValueIsReportedWithItsPlace)
{
    for (const ToolSetup& setup : toolSetups()) {
        for (int input = 0; input < setup.inputs.size(); ++input) {
            ToolRun run(setup.program);
            writeInputs(run, setup);
            QByteArray content = setup.contents[input];
            const int lastLineEnd = content.lastIndexOf('\n');
            // The length 4 must be given, because QByteArray would otherwise stop at the leading
            // NUL and insert nothing. Placed before the final line feed it extends the last value:
            // "obs1 0" becomes "obs1 0", NUL, "zzz".
            content.insert(lastLineEnd, QByteArray("\0zzz", 4));
            run.write(setup.inputs[input], content);
            ASSERT_TRUE(run.run(setup.arguments()));
            const QByteArray place =
                QString("%1, line %2: ").arg(setup.inputs[input]).arg(content.count('\n')).toLatin1();
            EXPECT_EQ(run.exitCode(), 1) << setup.tool << " " << setup.inputs[input].toStdString();
            EXPECT_TRUE(run.standardError().contains(place) && run.standardError().contains("NUL"))
                << place.constData() << " in " << run.standardError().constData();
            EXPECT_FALSE(run.exists(setup.output)) << setup.tool;
        }
    }
}

// Each time written as 0 for want of a simulated value is named once on standard error; the
// output stays as it was.
TEST(ToolFailure, TimesWithoutValueAreNamedOnStandardError)
{
    const QList<ToolSetup> setups = toolSetups();
    // Only the first two tools take observation times as a third input; tierblend has two inputs,
    // so inputs[2] would be out of range.
    for (int tool = 0; tool < 2; ++tool) {
        const ToolSetup& setup = setups[tool];
        ToolRun run(setup.program);
        writeInputs(run, setup);
        const QString name = tool == 0 ? "obs1" : "pt";
        // Time 0 has a value, while 5 and -1 lie outside the single row. Time 5 is asked for twice
        // and must be named twice, in the order of the requests.
        run.write(setup.inputs[2], (name + " 0\n" + name + " 5\n" + name + " -1\n" + name + " 5\n").toLatin1());
        ASSERT_TRUE(run.run(setup.arguments()));
        EXPECT_EQ(run.exitCode(), 0) << setup.tool;
        // trimmed() removes the final line end, which would otherwise give split() an extra empty
        // entry and spoil the count.
        const QList<QByteArray> warnings = run.standardError().trimmed().split('\n');
        const QStringList expected = {name + " has no simulated value at time 5; 0 is written",
                                      name + " has no simulated value at time -1; 0 is written",
                                      name + " has no simulated value at time 5; 0 is written"};
        ASSERT_EQ(warnings.size(), expected.size()) << run.standardError().constData();
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(warnings[i].endsWith(expected[i].toLatin1())) << warnings[i].constData();
        const QByteArray output = run.read(setup.output);
        EXPECT_TRUE(output.endsWith(" " + name.toLatin1() + " 5 0\r\n")) << output.constData();
        // All four requests keep their line in the output, with or without a value.
        EXPECT_EQ(output.count('\n'), 4);
    }
}
