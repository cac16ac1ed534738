#pragma once

#include "transport/Mt3dPackage.h"

// The sink and source mixing package: which sink/source concentration arrays are used. Its
// per-period data, input file and import come with the mixing package's own work.
class Mt3dSSMPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    Mt3dSSMPackage(ZModflowData* model, ZMt3dData* transport);

    // Not read yet: logs that the file was left alone and answers false.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;

    bool EVT = false;
    bool ConstantHead = false;
    bool RCH = false;
    bool LAK = false;
    bool GWET = false;
    bool UZRCH = false;
    bool SPECIFIED_CONC = false;
    bool MassLoading = false;

protected:
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;
    QString settingsOwner() const override { return QStringLiteral("Mt3dSSMPackage::GetBasicSettingsXML"); }
};
