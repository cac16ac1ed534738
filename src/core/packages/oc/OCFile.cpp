#include "core/packages/oc/OCFile.h"

#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/base/PackageFileSteps.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

bool isBlankOrComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

// The first line: blank lines and comments before it passed over, as the engine passes them.
bool firstWordLine(ModflowInputReader& reader, QString& line)
{
    while (reader.next(line))
        if (!isBlankOrComment(line))
            return true;
    return false;
}

// A later line: the engine passes over blank lines only.
bool nextWordLine(ModflowInputReader& reader, QString& line)
{
    while (reader.next(line))
        if (!line.trimmed().isEmpty())
            return true;
    return false;
}

QStringList upperWords(const QString& line)
{
    return ModflowInputReader::freeFields(line.toUpper());
}

QString wordAt(const QStringList& words, int i)
{
    return i < words.size() ? words.at(i) : QString();
}

int integerAt(const ModflowInputReader& reader, const QStringList& fields, int i, const QString& what)
{
    const QString field = i < fields.size() ? fields.at(i).trimmed() : QString();
    return field.isEmpty() ? 0 : reader.integer(field, what);
}

// Four whole numbers of a numeric output control record as the engine reads them: with (4I10)
// in fixed format, where a comma ends a field early; list-directed in free format, where a null
// leaves the variable as it was: `held` (from index `heldFrom` on) is what the engine's variables
// hold, none where it has given them no value before.
std::array<int, 4> fourIntegers(ModflowInputReader& reader, const QString& line, bool freeFormat,
                                const std::array<QString, 4>& names, const std::array<int, 4>* held,
                                int heldFrom = 0)
{
    std::array<int, 4> values{};
    if (!freeFormat) {
        const QStringList fields = ModflowInputReader::commaEndedFields(line, 10, 4);
        for (int i = 0; i < 4; ++i)
            values[size_t(i)] = integerAt(reader, fields, i, names[size_t(i)]);
        return values;
    }
    const ListDirectedRecord record = ListDirectedRecord::read(reader, line, 4, names[0]);
    for (int i = 0; i < 4; ++i) {
        const QString& name = names[size_t(i)];
        values[size_t(i)] = held && i >= heldFrom ? record.integer(i, name, (*held)[size_t(i)]) : record.integer(i, name);
    }
    return values;
}

// The layers a PRINT or SAVE line names after its two words, as the engine reads them: numbers
// of existing layers up to the first word that is none. None named means every layer.
bool namesSomeLayersOnly(const QStringList& words, int layerCount)
{
    QList<int> named;
    for (int i = 2; i < words.size(); ++i) {
        bool ok = false;
        const int layer = words.at(i).toInt(&ok);
        if (!ok || layer < 1 || layer > layerCount)
            break;
        if (!named.contains(layer))
            named.append(layer);
    }
    return !named.isEmpty() && named.size() < layerCount;
}

}  // namespace

OCFile OCFile::read(ModflowInputReader& reader, const QList<int>& stepCounts, int layerCount,
                                          bool freeFormat, const UnitOwner& unitOwner)
{
    OCFile file;
    file.m_unitOwner = unitOwner;
    file.fileName = reader.fileName();
    // The engine reads the word form's lines whole, where a carriage return alone ends a line.
    reader.setCarriageReturnEndsLines(true);
    QString line;
    if (!firstWordLine(reader, line))
        reader.refuse(QStringLiteral("the file holds no output-control line; the engine stops at its end"));
    static const QStringList headerWords = {"PERIOD", "HEAD", "DRAWDOWN", "COMPACT", "IBOUND"};
    if (headerWords.contains(wordAt(upperWords(line), 0)))
        file.readWordForm(reader, line, stepCounts, layerCount);
    else
        file.readNumericForm(reader, line, stepCounts, layerCount, freeFormat);
    file.requireWritableSaveUnits();
    file.lastLine = reader.lineNumber();
    return file;
}

void OCFile::note(const ModflowInputReader& reader, const QString& text, int line)
{
    const QString suffix = QStringLiteral(": ") + text;
    if (std::any_of(unkept.cbegin(), unkept.cend(), [&](const QString& noted) { return noted.endsWith(suffix); }))
        return;
    unkept.append(ModflowInputReader::location(reader.fileName(), line > 0 ? line : reader.lineNumber()) + suffix);
}

void OCFile::noteSaveUnit(const ModflowInputReader& reader, int unit, Output output)
{
    m_saveUnits.append({unit, output, reader.lineNumber()});
}

// The engine writes on a save unit only at a step that saves its output: a unit of another file
// that no step writes on is left as it is.
void OCFile::requireWritableSaveUnits() const
{
    static const char* const names[] = {"head", "drawdown", "IBOUND"};
    for (const SaveUnit& save : m_saveUnits) {
        const bool written = save.output == Output::Head       ? !stepsWith(&StepOutputs::saveHead).isEmpty()
                             : save.output == Output::Drawdown ? !stepsWith(&StepOutputs::saveDrawdown).isEmpty()
                                                               : m_iboundSaved;
        // The IBOUND array is always saved as text, by its format (20I4 unless one is given).
        const bool formatted = save.output == Output::Head       ? m_headsFormatted
                               : save.output == Output::Drawdown ? m_drawdownsFormatted
                                                                 : true;
        const QString owner = m_unitOwner && save.unit > 0 && written ? m_unitOwner(save.unit, formatted) : QString();
        if (!owner.isEmpty())
            throw ModflowReadError(ModflowInputReader::location(fileName, save.line) +
                                   QStringLiteral(": the %1 save unit %2 is the unit of %3, which the engine cannot "
                                                  "write %1s into; it stops there")
                                       .arg(QLatin1String(names[int(save.output)]))
                                       .arg(save.unit)
                                       .arg(owner));
    }
}

namespace {

// The engine reads the word form line by line and stops on a line it does not know: the first
// word must be one the part it reads takes, and each word after it one of those that may follow.
[[noreturn]] void refuseWord(const ModflowInputReader& reader, const QString& line, const QString& problem)
{
    reader.refuse(QStringLiteral("\"%1\": %2; the engine stops on the line").arg(line.trimmed().left(60), problem));
}

void requireWord(const ModflowInputReader& reader, const QString& line, const QStringList& words, int i,
                 const QStringList& allowed)
{
    if (!allowed.contains(wordAt(words, i)))
        refuseWord(reader, line, QStringLiteral("after %1 the engine reads %2").arg(words.mid(0, i).join(' '), allowed.join(QStringLiteral(" or "))));
}

}  // namespace

void OCFile::readWordForm(ModflowInputReader& reader, QString line, const QList<int>& stepCounts,
                                     int layerCount)
{
    QList<Block> blocks;  // in the file's order, at the steps they name
    StepOutputs* current = nullptr;
    do {
        const QStringList words = upperWords(line);
        const QString first = wordAt(words, 0);
        const QString second = wordAt(words, 1);
        const QString third = wordAt(words, 2);
        if (first.startsWith(QLatin1Char('#')))
            refuseWord(reader, line, QStringLiteral("a comment after the first line, which the engine reads as a word"));
        if (first == QLatin1String("PERIOD")) {
            const int period = integerAt(reader, words, 1, QStringLiteral("the stress period of PERIOD"));
            // A negative period is the engine's own mark of numeric output codes: at the step it
            // reads the lines after it as codes, and stops on their words.
            if (period < 0)
                reader.refuse(QStringLiteral("PERIOD %1: the engine takes a negative stress period for the sign of "
                                             "numeric output codes and cannot read the lines after it as codes")
                                  .arg(period));
            requireWord(reader, line, words, 2, {QStringLiteral("STEP")});
            const Step step{period, integerAt(reader, words, 3, QStringLiteral("the time step of STEP"))};
            // The engine reads one word after the step's number: DDREFERENCE there, and only
            // there, resets the reference at the end of the step.
            blocks.append({step, StepOutputs(), wordAt(words, 4) == QLatin1String("DDREFERENCE"), reader.lineNumber()});
            current = &blocks.last().outputs;
        } else if ((first == QLatin1String("HEAD") || first == QLatin1String("DRAWDOWN")) && !current) {
            requireWord(reader, line, words, 1, {QStringLiteral("PRINT"), QStringLiteral("SAVE")});
            const bool head = first == QLatin1String("HEAD");
            if (second == QLatin1String("PRINT")) {
                requireWord(reader, line, words, 2, {QStringLiteral("FORMAT")});
                (head ? headPrintFormat : drawdownPrintFormat) = integerAt(reader, words, 3, QStringLiteral("the print format"));
                continue;
            }
            requireWord(reader, line, words, 2, {QStringLiteral("UNIT"), QStringLiteral("FORMAT")});
            if (third == QLatin1String("UNIT")) {
                const int unit = integerAt(reader, words, 3, QStringLiteral("the save unit"));
                noteSaveUnit(reader, unit, head ? Output::Head : Output::Drawdown);
                (head ? headSaveUnit : drawdownSaveUnit) = unit > 0;
            } else {
                (head ? m_headsFormatted : m_drawdownsFormatted) = true;
                note(reader, head ? QStringLiteral("heads saved as formatted text (HEAD SAVE FORMAT)")
                          : QStringLiteral("drawdowns saved as formatted text (DRAWDOWN SAVE FORMAT)"));
            }
        } else if (first == QLatin1String("COMPACT") && !current) {
            requireWord(reader, line, words, 1, {QStringLiteral("BUDGET")});
            compactBudget = true;
        } else if (first == QLatin1String("IBOUND") && !current) {
            requireWord(reader, line, words, 1, {QStringLiteral("SAVE")});
            requireWord(reader, line, words, 2, {QStringLiteral("UNIT"), QStringLiteral("FORMAT")});
            if (third == QLatin1String("UNIT"))
                noteSaveUnit(reader, integerAt(reader, words, 3, QStringLiteral("the save unit")), Output::Ibound);
            note(reader, QStringLiteral("the IBOUND array saved (IBOUND SAVE)"));
        } else if (current && (first == QLatin1String("PRINT") || first == QLatin1String("SAVE"))) {
            const bool save = first == QLatin1String("SAVE");
            requireWord(reader, line, words, 1,
                        save ? QStringList{"BUDGET", "HEAD", "DRAWDOWN", "IBOUND"} : QStringList{"BUDGET", "HEAD", "DRAWDOWN"});
            if (second == QLatin1String("BUDGET"))
                (save ? current->saveBudget : current->printBudget) = true;
            else if (second == QLatin1String("HEAD"))
                (save ? current->saveHead : current->printHead) = true;
            else if (second == QLatin1String("DRAWDOWN"))
                (save ? current->saveDrawdown : current->printDrawdown) = true;
            else
                note(reader, QStringLiteral("the IBOUND array saved (IBOUND SAVE)"));
            m_iboundSaved |= save && second == QLatin1String("IBOUND");
            if (namesSomeLayersOnly(words, layerCount))
                note(reader, QStringLiteral("output of chosen layers only"));
        } else {
            refuseWord(reader, line,
                       current ? QStringLiteral("after a PERIOD line the engine reads only PERIOD, PRINT and SAVE lines")
                               : QStringLiteral("before the first PERIOD line the engine reads only HEAD, DRAWDOWN, "
                                                "COMPACT and IBOUND lines"));
        }
    } while (nextWordLine(reader, line));
    placeBlocks(reader, blocks, stepCounts);
}

// The engine walks the model's steps and keeps the next block it has read: a block naming a
// step that has passed, or one that does not exist, is applied to the step at hand, so a block
// of step 5 in a period of one step gives the output of the next period's first step.
void OCFile::placeBlocks(const ModflowInputReader& reader, const QList<Block>& blocks,
                                    const QList<int>& stepCounts)
{
    int next = 0;
    for (int period = 1; period <= stepCounts.size() && next < blocks.size(); ++period) {
        for (int step = 1; step <= stepCounts.at(period - 1) && next < blocks.size(); ++step) {
            const Block& block = blocks.at(next);
            if (block.step > Step{period, step})
                continue;  // a later step's block: this step has no output
            if (block.step != Step{period, step})
                note(reader,
                     QStringLiteral("blocks of steps the model does not have, or out of order (the engine applies each "
                                    "to the next step it reaches)"),
                     block.line);
            const StepOutputs& outputs = block.outputs;
            if (outputs.printBudget || outputs.saveBudget || outputs.printHead || outputs.printDrawdown ||
                outputs.saveHead || outputs.saveDrawdown) {
                steps.insert({period, step}, outputs);
                stepLines.insert({period, step}, block.line);
            }
            if (block.resetsDrawdownReference)
                drawdownReferences.append({period, step});
            ++next;
        }
    }
}

void OCFile::readNumericForm(ModflowInputReader& reader, const QString& first, const QList<int>& stepCounts,
                                        int layerCount, bool freeFormat)
{
    // The engine reads the time steps' records by a format or list that ends before a carriage
    // return alone, and then reads on to the next line feed.
    if (reader.carriageReturnEndedALine())
        reader.refuse(QStringLiteral("the line ends in a carriage return that no line feed follows; the engine reads "
                                     "the numeric form's records on past it to the next line feed (past the end of a "
                                     "file of such line ends) and stops"));
    const QStringList header = PackageFileSteps::dataFields(first, freeFormat);
    headPrintFormat = integerAt(reader, header, 0, QStringLiteral("IHEDFM"));
    drawdownPrintFormat = integerAt(reader, header, 1, QStringLiteral("IDDNFM"));
    const int headUnit = integerAt(reader, header, 2, QStringLiteral("IHEDUN"));
    const int drawdownUnit = integerAt(reader, header, 3, QStringLiteral("IDDNUN"));
    noteSaveUnit(reader, headUnit, Output::Head);
    noteSaveUnit(reader, drawdownUnit, Output::Drawdown);
    headSaveUnit = headUnit > 0;
    drawdownSaveUnit = drawdownUnit > 0;
    std::vector<std::array<int, 4>> layerFlags(size_t(qMax(layerCount, 1)), std::array<int, 4>{0, 0, 0, 0});
    std::vector<bool> layerFlagsRead(layerFlags.size(), false);
    // The engine reads each record with (4I10), where a blank line is zeros, or list-directed
    // in free format, where a blank line is passed over.
    const auto nextRecord = [&](QString& line) {
        while (reader.next(line))
            if (!freeFormat || !line.trimmed().isEmpty())
                return true;
        return false;
    };
    const auto flagsOf = [&](const QString& what, size_t layer) {
        QString line;
        if (!nextRecord(line))
            reader.refuse(QStringLiteral("the file ends where %1 are expected").arg(what));
        const std::array<int, 4>* held = layerFlagsRead.at(layer) ? &layerFlags.at(layer) : nullptr;
        return fourIntegers(reader, line, freeFormat, {what, what, what, what}, held);
    };
    // The flags the engine's variables hold from the step before, which a null leaves as they were.
    std::optional<std::array<int, 4>> stepFlags;
    for (int period = 1; period <= stepCounts.size(); ++period) {
        for (int step = 1; step <= stepCounts.at(period - 1); ++step) {
            QString line;
            if (!nextRecord(line))
                reader.refuse(QStringLiteral("the file ends before the record of time step %1 of stress period %2 "
                                             "(INCODE IHDDFL IBUDFL ICBCFL); the engine stops there")
                                  .arg(step)
                                  .arg(period));
            const int recordLine = reader.lineNumber();
            const std::array<int, 4> read =
                fourIntegers(reader, line, freeFormat,
                             {QStringLiteral("INCODE"), QStringLiteral("IHDDFL"), QStringLiteral("IBUDFL"),
                              QStringLiteral("ICBCFL")},
                             stepFlags ? &*stepFlags : nullptr, 1);
            const int incode = read[0];
            const bool headsAndDrawdowns = read[1] != 0;
            const bool printBudget = read[2] != 0;
            const bool saveBudget = read[3] != 0;
            stepFlags = read;
            // The engine sets IBUDFL at the last step of a period, after its read.
            if (step == stepCounts.at(period - 1))
                (*stepFlags)[2] = 1;
            if (incode == 0) {
                const std::array<int, 4> all = flagsOf(QStringLiteral("the output flags of every layer"), 0);
                std::fill(layerFlags.begin(), layerFlags.end(), all);
                std::fill(layerFlagsRead.begin(), layerFlagsRead.end(), true);
            } else if (incode > 0) {
                for (size_t layer = 0; layer < layerFlags.size(); ++layer) {
                    layerFlags[layer] = flagsOf(QStringLiteral("the output flags of a layer"), layer);
                    layerFlagsRead[layer] = true;
                }
            }
            StepOutputs outputs;
            outputs.printBudget = printBudget;
            outputs.saveBudget = saveBudget;
            if (headsAndDrawdowns) {
                int layersOf[4] = {0, 0, 0, 0};
                for (const std::array<int, 4>& flags : layerFlags)
                    for (int i = 0; i < 4; ++i)
                        layersOf[i] += flags[size_t(i)] != 0;
                outputs.printHead = layersOf[0] > 0;
                outputs.printDrawdown = layersOf[1] > 0;
                outputs.saveHead = layersOf[2] > 0;
                outputs.saveDrawdown = layersOf[3] > 0;
                for (int count : layersOf)
                    if (count > 0 && count < int(layerFlags.size()))
                        note(reader, QStringLiteral("output of chosen layers only"));
            }
            if (outputs.printBudget || outputs.saveBudget || outputs.printHead || outputs.printDrawdown ||
                outputs.saveHead || outputs.saveDrawdown) {
                steps.insert({period, step}, outputs);
                stepLines.insert({period, step}, recordLine);
            }
        }
    }
}

QList<OCFile::Step> OCFile::stepsWith(bool StepOutputs::*output) const
{
    const bool withoutUnit = (output == &StepOutputs::saveHead && !headSaveUnit) ||
                             (output == &StepOutputs::saveDrawdown && !drawdownSaveUnit);
    QList<Step> found;
    if (withoutUnit)
        return found;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it)
        if (it.value().*output)
            found.append(it.key());
    return found;
}
