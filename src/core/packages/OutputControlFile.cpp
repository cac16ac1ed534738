/*
 * Reads a MODFLOW output control file, in its word form or its numeric form, into one map from
 * stress period and time step to the outputs wanted there. The first line that is neither blank
 * nor a comment decides the form. Word blocks are first collected in file order and then placed on
 * the model's steps; numeric records are read step by step. What the map cannot express is noted
 * once in `unkept`, and stepsWith answers which steps have a given output.
 */
#include "packages/OutputControlFile.h"

#include "formats/ModflowInputReader.h"
#include "packages/PackageFileSteps.h"

#include <array>
#include <vector>

namespace {

bool isBlankOrComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

bool nextWordLine(ModflowInputReader& reader, QString& line)
{
    while (reader.next(line))
        if (!isBlankOrComment(line))
            return true;
    return false;
}

// Upper case makes the keyword comparisons independent of how the file spells them.
QStringList upperWords(const QString& line)
{
    return ModflowInputReader::freeFields(line.toUpper());
}

QString wordAt(const QStringList& words, int i)
{
    return i < words.size() ? words.at(i) : QString();
}

// A missing or blank field counts as 0, as in a fixed-width record; other text goes to the
// reader's own integer parsing, with `what` naming the field.
int integerAt(const ModflowInputReader& reader, const QStringList& fields, int i, const QString& what)
{
    const QString field = i < fields.size() ? fields.at(i).trimmed() : QString();
    return field.isEmpty() ? 0 : reader.integer(field, what);
}

// The layers a PRINT or SAVE line names after its two words, as the engine reads them: numbers
// of existing layers up to the first word that is none. None named means every layer.
bool namesSomeLayersOnly(const QStringList& words, int layerCount)
{
    // With 3 layers, "SAVE HEAD 1 3" names two of them and gives true. "SAVE HEAD 1 2 3" names all
    // and "SAVE HEAD" names none, so both give false.
    QList<int> named;
    for (int i = 2; i < words.size(); ++i) {
        bool ok = false;
        const int layer = words.at(i).toInt(&ok);
        if (!ok || layer < 1 || layer > layerCount)
            break;
        // A layer named twice counts once, or "1 1 2" would pass for all of 3 layers.
        if (!named.contains(layer))
            named.append(layer);
    }
    return !named.isEmpty() && named.size() < layerCount;
}

}  // namespace

OutputControlFile OutputControlFile::read(ModflowInputReader& reader, const QList<int>& stepCounts, int layerCount,
                                          bool freeFormat)
{
    OutputControlFile file;
    QString line;
    // An empty file, or one of comments only, gives a result without steps.
    if (!nextWordLine(reader, line))
        return file;
    static const QStringList headerWords = {"PERIOD", "HEAD", "DRAWDOWN", "COMPACT", "IBOUND"};
    // The line is already taken from the reader, so it is handed on to the chosen form, which must
    // treat it as its first line.
    if (headerWords.contains(wordAt(upperWords(line), 0)))
        file.readWordForm(reader, line, stepCounts, layerCount);
    else
        file.readNumericForm(reader, line, stepCounts, layerCount, freeFormat);
    return file;
}

// Keeps each text once, since the same remark can arise at many steps.
void OutputControlFile::note(const QString& text)
{
    if (!unkept.contains(text))
        unkept.append(text);
}

void OutputControlFile::readWordForm(ModflowInputReader& reader, QString line, const QList<int>& stepCounts,
                                     int layerCount)
{
    QList<QPair<Step, StepOutputs>> blocks;  // in the file's order, at the steps they name
    // Null until the first PERIOD line, which separates the file's header from its blocks. PRINT
    // and SAVE lines before that have no block to go to and are passed over.
    StepOutputs* current = nullptr;
    do {
        const QStringList words = upperWords(line);
        const QString first = wordAt(words, 0);
        const QString second = wordAt(words, 1);
        const QString third = wordAt(words, 2);
        if (first == QLatin1String("PERIOD")) {
            // The words are taken by position, as in "PERIOD 2 STEP 3 DDREFERENCE". Without a step
            // number the step is 0, which sorts before step 1, so placeBlocks applies the block to
            // the next step it reaches and notes it.
            const Step step{integerAt(reader, words, 1, QStringLiteral("the stress period of PERIOD")),
                            integerAt(reader, words, 3, QStringLiteral("the time step of STEP"))};
            blocks.append({step, StepOutputs()});
            // The pointer goes into the list, and an append may move the list's elements, so it
            // must be set again after each append.
            current = &blocks.last().second;
            if (wordAt(words, 4) == QLatin1String("DDREFERENCE"))
                note(QStringLiteral("drawdown references reset at chosen steps (DDREFERENCE)"));
        } else if ((first == QLatin1String("HEAD") || first == QLatin1String("DRAWDOWN")) && !current) {
            // Reached only before the first PERIOD. The two units decide later, in stepsWith,
            // whether saved heads or drawdowns count at all.
            bool& unit = first == QLatin1String("HEAD") ? headSaveUnit : drawdownSaveUnit;
            if (second == QLatin1String("SAVE") && third == QLatin1String("UNIT"))
                unit = integerAt(reader, words, 3, QStringLiteral("the save unit")) > 0;
            else if (second == QLatin1String("SAVE") && third == QLatin1String("FORMAT"))
                note(first == QLatin1String("HEAD") ? QStringLiteral("heads saved as formatted text (HEAD SAVE FORMAT)")
                                                    : QStringLiteral("drawdowns saved as formatted text (DRAWDOWN SAVE FORMAT)"));
        } else if (first == QLatin1String("COMPACT") && second == QLatin1String("BUDGET")) {
            compactBudget = true;
        } else if (first == QLatin1String("IBOUND")) {
            note(QStringLiteral("the IBOUND array saved (IBOUND SAVE)"));
        } else if (current && (first == QLatin1String("PRINT") || first == QLatin1String("SAVE"))) {
            const bool save = first == QLatin1String("SAVE");
            if (second == QLatin1String("BUDGET"))
                (save ? current->saveBudget : current->printBudget) = true;
            else if (second == QLatin1String("HEAD"))
                (save ? current->saveHead : current->printHead) = true;
            else if (second == QLatin1String("DRAWDOWN"))
                (save ? current->saveDrawdown : current->printDrawdown) = true;
            else if (second == QLatin1String("IBOUND"))
                note(QStringLiteral("the IBOUND array saved (IBOUND SAVE)"));
            // The output chosen above stays on for the whole step; the choice of layers is only
            // noted.
            if (namesSomeLayersOnly(words, layerCount))
                note(QStringLiteral("output of chosen layers only"));
        }
    } while (nextWordLine(reader, line));
    placeBlocks(blocks, stepCounts);
}

// The engine walks the model's steps and keeps the next block it has read: a block naming a
// step that has passed, or one that does not exist, is applied to the step at hand, so a block
// of step 5 in a period of one step gives the output of the next period's first step.
void OutputControlFile::placeBlocks(const QList<QPair<Step, StepOutputs>>& blocks, const QList<int>& stepCounts)
{
    // Example with step counts 1 and 3 and blocks for (1, 5) and (2, 2): at (1, 1) the first block
    // is still ahead, so the step gets nothing. At (2, 1) it has passed, so it is applied there
    // with a note. The second block then matches (2, 2).
    int next = 0;
    for (int period = 1; period <= stepCounts.size() && next < blocks.size(); ++period) {
        for (int step = 1; step <= stepCounts.at(period - 1) && next < blocks.size(); ++step) {
            const Step asked = blocks.at(next).first;
            if (asked > Step{period, step})
                continue;  // a later step's block: this step has no output
            if (asked != Step{period, step})
                note(QStringLiteral("blocks of steps the model does not have, or out of order (the engine applies "
                                    "each to the next step it reaches)"));
            // Each step uses up at most one block, so a second block for the same step falls to
            // the step after it. Blocks left when the steps run out are dropped.
            const StepOutputs& outputs = blocks.at(next++).second;
            // The map holds only steps with some output; an empty block is still used up.
            if (outputs.printBudget || outputs.saveBudget || outputs.printHead || outputs.printDrawdown ||
                outputs.saveHead || outputs.saveDrawdown)
                steps.insert({period, step}, outputs);
        }
    }
}

void OutputControlFile::readNumericForm(ModflowInputReader& reader, const QString& first, const QList<int>& stepCounts,
                                        int layerCount, bool freeFormat)
{
    const QStringList header = PackageFileSteps::dataFields(first, freeFormat);
    headSaveUnit = integerAt(reader, header, 2, QStringLiteral("IHEDUN")) > 0;
    drawdownSaveUnit = integerAt(reader, header, 3, QStringLiteral("IDDNUN")) > 0;
    // Lives outside the step loop because a negative INCODE reads no flags and reuses those of the
    // step before. It holds at least one entry, and all flags start at 0.
    std::vector<std::array<int, 4>> layerFlags(size_t(qMax(layerCount, 1)), std::array<int, 4>{0, 0, 0, 0});
    // The engine reads each record with (4I10), where a blank line is zeros, or list-directed
    // in free format, where a blank line is passed over.
    const auto nextRecord = [&](QString& line) {
        // Unlike nextWordLine this does not pass over lines starting with #, so after the first
        // line each such line is taken as data.
        while (reader.next(line))
            if (!freeFormat || !line.trimmed().isEmpty())
                return true;
        return false;
    };
    const auto flagsOf = [&](const QString& what) {
        QString line;
        if (!nextRecord(line))
            reader.refuse(QStringLiteral("the file ends where %1 are expected").arg(what));
        const QStringList fields = PackageFileSteps::dataFields(line, freeFormat);
        std::array<int, 4> flags{};
        for (int i = 0; i < 4; ++i)
            flags[size_t(i)] = integerAt(reader, fields, i, what);
        return flags;
    };
    for (int period = 1; period <= stepCounts.size(); ++period) {
        for (int step = 1; step <= stepCounts.at(period - 1); ++step) {
            QString line;
            if (!nextRecord(line))
                return;  // the engine stops here; the steps read so far are what the file says
            const QStringList fields = PackageFileSteps::dataFields(line, freeFormat);
            const int incode = integerAt(reader, fields, 0, QStringLiteral("INCODE"));
            const bool headsAndDrawdowns = integerAt(reader, fields, 1, QStringLiteral("IHDDFL")) != 0;
            const bool printBudget = integerAt(reader, fields, 2, QStringLiteral("IBUDFL")) != 0;
            const bool saveBudget = integerAt(reader, fields, 3, QStringLiteral("ICBCFL")) != 0;
            // INCODE 0 is followed by one record for all layers, a positive one by a record for
            // each layer. They are read even when IHDDFL is 0, or the next step would start on the
            // wrong line.
            if (incode == 0) {
                const std::array<int, 4> all = flagsOf(QStringLiteral("the output flags of every layer"));
                for (std::array<int, 4>& flags : layerFlags)
                    flags = all;
            } else if (incode > 0) {
                for (std::array<int, 4>& flags : layerFlags)
                    flags = flagsOf(QStringLiteral("the output flags of a layer"));
            }
            StepOutputs outputs;
            outputs.printBudget = printBudget;
            outputs.saveBudget = saveBudget;
            if (headsAndDrawdowns) {
                // Counts the layers that ask for each output, in the order of the four fields:
                // print head, print drawdown, save head, save drawdown. With 3 layers whose third
                // flags are 1, 0 and 1 the count is 2, so saveHead is set and the partial choice
                // is noted.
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
                        note(QStringLiteral("output of chosen layers only"));
            }
            if (outputs.printBudget || outputs.saveBudget || outputs.printHead || outputs.printDrawdown ||
                outputs.saveHead || outputs.saveDrawdown)
                steps.insert({period, step}, outputs);
        }
    }
}

// The caller picks the output by member pointer, such as &StepOutputs::saveHead. Saved heads and
// drawdowns give no steps when the header set no unit for them, though their flags stay in the
// map.
QList<OutputControlFile::Step> OutputControlFile::stepsWith(bool StepOutputs::*output) const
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
