#pragma once

#include "core/transport/Mt3dPackage.h"

class Mt3dRecordReader;

// The advection package: the solution scheme and its particle-tracking settings, written as
// "mt3d.adv". MIXELM, NADVFD and ITRACK are held in the dialog's numbering (see the members) and
// translated only in the file.
class Mt3dADVPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    enum Scheme { FiniteDifference = 0, MOC = 1, MMOC = 2, HMOC = 3, TVD = 4 };

    Mt3dADVPackage(const PackageParts& parts, ZMt3dData* transport);

    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;

    // The records of the input file, each ending in CR LF.
    QString fileText() const;

    qint32 MIXELM = TVD;
    qint32 NADVFD = 0;  // 0 upstream, 1 central-in-space (file value 2)
    qint32 ITRACK = 2;  // one less than the engine's code
    qint32 MXPART = 100000;
    double PERCEL = 0.75;
    double WD = 0.5;
    double DCEPS = 1e-5;
    qint32 NPLANE = 2;
    qint32 NPL = 0;
    qint32 NPH = 15;
    qint32 NPMIN = 0;
    qint32 NPMAX = 15;
    qint32 NLSINK = 0;
    qint32 NPSINK = 15;
    double DCHMOC = 1e-4;

protected:
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;
    QString settingsOwner() const override { return QStringLiteral("Mt3dADVPackage::GetBasicSettingsXML"); }

private:
    void readRecords(Mt3dRecordReader& in);
    bool readsTheBasicFilesKeywords() const;
    // Refuses an MXPART whose particles need more memory than the engine is given.
    void requireParticleRoom(Mt3dRecordReader& in, int mxpart) const;
};
