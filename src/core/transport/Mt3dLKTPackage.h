#pragma once

#include "transport/Mt3dPackage.h"

// The lake transport package (MT3D-USGS). It reads the flow model's lakes; its input file and
// import come with the package's own work.
class Mt3dLKTPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    Mt3dLKTPackage(ZModflowData* model, ZMt3dData* transport);

    // Not read yet: logs that the file was left alone and answers false.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;

protected:
    QString settingsOwner() const override { return QStringLiteral("Mt3dLKTPackage::GetBasicSettingsXML"); }
};
