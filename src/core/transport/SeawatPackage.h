#pragma once

#include "core/transport/Mt3dPackage.h"

// Base of SEAWAT's density (VDF) and viscosity (VSC) packages, whose settings are the transport
// model's: made off, in the name file only while they are on in a SEAWAT transport model, none
// of their settings checked (the section says so and passes), and their input file built from
// and imported into the transport model by their records.
class SeawatPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // The description and "- inspection skipped "; false without a log or when the check is
    // stopped.
    bool CheckModelData(QTextStream* log) override;

    // The records of the input file.
    virtual void writeRecords(QTextStream& out) const = 0;

protected:
    // The package of the data type, named `name` in the tree and in the build's log.
    SeawatPackage(const PackageParts& parts, ZMt3dData* transport, int dataType, const QString& name);

    // Reads the records of the file on `unit` into the transport model; false when an array
    // cannot be stored, what the file cannot give is refused (thrown).
    virtual bool readRecords(QTextStream& in, int unit, QTextStream* log) = 0;
};
