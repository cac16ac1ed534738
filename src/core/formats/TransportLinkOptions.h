#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ModflowInputReader;
class QTextStream;

// The options of a flow model's LMT6 file, which asks MODFLOW for the flow-transport link file
// that the transport engines read: its name and unit, its header and format, and the packages
// whose own flows go into it. Read as the link package of MODFLOW-2005 and MODFLOW-NWT reads the
// file, and written in the program's own layout.
class TransportLinkOptions
{
public:
    static constexpr int kDefaultUnit = 333;

    QString outputFileName = QStringLiteral("modflow.linkmt3d");
    int outputUnit = kDefaultUnit;
    QString header = QStringLiteral("EXTENDED");  // or STANDARD, which the engine reads as EXTENDED
    bool formatted = false;                       // a text link file (FREE in the transport name file)
    // The words of PACKAGE_FLOWS: SFR, LAK and UZF in the order first given, or ALL alone; empty
    // without the keyword.
    QStringList packageFlows;

    // Reads an LMT6 file: blank lines and lines that start with "#" are passed over, a keyword is
    // read in any case. What the engine stops on (an unknown keyword, a negative unit, a header or
    // format it does not know, a package word it does not take) is refused with the file and the
    // line; where the file gives no name the engine's is kept, the name of `lmtFileName` with
    // ".FTL" for its extension. What the program does not carry (a folder in the name, words the
    // engine does not read after ALL) is named in a warning line of the log.
    // unitProblem: why the engine cannot write the link file on the unit OUTPUT_FILE_UNIT gives
    // (a unit of another file of the name file), refused naming that line; empty where it can.
    using UnitProblem = std::function<QString(const TransportLinkOptions& options)>;
    static TransportLinkOptions read(ModflowInputReader& in, const QString& lmtFileName, QTextStream* log,
                                     const UnitProblem& unitProblem = {});

    // Why a stored option would not be read by the engine as the import read it, empty where it
    // would: each is written as a word of its own line, which the engine ends at a blank, a comma or
    // a line end, so a header other than EXTENDED or STANDARD (in any case) or words of
    // PACKAGE_FLOWS other than SFR, LAK, UZF and ALL (stored separated by blanks) would give it
    // other words or lines of their own (a second OUTPUT_FILE_NAME, which it takes over the first).
    static QString headerProblem(const QString& header);
    static QString packageFlowsProblem(const QString& words);
    // Both, each naming its option ("the link file's OUTPUT_FILE_HEADER \"...\": ..."); empty when
    // the engine reads every option as it is held.
    QStringList problems() const;

    // The file's text: the four options, then PACKAGE_FLOWS where words are given. A name that
    // holds a blank, a tab or a comma is written in quotes. Only what the engine reads as held is
    // written: a header it would not read is left to its default
    // (EXTENDED), a word of PACKAGE_FLOWS it would not read is left out, and the line with it
    // where no word is left.
    QString text() const;
    // The link file MODFLOW writes for an LMT6 file's text, as its link package reads the lines
    // (200 characters, a carriage return ending one as a line feed does): the word after the last
    // OUTPUT_FILE_NAME (ended by a blank, a tab or a comma, or in quotes), else the name of
    // `lmtFileName` with ".FTL" for its extension.
    static QString outputFileNameRead(const QString& text, const QString& lmtFileName);
    // Whether PACKAGE_FLOWS names the package (SFR, LAK, UZF) or ALL.
    bool names(const QString& package) const;
    bool namesAll() const;

    bool operator==(const TransportLinkOptions& other) const;
    bool operator!=(const TransportLinkOptions& other) const { return !(*this == other); }
};
