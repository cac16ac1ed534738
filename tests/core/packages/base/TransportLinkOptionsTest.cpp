// The LMT6 file as MODFLOW's link package reads it: every option, the engine's defaults where a
// file gives none, what it stops on (refused at the line) and what the program does not carry
// (a warning line), and the text the program writes of the options.
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/TransportLinkOptions.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Reads the text from memory as an LMT6 file called lmtName; no such file need exist. The text is
// taken by value because QTextStream wants a QString it may change. When the reader refuses a
// line, its exception passes straight through, and the caller's log is left as it was.
TransportLinkOptions readText(QString text, const QString& lmtName, QString* log = nullptr)
{
    QTextStream in(&text);
    ModflowInputReader reader(in, lmtName);
    QString logText;
    QTextStream logStream(&logText);
    const TransportLinkOptions options = TransportLinkOptions::read(reader, lmtName, &logStream);
    logStream.flush();
    if (log)
        *log = logText;
    return options;
}

TEST(TransportLinkOptionsTest, EveryOptionIsReadAsTheEngineReadsIt)
{
    struct Case {
        const char* name;
        const char* text;
        QString fileName;
        int unit;
        QString header;
        bool formatted;
        QStringList flows;
        const char* warning;  // empty: the log stays empty
    };
    // Only the first ALL counts: "PACKAGE_FLOWS SFR ALL UZF" gives the list ALL alone, since ALL
    // takes the place of the SFR before it and the UZF after it goes to the log. A unit of 0
    // counts as none given, so 333 stays.
    const Case cases[] = {
        {"no option: the engine's defaults", "# nothing but a comment\n\n", "p7.FTL", 333, "EXTENDED", false, {}, ""},
        {"every option, keywords and words in any case",
         "output_file_name Uzsf.ftl\nOUTPUT_FILE_UNIT 54\nOUTPUT_FILE_HEADER Standard\nOUTPUT_FILE_FORMAT formatted\n"
         "PACKAGE_FLOWS uzf, sfr\n",
         "Uzsf.ftl", 54, "STANDARD", true, {"UZF", "SFR"}, ""},
        {"blank values keep the defaults", "OUTPUT_FILE_NAME\nOUTPUT_FILE_UNIT\nOUTPUT_FILE_HEADER\nOUTPUT_FILE_FORMAT\n",
         "p7.FTL", 333, "EXTENDED", false, {}, ""},
        {"unit 0 keeps the default", "OUTPUT_FILE_UNIT 0\nOUTPUT_FILE_FORMAT UNFORMATTED\n", "p7.FTL", 333, "EXTENDED",
         false, {}, ""},
        {"a quoted name", "OUTPUT_FILE_NAME 'my link.ftl'\n", "my link.ftl", 333, "EXTENDED", false, {}, ""},
        {"PACKAGE_FLOWS without a word is ALL", "PACKAGE_FLOWS\n", "p7.FTL", 333, "EXTENDED", false, {"ALL"}, ""},
        {"lines of PACKAGE_FLOWS add up, each package once", "PACKAGE_FLOWS SFR\nPACKAGE_FLOWS LAK SFR\n", "p7.FTL", 333,
         "EXTENDED", false, {"SFR", "LAK"}, ""},
        {"words after ALL are not read", "PACKAGE_FLOWS SFR ALL UZF\n", "p7.FTL", 333, "EXTENDED", false, {"ALL"},
         "p7.lmt, line 1: PACKAGE_FLOWS ALL is followed by \"UZF\", which the engine does not read; not kept"},
        {"a folder in the name", "\nOUTPUT_FILE_NAME ../out/p7.ftl\n", "p7.ftl", 333, "EXTENDED", false, {},
         "p7.lmt, line 2: OUTPUT_FILE_NAME ../out/p7.ftl; kept as p7.ftl"},
    };
    // Each case is read twice, the second time from its own written text under another file name.
    // The two are equal only if text() writes the output name out: left to the default, p7.FTL
    // would come back named after modflow.lmt.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString log;
        // The path gives the default output name, p7.lmt becoming p7.FTL, and the name in the
        // warnings, which carry no folder.
        const TransportLinkOptions options = readText(c.text, "/models/p7.lmt", &log);
        EXPECT_EQ(options.outputFileName, c.fileName);
        EXPECT_EQ(options.outputUnit, c.unit);
        EXPECT_EQ(options.header, c.header);
        EXPECT_EQ(options.formatted, c.formatted);
        EXPECT_EQ(options.packageFlows, c.flows);
        // An empty warning needs its own branch: contains("") is true of whatever the log holds
        // and would let an unexpected warning pass.
        if (*c.warning)
            EXPECT_TRUE(log.contains(c.warning)) << log.toStdString();
        else
            EXPECT_TRUE(log.isEmpty()) << log.toStdString();
        // What the program writes of the options reads back as the same options.
        EXPECT_TRUE(readText(options.text(), "/models/modflow.lmt") == options) << options.text().toStdString();
    }
    // With no extension to replace, .FTL is added to the name.
    EXPECT_EQ(readText("", "/m/link").outputFileName, "link.FTL") << "a name without an extension";
}

// A refusal is a ModflowReadError whose message starts with the file name and the line.
TEST(TransportLinkOptionsTest, WhatTheEngineStopsOnIsRefusedAtItsLine)
{
    struct Case {
        const char* text;
        const char* refusal;
    };
    const Case cases[] = {
        {"OUTPUT_FILE_UNIT -3\n", "m.lmt, line 1: OUTPUT_FILE_UNIT is -3"},
        {"# c\nOUTPUT_FILE_UNIT 1.0\n", "m.lmt, line 2: \"1.0\" is not a whole number"},
        {"OUTPUT_FILE_UNIT x\n", "m.lmt, line 1: \"x\" is not a whole number"},
        {"\nOUTPUT_FILE_FORMAT BINARY\n", "m.lmt, line 2: OUTPUT_FILE_FORMAT is BINARY"},
        {"OUTPUT_FILE_HEADER LONG\n", "m.lmt, line 1: OUTPUT_FILE_HEADER is LONG"},
        {"PACKAGE_FLOWS SFR MNW\n", "m.lmt, line 1: PACKAGE_FLOWS names MNW"},
        {"OUTPUT_FILE_NAME a.ftl\n  # a comment after blanks\n", "m.lmt, line 2: \"# a comment after blanks\" is no keyword"},
        {"OUTPUT_FILE a.ftl\n", "m.lmt, line 1: \"OUTPUT_FILE a.ftl\" is no keyword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            readText(c.text, "m.lmt");
            // Reached only when the text was read without an exception, which fails the case.
            ADD_FAILURE() << "read";
        } catch (const ModflowReadError& error) {
            EXPECT_TRUE(error.message().contains(c.refusal)) << error.message().toStdString();
        }
    }
}

// The program's own link file, as every model made in the program has written it.
TEST(TransportLinkOptionsTest, TheProgramsOwnOptionsGiveItsLinkFile)
{
    // Options made without reading a file already hold the program's own output name, not one
    // derived from an LMT6 file.
    TransportLinkOptions options;
    // Values start in column 20, whatever the keyword's length, and lines end in CR LF. No
    // PACKAGE_FLOWS line is written while the list is empty.
    EXPECT_EQ(options.text(), "OUTPUT_FILE_NAME   modflow.linkmt3d\r\n"
                              "OUTPUT_FILE_UNIT   333\r\n"
                              "OUTPUT_FILE_HEADER EXTENDED\r\n"
                              "OUTPUT_FILE_FORMAT UNFORMATTED\r\n");
    options.packageFlows = QStringList{"SFR", "LAK"};
    // Each package is followed by a blank, the last one too, hence the blank before the line end.
    EXPECT_TRUE(options.text().endsWith("OUTPUT_FILE_FORMAT UNFORMATTED\r\nPACKAGE_FLOWS      SFR LAK \r\n"));
    EXPECT_TRUE(options.names("LAK") && !options.names("UZF") && !options.namesAll());
    options.packageFlows = QStringList{"ALL"};
    // ALL covers a package that the list does not name, so names("UZF") is true here and was false
    // for SFR and LAK.
    EXPECT_TRUE(options.names("UZF") && options.namesAll());
}

}  // namespace
