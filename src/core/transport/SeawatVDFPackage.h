#pragma once

#include "transport/Mt3dPackage.h"

// SEAWAT's variable-density flow package; its settings are the transport model's. The input
// file and import come with the package's own work.
class SeawatVDFPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    SeawatVDFPackage(ZModflowData* model, ZMt3dData* transport);

    // Not read yet: logs that the file was left alone and answers false.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;

protected:
    QString settingsOwner() const override { return QStringLiteral("SeawatVDFPackage::GetBasicSettingsXML"); }
};
