#pragma once

#include "core/model/ZModflowFileImport.h"
#include "core/model/ZModflowPackage.h"

#include <QStringList>

class ZModflowGageSites;

// The GAGE file: the gages of the lakes and stream reaches gathered into one file, each lake
// gage writing to the unit its lake's record gives (each of the program's own on a unit of its
// own, the first 524) and each stream gage to the unit its reach's record gives (523 for the
// program's own).
class ZModflowGagePackage : public ZModflowPackage, public ZModflowFileImport
{
    Q_OBJECT

public:
    explicit ZModflowGagePackage(const PackageParts& parts);

    int WriteInputFile(QTextStream* log, const QString& folder) override;
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;
    QString GetNameFileEntry() override;
    bool RemovePeriodData(int) override { return true; }
    // Reads the stations of the imported GAGE file into the lakes' records and the reaches'
    // flags (run after the lake and streamflow-routing files are in).
    bool ImportFromModflowFile(QTextStream* log) override;
    ZModflowFileImport* fileImport() override { return this; }
    // A gage file of the person's choice is refused, saying why: its units are the name file's and
    // its sites the lake and stream files'.
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;

    // The records of the file: NUMGAGE, the lake lines, then the stream lines.
    QStringList Records() const;

private:
    ZModflowGageSites* activeLakes() const;
    ZModflowGageSites* activeStreams() const;
};
