#pragma once

#include "model/ZModflowPackage.h"

// Output control: which results the engine saves. This holds the switches that the model's build
// needs for the name and link files; the period settings and the input file join it later.
class ZModflowOCPackage : public ZModflowPackage
{
    Q_OBJECT

public:
    explicit ZModflowOCPackage(ZModflowData* model);

    QString GetNameFileEntry() override;

    void ClearCurrentData() override { currentValues.clear(); }
    bool SaveData(int, int, int) override { return false; }
    bool LoadData(int, int, int, bool, bool) override { return false; }
    bool LoadPeriodData(int) override { return false; }
    bool CopyLayerData(int, int, int, int) override { return false; }
    bool ImportModflow1996File(QTextStream&, const QString&) override { return false; }
    bool ImportModflow2000File(QTextStream&, const QString&) override { return false; }

    bool SaveLinkMT3D = false;  // MODFLOW writes the flow data of the transport engines
    bool SaveHead = true;
    bool SaveDrawdown = false;
    bool SaveFlow = true;
    bool SaveSFR = false;        // the link file carries the stream package's flows
    bool SaveLAK = false;        // and the lake package's
    int SFR2OutputOption = 0;    // 1: the stream package writes its own list file
};
