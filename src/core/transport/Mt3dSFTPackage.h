#pragma once

#include "transport/Mt3dPackage.h"

// The streamflow transport package (MT3D-USGS): the solver settings the transport settings
// dialog edits. Its reach data, input file and import come with the package's own work.
class Mt3dSFTPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    Mt3dSFTPackage(ZModflowData* model, ZMt3dData* transport);

    // Not read yet: logs that the file was left alone and answers false.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;

    double wimp = 0.5;
    double wups = 1.0;
    double cclosesf = 1e-6;
    qint32 mxitersf = 10;
    qint32 iprtxmd = 0;

protected:
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;
    QString settingsOwner() const override { return QStringLiteral("Mt3dSFTPackage::GetBasicSettingsXML"); }
};
