#include "core/formats/TransportLinkOptions.h"

#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/text/TextFunctions.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// The engine reads each line into 200 characters.
constexpr int kLineLength = 200;

const QStringList& flowPackages()
{
    static const QStringList packages = {QStringLiteral("SFR"), QStringLiteral("LAK"), QStringLiteral("UZF")};
    return packages;
}

// The header words the engine reads (it reads a word in upper case): STANDARD it reads as EXTENDED.
bool isHeaderWord(const QString& word)
{
    const QString upper = word.toUpper();
    return upper == QLatin1String("EXTENDED") || upper == QLatin1String("STANDARD");
}

bool isPackageFlowsWord(const QString& word)
{
    const QString upper = word.toUpper();
    return upper == QLatin1String("ALL") || flowPackages().contains(upper);
}

// The words of PACKAGE_FLOWS as they are held, separated by blanks.
QStringList storedWords(const QString& words)
{
    return words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString lineEndProblem(const QString& text)
{
    for (const QChar c : text)
        if (breaksLine(c))
            return QStringLiteral("it holds a character that ends a line or another control character, which would "
                                  "give the link file a line of its own");
    return QString();
}

// The words of a line as the engine's word reader takes them: split at blanks, tabs and commas,
// a word in single quotes kept whole without them.
QStringList wordsOf(const QString& line)
{
    QStringList words;
    int at = 0;
    const int size = line.size();
    const auto isSeparator = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char(','); };
    while (at < size) {
        while (at < size && isSeparator(line.at(at)))
            ++at;
        if (at >= size)
            break;
        if (line.at(at) == QLatin1Char('\'')) {
            const int end = line.indexOf(QLatin1Char('\''), at + 1);
            const int stop = end < 0 ? size : end;
            words << line.mid(at + 1, stop - at - 1);
            at = stop + 1;
            continue;
        }
        const int start = at;
        while (at < size && !isSeparator(line.at(at)))
            ++at;
        words << line.mid(start, at - start);
    }
    return words;
}

// The engine's name of a link file the LMT6 file does not name: the LMT6 file's name up to its
// last "." (one after the first character), then ".FTL".
QString defaultOutputName(const QString& lmtFileName)
{
    const QString name = QFileInfo(lmtFileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot >= 1 ? name.left(dot) : name) + QStringLiteral(".FTL");
}

// A name the word reader would end early (at a blank, a tab or a comma) is written in quotes,
// which it reads whole.
QString fileNameField(const QString& name)
{
    const bool ends = name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char(','));
    return ends ? QStringLiteral("'%1'").arg(name) : name;
}

// The line as the engine reads it: 200 characters, the last of which its word reader makes a
// blank.
QString wordReaderLine(const QString& line)
{
    return line.left(kLineLength - 1);
}

void readOutputName(ModflowInputReader& in, const QString& given, QTextStream* log, TransportLinkOptions& options)
{
    if (given.isEmpty())
        return;
    options.outputFileName = QFileInfo(given).fileName();
    if (log && options.outputFileName != given)
        in.warn(*log, QStringLiteral("OUTPUT_FILE_NAME %1; kept as %2, the program writes the link file beside its "
                                     "other files")
                          .arg(given, options.outputFileName));
}

void readUnit(ModflowInputReader& in, const QString& given, TransportLinkOptions& options, int& unitLine)
{
    unitLine = in.lineNumber();
    const int unit = given.isEmpty() ? 0 : in.integer(given, QStringLiteral("OUTPUT_FILE_UNIT"));
    if (unit < 0)
        in.refuse(QStringLiteral("OUTPUT_FILE_UNIT is %1; the engine stops: \"INVALID OUTPUT FILE UNIT\"").arg(unit));
    if (unit > 0)
        options.outputUnit = unit;
}

void readHeader(ModflowInputReader& in, const QString& given, TransportLinkOptions& options)
{
    const QString word = given.toUpper();
    if (word.isEmpty() || isHeaderWord(word))
        options.header = word.isEmpty() ? QStringLiteral("EXTENDED") : word;
    else
        in.refuse(QStringLiteral("OUTPUT_FILE_HEADER is %1; the engine stops: \"INVALID OUTPUT_FILE_HEADER CODE\"")
                      .arg(given.left(40)));
}

void readFormat(ModflowInputReader& in, const QString& given, TransportLinkOptions& options)
{
    const QString word = given.toUpper();
    if (word.isEmpty() || word == QLatin1String("UNFORMATTED"))
        options.formatted = false;
    else if (word == QLatin1String("FORMATTED"))
        options.formatted = true;
    else
        in.refuse(QStringLiteral("OUTPUT_FILE_FORMAT is %1; the engine stops: \"INVALID OUTPUT_FILE_FORMAT SPECIFIER\"")
                      .arg(given.left(40)));
}

// PACKAGE_FLOWS: no word at all, or ALL, stands for every package and ends the line; SFR, LAK
// and UZF add their package; any other word stops the engine.
void readPackageFlows(ModflowInputReader& in, const QStringList& words, QTextStream* log, TransportLinkOptions& options)
{
    if (options.namesAll())
        return;
    if (words.isEmpty()) {
        options.packageFlows = QStringList(QStringLiteral("ALL"));
        return;
    }
    for (int i = 0; i < words.size(); ++i) {
        const QString word = words.at(i).toUpper();
        if (word == QLatin1String("ALL")) {
            options.packageFlows = QStringList(word);
            if (log && i + 1 < words.size())
                in.warn(*log, QStringLiteral("PACKAGE_FLOWS ALL is followed by \"%1\", which the engine does not read; "
                                             "not kept")
                                  .arg(words.mid(i + 1).join(QLatin1Char(' ')).left(40)));
            return;
        }
        if (!isPackageFlowsWord(word))
            in.refuse(QStringLiteral("PACKAGE_FLOWS names %1; the engine stops: \"THE FOLLOWING PACKAGE HAS NO SUPPORT "
                                     "FOR SURFACE FLOW CONNECTIONS OR IS AN UNRECOGNIZED KEYWORD\"")
                          .arg(words.at(i).left(40)));
        if (!options.packageFlows.contains(word))
            options.packageFlows << word;
    }
}

}  // namespace

TransportLinkOptions TransportLinkOptions::read(ModflowInputReader& in, const QString& lmtFileName, QTextStream* log,
                                                const UnitProblem& unitProblem)
{
    TransportLinkOptions options;
    int unitLine = 0;
    options.outputFileName = defaultOutputName(lmtFileName);
    // The engine reads the file in whole lines, READ(INLMT,'(A)'), which end at a carriage return
    // alone as at a line feed.
    in.setCarriageReturnEndsLines(true);
    QString line;
    while (in.next(line)) {
        line.truncate(kLineLength);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = wordsOf(line);
        const QString keyword = words.value(0).toUpper();
        const QString value = words.value(1);
        if (keyword == QLatin1String("OUTPUT_FILE_NAME"))
            readOutputName(in, value, log, options);
        else if (keyword == QLatin1String("OUTPUT_FILE_UNIT"))
            readUnit(in, value, options, unitLine);
        else if (keyword == QLatin1String("OUTPUT_FILE_HEADER"))
            readHeader(in, value, options);
        else if (keyword == QLatin1String("OUTPUT_FILE_FORMAT"))
            readFormat(in, value, options);
        else if (keyword == QLatin1String("PACKAGE_FLOWS"))
            readPackageFlows(in, words.mid(1), log, options);
        else
            in.refuse(QStringLiteral("\"%1\" is no keyword of the file; the engine stops: \"UNRECOGNIZED KEYWORD\"")
                          .arg(line.trimmed().left(40)));
    }
    // The unit is held against the name, format and unit the whole file gives.
    const QString problem = unitProblem && unitLine > 0 ? unitProblem(options) : QString();
    if (!problem.isEmpty())
        throw ModflowReadError(ModflowInputReader::location(in.fileName(), unitLine) + QStringLiteral(": ") + problem);
    return options;
}

QString TransportLinkOptions::headerProblem(const QString& header)
{
    if (const QString lineEnd = lineEndProblem(header); !lineEnd.isEmpty())
        return lineEnd;
    if (!header.isEmpty() && !isHeaderWord(header))
        return QStringLiteral("the engine reads EXTENDED or STANDARD there, one word");
    return QString();
}

QString TransportLinkOptions::packageFlowsProblem(const QString& words)
{
    if (const QString lineEnd = lineEndProblem(words); !lineEnd.isEmpty())
        return lineEnd;
    for (const QString& word : storedWords(words))
        if (!isPackageFlowsWord(word))
            return QStringLiteral("the engine reads the words SFR, LAK, UZF and ALL there, not \"%1\"").arg(word.left(40));
    return QString();
}

QStringList TransportLinkOptions::problems() const
{
    QStringList problems;
    const auto add = [&problems](const char* keyword, const QString& text, const QString& problem) {
        if (!problem.isEmpty())
            problems << QStringLiteral("the link file's %1 \"%2\": %3").arg(QLatin1String(keyword), text, problem);
    };
    add("OUTPUT_FILE_HEADER", header, headerProblem(header));
    const QString words = packageFlows.join(QLatin1Char(' '));
    add("PACKAGE_FLOWS", words, packageFlowsProblem(words));
    return problems;
}

QString TransportLinkOptions::text() const
{
    QString text = QStringLiteral("OUTPUT_FILE_NAME   %1\r\n"
                                  "OUTPUT_FILE_UNIT   %2\r\n")
                       .arg(fileNameField(outputFileName))
                       .arg(outputUnit);
    if (headerProblem(header).isEmpty())
        text += QStringLiteral("OUTPUT_FILE_HEADER %1\r\n").arg(header);
    text += QStringLiteral("OUTPUT_FILE_FORMAT %1\r\n").arg(formatted ? QStringLiteral("FORMATTED") : QStringLiteral("UNFORMATTED"));
    QString words;
    for (const QString& word : packageFlows)
        if (packageFlowsProblem(word).isEmpty() && !word.isEmpty())
            words += word + QLatin1Char(' ');
    if (!words.isEmpty())
        text += QStringLiteral("PACKAGE_FLOWS      ") + words + QStringLiteral("\r\n");
    return text;
}

QString TransportLinkOptions::outputFileNameRead(const QString& text, const QString& lmtFileName)
{
    QString name = defaultOutputName(lmtFileName);
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = wordsOf(wordReaderLine(line));
        if (words.value(0).toUpper() == QLatin1String("OUTPUT_FILE_NAME") && !words.value(1).trimmed().isEmpty())
            name = words.at(1).trimmed();
    }
    return name;
}

bool TransportLinkOptions::names(const QString& package) const
{
    return namesAll() || packageFlows.contains(package);
}

bool TransportLinkOptions::namesAll() const
{
    return packageFlows.contains(QStringLiteral("ALL"));
}

bool TransportLinkOptions::operator==(const TransportLinkOptions& other) const
{
    return outputFileName == other.outputFileName && outputUnit == other.outputUnit && header == other.header &&
           formatted == other.formatted && packageFlows == other.packageFlows;
}
