#pragma once

#include "core/model/ss.h"
#include "core/transport/Mt3dPackage.h"

#include <QList>

class species;

// The sink and source mixing package, written as "mt3d.ssm": which sink/source concentration
// arrays are used, the areal concentrations of recharge, evapotranspiration and the
// unsaturated zone per period, and the point sources that the flow model's boundary packages
// report (GetSinkSourceCells) together with the package's own per-layer arrays of constant-head,
// specified-concentration and mass-loading cells. The flow packages, which know the package only
// as a ZModflowPackage, read its options "ConstantHead" and "LAK" as QObject properties.
class Mt3dSSMPackage : public Mt3dPackage
{
    Q_OBJECT
    Q_PROPERTY(bool ConstantHead MEMBER ConstantHead)
    Q_PROPERTY(bool LAK MEMBER LAK)

public:
    Mt3dSSMPackage(const PackageParts& parts, ZMt3dData* transport);

    // Reads an MT3D sink/source mixing file (Mt3dSSMImport.cpp). `extra` is the flow model's name
    // file, whose entries say which areal records the file holds; without one the model's
    // current entries do.
    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    // The line only while the package is active and the model has some sink or source: a
    // transient period, one of the options, or an active boundary package that includes
    // concentrations; with it the group concentrations' DATA line where they are saved.
    QString GetNameFileEntry() override;
    // Writes "mt3d.ssm"; -1 without the build flag, else the status (1 built, 2 failed, 3 Esc,
    // 5 not writable).
    int WriteInputFile(QTextStream* log, const QString& folder) override;

    // MXSS: negative IBOUND and ICBOUND cells, the active packages' counts (a lake's three times)
    // and the largest number of specified-concentration and mass-loading cells of any period,
    // times 1.2; never below the largest number of point sources any period writes. -1 when the
    // person pressed Esc.
    int GetMXSS(QTextStream* log);
    // The point sources of a period: every package's, then the constant-head, specified-
    // concentration and mass-loading cells where their options are on. A transport period past
    // the flow model's takes the flow model's one period's package cells with the concentrations
    // the transport model keeps for it (ZMt3dData::laterPeriodConcentrations).
    QList<ss> GetPointSources(int period);
    int flowPeriodOf(int period) const;
    // The cells where the per-layer array of that data type (XEnum) holds a value other than 0
    // for any active species in the array's effective period, as sources of type itype; with
    // withConc each gets one concentration per active species.
    QList<ss> GetArraySources(int period, int type, int itype, bool withConc);
    // Cells of negative IBOUND as constant-head sources (type 1) with the period's
    // "MDT_MT3DSSM_CONSTANT_HEAD" values; none while the option is off.
    QList<ss> GetConstantHeadSources(int period);
    // The array row of a source type kept in arrays (-1, 1, 15, 26); empty for any other.
    static QString GetDataTypeKey(int itype);
    // Whether the flow model's link file carries the unsaturated zone's own flows (PACKAGE_FLOWS
    // UZF, or ALL with IUZFOPT other than 0): MODFLOW then heads it "UZF FLOWS" instead of "UZF",
    // and MT3D-USGS reads no INCUZF and INCGWET records, which it reads only under "UZF".
    bool linkCarriesUnsaturatedZoneFlows() const;

    bool EVT = false;
    bool ConstantHead = false;
    bool RCH = false;
    bool LAK = false;
    bool GWET = false;
    bool UZRCH = false;
    bool SPECIFIED_CONC = false;
    bool MassLoading = false;
    // What an imported file reuses: the periods (from 0) whose NSS is negative, the point sources
    // of the period before, written so again while the period's sources are the same; and the
    // areal records (3, 5, 7, 9) whose INC flag is negative in the first period, where the engine
    // keeps the concentrations it starts from (CEVT -1E-30: the evaporation takes the cell's).
    QList<int> reusedSourcePeriods;
    QList<int> reusedFirstPeriodRecords;
    // Whether the engine saves the linked groups' (multi-node wells') mean concentrations at every
    // step (ISSGOUT above 0): to the program's unit and file, which the name file lists.
    bool saveGroupConcentrations = false;
    static constexpr int kGroupConcentrationUnit = 526;
    static QString groupConcentrationFileName() { return QStringLiteral("mt3d.ssg"); }

protected:
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;
    QString settingsOwner() const override { return QStringLiteral("Mt3dSSMPackage::GetBasicSettingsXML"); }

private:
    bool writeRecords(QTextStream& out, QTextStream* log);
    void writeArealBlocks(QTextStream& out, int period, const QList<species>& active);
    void writeArealBlock(QTextStream& out, int period, const QList<species>& active, bool option, int dataType,
                         int record, const QString& incName);
    void writeSpeciesArray(QTextStream& out, int dataType, int period, int speciesIndex, const QString& comment) const;
    void writePlaceholderArray(QTextStream& out, const QString& comment) const;
    bool arrayHasPeriodData(int dataType, int period) const;
    int largestPointSourceCount(QTextStream* log);
    int negativeBoundaryCells(const QString& name, int layer) const;
    // The flow model's constant-head cells (IBOUND below 0), which the link file lists at every step.
    int constantHeadCells() const;
    bool cancelled(QTextStream* log);

    // The import's steps (Mt3dSSMImport.cpp).
    void takeOptionsFromFlowNameFile(const QString& flowNameFile);
    bool readRecords(QTextStream& in, int unit, QTextStream* log);
};
