#pragma once

#include <QSet>
#include <QString>

class ModflowFileModel;
class QTextStream;
class ZModflowPackage;

// The units the engine writes records of its own to (a package's cell-by-cell budget unit, the
// output control's save units, the flow-transport link file's unit), held against the files the
// name file opens on them. The engine opens every input file for reading only, the listing and
// the DATA files as formatted text and the DATA(BINARY) files for unformatted records: a record
// it cannot write where the unit leads stops it ("Cannot write to file opened for READ", "Missing
// format for FORMATTED data transfer"). A unit no entry opens the run-time opens itself, on a file
// of its own, and takes the records.
class WrittenUnitCheck
{
public:
    enum class Records { Unformatted, Formatted };

    // The file of the name file on `unit` that the engine cannot write such records into ("the
    // RCH file mnw1.rch"); empty where it can (no entry, a data file of their kind, unit 0 or below).
    static QString unwritableOwner(const ModflowFileModel& files, int unit, Records records);

    // Whether the model's output control saves the cell-by-cell budget at any time step: only then
    // does the engine write on the packages' budget units. Without an output-control file it saves
    // none; one that cannot be read is refused by its own import, and counts as saving none here.
    static bool budgetsSaved(const ZModflowPackage& package);
    // The stress periods (from 1) with a step that saves the budget, read as budgetsSaved reads them.
    static QSet<int> budgetSavePeriods(const ZModflowPackage& package);
    // Whether a step of the output control asks for heads to be saved (with or without a save
    // unit: SWI2 saves its zeta surfaces where the head's save flag is set), or for any head or
    // drawdown output; false without a readable output control.
    static bool headSaveFlagged(const ZModflowPackage& package);
    static bool headOutputFlagged(const ZModflowPackage& package);

    // What is wrong with an output unit of a package (`name`, e.g. ISWIZT), the engine writing
    // `what` ("zeta records") there where `written`: the refusal (`refused`) where it cannot
    // write them into the file the name file opens on the unit, else, where it never writes,
    // the warning saying why not (`unwritten`) and what the import keeps (`kept`); empty where
    // the engine can write there.
    static QString outputUnitProblem(const ZModflowPackage& package, int unit, Records records, const QString& name,
                                     const QString& what, bool written, const QString& unwritten, const QString& kept,
                                     bool& refused);

    // What is wrong with a package's budget unit (`name`, e.g. IBCFCB), for readers that name the
    // line themselves: the refusal (`refused`) where the engine saves budget records on the unit
    // of another file and stops there, else the warning where no step saves the budget; empty
    // where the engine can write there.
    static QString budgetUnitProblem(const ZModflowPackage& package, int unit, const QString& name, bool& refused);
    // The same for a budget unit from the line the stream read last. Refused
    // where the engine saves budget records on the unit of another file and stops there; where no
    // step saves the budget the engine never writes there, and the log says so (the program's
    // files save the budget on a unit of their own).
    static void checkBudgetUnit(QTextStream& in, const ZModflowPackage& package, int unit, const QString& name,
                                QTextStream* log);
};
