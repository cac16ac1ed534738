#pragma once

#include "core/packages/mnwi/MNWIObservation.h"
#include "core/packages/base/PackageOutputUnits.h"
#include "core/packages/base/ZModflowFlowPackage.h"
#include "core/model/PackageInputImport.h"

#include <QHash>
#include <QList>

class ZModflowMNW2Package;

// The multi-node well information package (MNWI), the MNW2 package's companion: its file
// "modflow.mnwi" tells the engine which of the well summary, total-flow and by-node output files
// to write, and which wells to observe, each into a file of its own. The switches, file names
// and observation wells are the owner's; this package keeps its own settings document, its build
// state and its name-file lines, found by its key "MDT_MNWI". It has no tree item, cells or
// drawing and lives exactly as long as its owner.
class ZModflowMNWIPackage : public ZModflowFlowPackage, public PackageInputImport
{
    Q_OBJECT

public:
    static constexpr int kUnit = 128;
    static constexpr int kWel1Unit = 520;
    static constexpr int kBynodeUnit = 521;
    static constexpr int kQsumUnit = 522;
    // The observation wells' files take units from here on, one per file.
    static constexpr int kFirstObservationUnit = PackageOutputUnits::kFirstObservationWellUnit;

    ZModflowMNWIPackage(const PackageParts& parts, ZModflowMNW2Package* owner);
    ~ZModflowMNWIPackage() override;

    QString getClassName() const override { return QStringLiteral("ZModflowMNWIPackage"); }

    // The MNWI line and a DATA line per observation file written; empty while the owner is off.
    QString GetNameFileEntry() override;
    // Item 1 (the three output units, 0 for an option that is off), item 2 MNWOBS and item 3,
    // a line per observation well whose MNW2 well the owner's file lists; without one, MNWOBS 0
    // ends the file without a line end.
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString inputFileText() const;
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;
    // Reads the imported name file's "mnwi" file into the owner's switches (a unit above 0
    // switches its option on) and observation wells, as the engine reads it: list-directed, a
    // record short of its values going on to the next line. Item 3 names its wells as the engine
    // compares them (upper case, 20 characters) among `wellKeys`, the keys of the MNW2 file's
    // `wellCount` wells by that name. What the engine stops on (a well it does not know, more
    // observation wells than MNW2 wells, a value that is no number) refuses the file with its
    // line, and nothing changes. The observations replace the owner's, or are added to them
    // where the owner's import keeps its data.
    bool ImportFromModflowFile(QTextStream* log, const QHash<QString, QString>& wellKeys, int wellCount);

    // The observations written (those whose well the owner's file lists, at most one per well
    // it lists), each with the WELLID the file gives its well and its file's unit.
    struct WrittenObservation {
        const MNWIObservation* observation;
        QString wellID;
        int unit;
    };
    QList<WrittenObservation> writtenObservations() const;

    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return SetBasicSettingsXML(); }
    bool LoadData(int, int, int, bool, bool) override { return true; }
    // Against the owner's wells.
    bool ImportModflow2000File(QTextStream& log, const QString&) override;

private:
    ZModflowMNW2Package* m_owner = nullptr;
};
