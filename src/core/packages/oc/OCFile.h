#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

#include <functional>
#include <optional>

class ModflowInputReader;

// What a MODFLOW output-control file asks for, read as MODFLOW-2005 reads it: the word form
// (a header of HEAD/DRAWDOWN/COMPACT/IBOUND lines, then PERIOD..STEP blocks; a step without a
// block has no output) or the numeric form (a record of flags for every time step).
class OCFile
{
public:
    struct StepOutputs
    {
        bool saveHead = false;
        bool saveDrawdown = false;
        bool saveBudget = false;
        bool printHead = false;
        bool printDrawdown = false;
        bool printBudget = false;
    };
    using Step = QPair<int, int>;  // period, time step, from 1

    // What a unit of the name file is, when it is one the engine cannot write the saved output's
    // records into, formatted (a SAVE FORMAT given) or not ("the BAS6 file twrip.ba6"); empty for
    // a unit a saved output may go to.
    using UnitOwner = std::function<QString(int unit, bool formatted)>;

    // stepCounts: the time steps of each stress period. A header flag names a saved output only
    // when its save unit is given: a head saved on no unit is not saved. What the engine stops
    // on is refused (a ModflowReadError naming the line): an empty file, a line of a word it does
    // not read where it stands, a numeric form that ends before the last time step, a save unit
    // of another file (unitOwner) that a step saves its output on.
    static OCFile read(ModflowInputReader& reader, const QList<int>& stepCounts, int layerCount,
                                  bool freeFormat, const UnitOwner& unitOwner = {});

    bool compactBudget = false;
    // The print formats of heads and drawdowns (HEAD PRINT FORMAT, IHEDFM; DRAWDOWN PRINT FORMAT,
    // IDDNFM) where the file gives them.
    std::optional<int> headPrintFormat;
    std::optional<int> drawdownPrintFormat;
    bool headSaveUnit = false;
    bool drawdownSaveUnit = false;
    QMap<Step, StepOutputs> steps;  // the steps with any output
    // The line of the block or record that gives each step of `steps` its output.
    QMap<Step, int> stepLines;
    QString fileName;
    int lastLine = 0;  // the line the engine's read ends at
    // The steps at whose end the engine sets the drawdown reference to the heads (DDREFERENCE on
    // the step's PERIOD line), in time order: the steps the blocks are applied to.
    QList<Step> drawdownReferences;
    // What the file asks that a program's fixed output control cannot say (layer choices, save
    // formats, IBOUND), each once, after the file and line it is first on.
    QStringList unkept;

    // The steps with the given output (saved heads and drawdowns only with their unit).
    QList<Step> stepsWith(bool StepOutputs::*output) const;

private:
    // A PERIOD line and the lines after it, as the word form gives them.
    struct Block
    {
        Step step;
        StepOutputs outputs;
        bool resetsDrawdownReference = false;
        int line = 0;  // the PERIOD line's
    };
    void readWordForm(ModflowInputReader& reader, QString line, const QList<int>& stepCounts, int layerCount);
    void placeBlocks(const ModflowInputReader& reader, const QList<Block>& blocks, const QList<int>& stepCounts);
    void readNumericForm(ModflowInputReader& reader, const QString& first, const QList<int>& stepCounts,
                         int layerCount, bool freeFormat);
    // Notes what is not kept, on `line` or the line read last.
    void note(const ModflowInputReader& reader, const QString& text, int line = 0);
    enum class Output { Head, Drawdown, Ibound };
    struct SaveUnit
    {
        int unit;
        Output output;
        int line;
    };
    void noteSaveUnit(const ModflowInputReader& reader, int unit, Output output);
    void requireWritableSaveUnits() const;
    UnitOwner m_unitOwner;
    QList<SaveUnit> m_saveUnits;  // the save units of the header, on their lines
    bool m_headsFormatted = false;
    bool m_drawdownsFormatted = false;
    bool m_iboundSaved = false;  // a block saves the IBOUND array
};
