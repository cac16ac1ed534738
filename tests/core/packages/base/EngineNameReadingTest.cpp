// A stored name as its engine reads the line it is written on: the names MODFLOW opens of it,
// and why the open and build checks refuse it (the rule held to each of those names).
#include "core/formats/EngineNameReading.h"
#include "core/formats/Mnw1Lines.h"
#include "core/formats/TransportLinkOptions.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using EngineNameReading::Line;

const char* const kOwn = "it is a name of the program's own files";

TEST(EngineNameReading, AHostileNameIsHeldToTheRuleAsTheEngineReadsItsLine)
{
    const struct {
        Line line;
        QString stored;
        QStringList read;     // the names the engine opens
        QString problem;      // empty: it may be written
    } cases[] = {
        {Line::Mnw1FileRecord, "MNW1_BYNODE.txt", {"MNW1_BYNODE.txt"}, ""},
        {Line::Mnw1FileRecord, "wells by node.txt", {"wells"}, ""},
        {Line::Mnw1FileRecord, "modelrun.bat x", {"modelrun.bat"},
         QStringLiteral("the engine reads it as \"modelrun.bat\" (MNW1 ends the name of a FILE: record at a blank): %1").arg(kOwn)},
        {Line::Mnw1FileRecord, "startit x", {"startit"},
         QStringLiteral("the engine reads it as \"startit\" (MNW1 ends the name of a FILE: record at a blank): %1").arg(kOwn)},
        {Line::Mnw1FileRecord, "settings.fig x", {"settings.fig"},
         QStringLiteral("the engine reads it as \"settings.fig\" (MNW1 ends the name of a FILE: record at a blank): %1").arg(kOwn)},
        // MNW1 reads a comma as part of the name: the engine writes "modelrun.bat,x".
        {Line::Mnw1FileRecord, "modelrun.bat,x", {"modelrun.bat,x"}, ""},
        {Line::Mnw1FileRecord, "MODELR~1.BAT", {"MODELR~1.BAT"}, kOwn},
        {Line::Mnw1FileRecord, "redirect.txt", {"redirect.txt"},
         "MODFLOW's MNW1 reader takes a line holding REDIRECT and a colon for a switch to another input file"},
        {Line::NameFileEntry, "lak1b_bath.txt", {"lak1b_bath.txt"}, ""},
        {Line::NameFileEntry, "modelrun.bat x", {"modelrun.bat"},
         QStringLiteral("the engine reads it as \"modelrun.bat\" (a name file's entry ends its name at a blank or a comma): %1")
             .arg(kOwn)},
        {Line::NameFileEntry, "modelrun.bat,x", {"modelrun.bat"},
         QStringLiteral("the engine reads it as \"modelrun.bat\" (a name file's entry ends its name at a blank or a comma): %1")
             .arg(kOwn)},
        {Line::NameFileEntry, "BEOPES~1.SH", {"BEOPES~1.SH"}, kOwn},
        {Line::NameFileEntry, "a,b.txt", {"a"}, ""},
        {Line::TransportLink, "flows.ftl", {"flows.ftl"}, ""},
        {Line::TransportLink, "modelrun.bat,x", {"modelrun.bat,x", "modelrun.bat"},
         QStringLiteral("the engine reads it as \"modelrun.bat\" (the link file is named on a line of the LMT6 file and on an "
                        "entry of the transport name file, which ends a name at a blank or a comma): %1")
             .arg(kOwn)},
        {Line::Mnw1SiteLabel, "Well-A", {"MNW1Output.Well-A.txt"}, ""},
        // A label is written as a word of plain characters: never a path, nor a shell's text.
        {Line::Mnw1SiteLabel, "x/../../../../victim/s", {"MNW1Output.x_.._.._.._.._victim_s.txt"}, ""},
        {Line::Mnw1SiteLabel, "touch${IFS}PWNED;#", {"MNW1Output.touch__IFS_PWNED__.txt"}, ""},
        {Line::Mnw1SiteLabel, "Redirect-1", {"MNW1Output.Redirect-1.txt"},
         "MODFLOW's MNW1 reader takes a line holding REDIRECT and a colon for a switch to another input file"},
        {Line::Mnw1SiteLabel, "return to control", {"MNW1Output.return.txt"}, ""},
        {Line::Whole, "modelrun.bat x", {"modelrun.bat x"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(EngineNameReading::namesRead(c.line, c.stored), c.read);
        EXPECT_EQ(EngineNameReading::problem(c.line, c.stored), c.problem);
    }
}

// The written line read back as the engine reads it gives the stored name whole wherever the
// rule passes it: the LMT6 file quotes a name with a blank or a comma, which MODFLOW's word reader
// would end there.
TEST(EngineNameReading, TheLinkFileIsNamedInQuotesWhereTheWordReaderWouldEndIt)
{
    for (const QString& name : {QStringLiteral("flows.ftl"), QStringLiteral("flows ftl"), QStringLiteral("modelrun.bat,x")}) {
        TransportLinkOptions options;
        options.outputFileName = name;
        EXPECT_EQ(TransportLinkOptions::outputFileNameRead(options.text(), "modflow.lmt6"), name);
    }
    // The last OUTPUT_FILE_NAME counts, a carriage return ends a line, an unquoted comma ends the
    // word; without one the engine names it after the LMT6 file.
    EXPECT_EQ(TransportLinkOptions::outputFileNameRead("OUTPUT_FILE_NAME a.ftl\r\nOUTPUT_FILE_NAME modelrun.bat,x\r\n", "m.lmt6"),
              "modelrun.bat");
    EXPECT_EQ(TransportLinkOptions::outputFileNameRead("OUTPUT_FILE_HEADER EXTENDED\rOUTPUT_FILE_NAME ../victim\n", "m.lmt6"),
              "../victim");
    EXPECT_EQ(TransportLinkOptions::outputFileNameRead("# nothing\n", "m.lmt6"), "m.FTL");
}

// An MNW1 file from elsewhere, read as the engine reads it: every file it has MODFLOW write, the
// per-well files only where both BYNODE and QSUM are written, and the files it switches the
// reading to, whose records count as the file's own.
TEST(EngineNameReading, AnMnw1FileNamesTheFilesTheEngineWrites)
{
    const QByteArray header = "# comment FILE:not-read.txt BYNODE:1\n2 318 1 9999\nSKIN\nPREFIX:out\n";
    const QByteArray nodes = "1\n1 3 3 -100 0.5 0 1 1 SITE:x/../../victim/s trailing\n1 4 4 -1 SITE:NO-PRINT\n";
    const QMap<QString, QByteArray> others = {{"aux.txt", "FILE:startit QSUM:319 ALLTIME\n"}};
    const auto read = [&others](const QString& name) { return others.value(name); };

    Mnw1Lines::Opened opened =
        Mnw1Lines::openedBy("m.mnw1", header + "FILE:a b BYNODE:318 ALLTIME ! FILE:c QSUM:319\n" + nodes, read);
    EXPECT_EQ(opened.written, QStringList{"a"});
    EXPECT_TRUE(opened.redirected.isEmpty());

    opened = Mnw1Lines::openedBy("m.mnw1", header + "FILE:a BYNODE:318 ALLTIME\nREDIRECT: aux.txt\n" + nodes, read);
    EXPECT_EQ(opened.written, (QStringList{"a", "startit", "out.x/../../victim/s.txt"}));
    EXPECT_EQ(opened.redirected, QStringList{"aux.txt"});

    // FILEPREFIX names the per-well files after the MNW1 file; without PREFIX they are "OUTput_MNW".
    opened = Mnw1Lines::openedBy("wells.mnw1", "PREFIX:FILEPREFIX\nFILE:a BYNODE:1\nFILE:b QSUM:2\nSITE:w1\n", read);
    EXPECT_EQ(opened.written, (QStringList{"a", "b", "wells.w1.txt"}));
    opened = Mnw1Lines::openedBy("m.mnw1", "FILE:a BYNODE:1\nFILE:b QSUM:2\nSITE:w1\n", read);
    EXPECT_EQ(opened.written, (QStringList{"a", "b", "OUTput_MNW.w1.txt"}));
}

}  // namespace
