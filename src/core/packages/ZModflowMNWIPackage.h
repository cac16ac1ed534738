#pragma once

#include "packages/ZModflowFlowPackage.h"

class ZModflowMNW2Package;

// The multi-node well information package (MNWI), the MNW2 package's companion: its file
// "modflow.mnwi" tells the engine which of the well summary, total-flow and by-node output files
// to write. The switches and file names are the owner's; this package keeps its own settings
// document, its build state and its name-file line, found by its key "MDT_MNWI". It has no
// tree item, cells or drawing and lives exactly as long as its owner.
class ZModflowMNWIPackage : public ZModflowFlowPackage
{
    Q_OBJECT

public:
    static constexpr int kUnit = 128;
    static constexpr int kWel1Unit = 320;
    static constexpr int kBynodeUnit = 321;
    static constexpr int kQsumUnit = 322;

    ZModflowMNWIPackage(ZModflowData* model, ZModflowMNW2Package* owner);
    ~ZModflowMNWIPackage() override;
    void forgetOwner() { m_owner = nullptr; }

    QString getClassName() const override { return QStringLiteral("ZModflowMNWIPackage"); }

    // Empty while the owner is off.
    QString GetNameFileEntry() override;
    // Item 1 (the three output units, 0 for an option that is off) and item 2, MNWOBS 0, which
    // ends the file without a line end.
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString inputFileText() const;
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;
    // The owner's switches from the first line of the imported name file's "mnwi" file; a unit
    // above 0 switches its option on.
    bool ImportFromModflowFile(QTextStream* log);

    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return SetBasicSettingsXML(); }
    bool LoadData(int, int, int, bool, bool) override { return true; }
    bool LoadPeriodData(int) override { return true; }
    bool CopyLayerData(int, int, int, int) override { return false; }
    bool ImportModflow1996File(QTextStream&, const QString&) override { return false; }
    bool ImportModflow2000File(QTextStream& log, const QString&) override { return ImportFromModflowFile(&log); }

private:
    ZModflowMNW2Package* m_owner = nullptr;
};
