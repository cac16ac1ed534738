#pragma once

#include "transport/Mt3dPackage.h"

// The chemical reaction package: the sorption and reaction choices the transport settings dialog
// edits. Its arrays, input file and import come with the reaction package's own work.
class Mt3dRCTPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    Mt3dRCTPackage(ZModflowData* model, ZMt3dData* transport);

    // Not read yet: logs that the file was left alone and answers false.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;

    qint32 Isothm = 0;
    qint32 Ireact = 0;
    bool Igetsc = false;
    qint32 Ireaction = 0;
    QString ED_ID = QString();
    QString EA_ID = QString();
    double F = 0.0;
    QString Rec_Filename = QString();

protected:
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;
    QString settingsOwner() const override { return QStringLiteral("Mt3dRCTPackage::GetBasicSettingsXML"); }
};
