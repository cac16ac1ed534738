#pragma once

#include "core/transport/Mt3dPackage.h"

#include <QList>

class ZModflowSFR2Cell;
class ZModflowSFR2Package;

// The streamflow transport package (MT3D-USGS): its solver settings and the input file "mt3d.sft"
// written from, and read back into, the reaches and stress periods of the flow model's SFR2
// package (initial concentrations and dispersion coefficients per reach and species, gage reaches
// as observation reaches, boundary types and concentrations per period).
class Mt3dSFTPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    static constexpr int kObservationUnit = 60;

    Mt3dSFTPackage(const PackageParts& parts, ZMt3dData* transport);

    // Under MT3D-USGS with an active SFR2 package and this package active: the SFT line, and the
    // observation file's "DATA" line on the written IOUTOBS where it is above 0.
    QString GetNameFileEntry() override;
    // Whether the model has the SFR2 package this package needs (an inactive package passes).
    bool CheckModelData(QTextStream* log) override;
    // -1 without the build flag or without an active SFR2 package.
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // True without an active SFR2 package (after a log line); false when a record is refused.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    // The observation reaches the file lists (ISFNOBS), as network positions from 0: an imported
    // file's own, else the SFR2 reaches whose gage flag is set.
    QList<int> observationReaches() const;
    int GetNumberOfObservationReaches() const;

    qint32 isfsolv = 1;
    double wimp = 0.5;
    double wups = 1.0;
    double cclosesf = 0.1;
    qint32 mxitersf = 50;
    double crntsf = 0.75;
    qint32 iprtxmd = 1;
    // IETSFR: whether mass leaves the streams with their evaporation (1).
    qint32 ietsfr = 0;
    // An imported file's observation reaches, by reach id in the file's order; a model made in
    // the program observes its gaged reaches.
    bool ownObservationReaches = false;
    QStringList observationReachIds;
    // IOUTOBS as an imported file gives it (0: no observation file); -1 for a model made in the
    // program, whose observations go to unit 60 where it observes a reach.
    qint32 observationUnit = -1;
    // IOUTOBS as written: the file's own, but 60 where the program's name file gives that unit
    // another of its files.
    int writtenObservationUnit() const;

protected:
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;
    QString settingsOwner() const override { return QStringLiteral("Mt3dSFTPackage::GetBasicSettingsXML"); }

private:
    ZModflowSFR2Package* streams() const;
    // Logs why nothing is done without an active SFR2 package; null then.
    ZModflowSFR2Package* requiredStreams(QTextStream* log) const;
    void writeFile(QTextStream& out, ZModflowSFR2Package& sfr, QTextStream* log);
    void writePeriods(QTextStream& out, ZModflowSFR2Package& sfr, const QList<const ZModflowSFR2Cell*>& network,
                      QTextStream* log);
    bool readFile(QTextStream& in, int unit, ZModflowSFR2Package& sfr, QTextStream* log);
};
