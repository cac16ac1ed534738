#pragma once

#include "core/formats/ModflowInputReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// Reads the records of SEAWAT's density (VDF) and viscosity (VSC) files as SEAWAT reads them.
// The first record is MODFLOW-2000's: the lines with "#" in column 1 are passed over, and the
// next line, blank or not, is the record, its words read as whole numbers (a missing word is 0).
// The others are read in the basic package's form: where its options say FREE, list-directed
// (over as many lines as the record needs, a null value leaving the variable as it was), else with
// fixed fields of ten columns ((nF10.0), (I10), (I10,2F10.0)), where a comma ends a field early, a
// blank field is 0 and a tab stops the engine's read. What the engine cannot read, and the end
// of the file before a record, is refused with the file and line.
class SeawatRecordReader
{
public:
    enum class Form { Fixed, Free };
    SeawatRecordReader(QTextStream& in, Form form);

    // Record 1: `names.size()` whole numbers.
    QList<int> firstRecord(const QStringList& names);
    // A record of reals, (nF10.0) or list-directed. `held[i]` is what a null item leaves the
    // variable holding (a variable the engine set before the read); a null item without one is
    // refused.
    QList<double> reals(const QStringList& names, const QList<std::optional<double>>& held = {});
    // A record of whole numbers, (nI10) or list-directed.
    QList<int> integers(const QStringList& names);
    int integer(const QString& name) { return integers({name}).at(0); }
    // A record of a whole number and two reals, (I10,2F10.0) or list-directed.
    struct Term
    {
        int number = 0;
        double first = 0.0;
        double second = 0.0;
    };
    Term term(const QStringList& names);
    // A record of a whole number and `reals` reals, always list-directed (VSC's record 3d);
    // a null real leaves the value 0, as the engine set the coefficients before.
    QList<double> integerAndReals(const QString& integerName, const QStringList& realNames, int& number);

    // Refuses at the line the record read last started on.
    [[noreturn]] void refuse(const QString& problem) const;
    // "<file>, line <n>" of that line.
    QString location() const;

    ModflowInputReader& lineReader() { return m_reader; }

private:
    struct Field
    {
        bool integer = false;
        QString name;
    };
    QList<double> fixedRecord(const QList<Field>& fields);
    QList<double> freeRecord(const QList<Field>& fields, const QList<std::optional<double>>& held);
    QList<double> record(const QList<Field>& fields, const QList<std::optional<double>>& held = {});

    ModflowInputReader m_reader;
    QString m_fileName;
    Form m_form;
    qint64 m_recordLine = 0;
};
