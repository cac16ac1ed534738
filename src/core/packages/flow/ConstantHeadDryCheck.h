#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

enum class PackageKind;
class ModelGrid;
class ModelPackageSet;
class ModflowFileModel;
class QTextStream;
class StressPeriod;
class ZModflowData;
class ZModflowPackage;
struct ModflowRunSettings;

// MODFLOW-2005's LPF and BCF find a constant-head cell of a convertible layer without saturated
// thickness as they compute the layer's conductances, in the first iteration of every time step,
// and stop ("CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED"). A constant-head cell keeps the
// head it is given: the basic file's starting head, unless CHD or FHB sets another at the start
// of each step (CHD first, then FHB, both before the test). Where that head leaves the cell dry,
// the run stops at that step.
//
// The import notes what each file gives (the basic file its constant-head cells, CHD and FHB
// the heads they set) in the check of the running import, which the basic package holds, and
// refuses, once every package file is read, the first cell whose head stops the engine.
class ConstantHeadDryCheck
{
public:
    // How a refusal of such a cell ends.
    static constexpr const char* kEngineStops =
        "the engine stops: \"CONSTANT-HEAD CELL WENT DRY -- SIMULATION ABORTED\"";

    // The parts of the model the check reads: its grid, its packages, its run settings (the flow
    // package in use) and its engine files (the name file's entries). A package stands for the
    // model it is handed the parts of; a package made without a model, for one with no grid and
    // no packages, where nothing is checked.
    struct CheckedModel
    {
        CheckedModel(const ZModflowPackage& package);  // implicit: a package's calls pass *this
        explicit CheckedModel(const ZModflowData& model);

        const ModelGrid& grid;
        const ModelPackageSet& packages;
        const ModflowRunSettings& runSettings;
        const ModflowFileModel& files;
    };

    // How the engine takes the saturated thickness of a layer's cells: not tested (a confined
    // layer, a THICKSTRT layer, a flow package other than LPF and BCF), the head no higher than
    // the cell's top (LPF's convertible layers, BCF type 3), or the head itself (BCF type 1).
    enum class Thickness { NotTested, HeadBelowTop, Head };
    static Thickness thicknessOf(const CheckedModel& model, int layer);

    // Whether `head` leaves the cell of layer [column, row] without saturated thickness, in the
    // engine's single precision, and the text of its bottom (and top) for a message: "the cell's
    // bottom 97 (top 107) in convertible layer 2".
    static bool leavesDry(const CheckedModel& model, Thickness thickness, int layer, int row, int column, double head);
    static QString bottomText(const CheckedModel& model, Thickness thickness, int layer, int row, int column);

    // The check of the import running for `model` (its basic package's); null without one.
    static ConstantHeadDryCheck* ofImport(const CheckedModel& model);
    void clear();

    // The basic file, its starting heads of `layer` just read from `in`: the constant-head cells
    // (IBOUND below 0) whose head could leave them dry, with the place of their head. `firstValue`
    // is the index of the layer's first value in the array read (a cross section holds them all).
    // Without `in`, the arrays the model's basic package holds (no place: refused at the CHD or
    // FHB file imported alone that sets no other head there).
    void noteStartingHeads(const CheckedModel& model, QTextStream* in, int layer, const QList<double>& ibound,
                           const QList<double>& heads, int firstValue);
    // The flow file, once its layer types are read: where the name file lists neither CHD nor FHB,
    // a noted cell the first step leaves dry is refused at its starting head's line; otherwise
    // the end of the import decides.
    static void checkStartingHeads(const CheckedModel& model);

    // A CHD stress period's cells as the engine sets them (a cell's records summed) and the line
    // of each (its last record) in fileName (empty: the heads the model's CHD package holds, which
    // have no place and are refused at the FHB file imported alone): the first period's cells take
    // the place of their starting heads; a head that leaves its cell dry at the end of some step of
    // the period stops the engine there, unless FHB sets the cell, and is refused at the end of the
    // import. The first start or end head below the bottom that no step's end reaches is said in
    // `log`.
    struct ChdCell
    {
        int layer = 0, row = 0, column = 0;
        double shead = 0.0, ehead = 0.0;
        int records = 1;
        int line = 0;
    };
    void noteChdPeriod(const CheckedModel& model, int period, const QVector<ChdCell>& cells, const QString& fileName,
                       QTextStream& log);
    // An FHB specified-head cell (not no-flow): FHB sets its head at every step, over CHD's and
    // the starting head (its own heads are checked where they are read).
    void noteFhbCell(const CheckedModel& model, int layer, int row, int column);

    // Once every package file of the name file is read: refuses (ModflowReadError) the first
    // noted cell the engine stops on, then forgets what was noted.
    static void checkImportedModel(ZModflowData& model);
    // A CHD or FHB file (`kind`) imported on its own, outside a model's import: `read` reads it,
    // noting its heads afresh in the check of the model, whose other package of the two, in use,
    // gives its heads from what it holds (FHB's after CHD's at every step); then the noted cells
    // are checked as at the end of a model's import, with the constant-head cells and starting
    // heads the basic package holds. A refusal is logged and noted as the model's import failure
    // (false). Within a model's import, or without a basic package, `read` alone.
    static bool importAlone(ZModflowPackage& package, PackageKind kind, QTextStream& log, const QString& fileName,
                            const std::function<bool()>& read);

    // The fraction of a stress period at the end of each of its steps (PERTIM / PERLEN), as the
    // engine sums the steps' lengths in single precision; 1 for a period of no length.
    static QVector<float> stepEndFractions(const StressPeriod& period);

private:
    struct StartingHead
    {
        int layer, row, column;
        double ibound, head;
        QString place;  // empty for a head of the model's basic package
    };
    struct HeadProblem
    {
        qint64 cell;
        QString cellText;
        QString place;  // empty for a head of the model's CHD package
        QString problem;
    };
    // Refuses the first noted cell the engine stops on; a head the model holds (no place of its
    // own) is refused at `fileName`, the CHD or FHB file imported alone that leaves it standing.
    static void checkNoted(const CheckedModel& model, const QString& fileName);
    static qint64 keyOf(const CheckedModel& model, int layer, int row, int column);
    // The problem of a starting head the first step leaves dry (`withBoundaries`: the name file
    // lists CHD or FHB, neither of which sets this cell); empty where the engine does not stop.
    static QString startingHeadProblem(const CheckedModel& model, const StartingHead& start, bool withBoundaries);
    // The first step of a period (from 0) whose end leaves the CHD cell dry; -1 for none.
    static int firstDryStep(const CheckedModel& model, Thickness thickness, const ChdCell& cell,
                            const QVector<float>& fractions);

    QVector<StartingHead> m_startingHeads;
    QSet<qint64> m_chdFirstPeriodCells;
    QSet<qint64> m_fhbCells;
    QVector<HeadProblem> m_chdProblems;
    QSet<qint64> m_chdProblemCells;
    bool m_chdWarned = false;  // one warning of a start or end head below the bottom
};
