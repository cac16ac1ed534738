#pragma once

#include "core/model/ZModflowPackageOutputs.h"
#include "core/packages/base/PackageOutputUnits.h"
#include "core/packages/areal/ZModflowArealPackage.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QVector>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// MODFLOW's unsaturated-zone flow package UZF1: twelve arrays over the plan view, seven kept for
// the whole run (IUZFBND, VKS, EPS, THTS, THTR, THTI, IRUNBND; period -1) and five per stress
// period (FINF, PET, EXTDP, EXTWC and the PEST parameter number of FINF), and ten package-wide
// settings of item 1. The value order (data tools, editor, shapes, highlight) is IUZFBND, VKS,
// EPS, THTS, THTR, THTI, FINF, PET, EXTDP, EXTWC, PN, IRUNBND. The input file is "modflow.uzf",
// its template "pest.uzf" (markers on FINF). What an imported file gives beyond them is kept
// and written again: the options of an OPTIONS block with the SURFK array, IUZFOPT -1 and 2, and
// the gages of item 8 with their files in the name file.
class ZModflowUZFPackage : public ZModflowArealPackage, public PackageInputImport, public ZModflowPackageOutputs
{
    Q_OBJECT

public:
    enum Variable {
        BoundaryVariable = 0,
        VksVariable = 1,
        EpsVariable = 2,
        ThtsVariable = 3,
        ThtrVariable = 4,
        ThtiVariable = 5,
        InfiltrationVariable = 6,
        PetVariable = 7,
        ExtinctionDepthVariable = 8,
        ExtinctionWaterContentVariable = 9,
        ParameterVariable = 10,
        RunoffVariable = 11,
    };
    static constexpr int kVariableCount = 12;
    static constexpr int kBudgetUnit = 508;
    // Where an imported output unit above 100 moves to (PackageOutputUnits).
    static constexpr int kFirstMovedOutputUnit = PackageOutputUnits::kFirstUnsaturatedZoneUnit;

    // An edit request holds the twelve values in value order followed by NUZTOP, SURFDEP,
    // NTRAIL2, NSETS2, NOSURFLEAK, SPECIFYTHTI, SPECIFYTHTR, IETFLG, IUZFOPT and IRUNFLG (the
    // switches as 0 or 1).

    ZModflowUZFPackage(const PackageParts& parts, ZItemLink* item);

    QString getClassName() const override { return QStringLiteral("ZModflowUZFPackage"); }
    const ZModflowPackageOutputs* outputs() const override { return this; }
    void ChangeLayer(int, int, int, int) override {}

    // Only MODFLOW-2000/2005 files are read.
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;
    // The arrays as the base refines them, and SURFK and the gages' cells with those of the
    // whole run.
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;

    // Whether the engine reads THTI where the unsaturated zone flows (IUZFOPT above 0): in a
    // model whose first period is transient, or where SPECIFYTHTI asks for it (the editor's
    // choices or the package's own).
    bool readsInitialWaterContent(bool unsaturatedFlow, bool specified) const;
    // THTI as written, ncol x nrow values: a cell of the unsaturated zone without a THTI above 0
    // (none given: the engine would set its unsaturated flow inactive) starts at its residual
    // water content, the driest it can be and what the engine raises a lower one to: THTR where
    // SPECIFYTHTR gives it, else THTS less the specific yield of the column's uppermost active
    // cell, as the engine takes it. Empty where every cell keeps its own.
    QList<double> writtenInitialWaterContent(int ncol, int nrow) const;

    QMap<QString, QList<double>> GetValueRangeMap() const override;
    FilterFormatList getImportFormats() override;
    // The rows of the present settings in the order of the file's items: IRUNBND after IUZFBND,
    // THTR, THTI, PET, EXTDP and EXTWC only where the settings use them.
    QList<PropertyRow> CellInfoRows(int index3D) override;

    // Item 1's two budget units, IUZFCB1 and IUZFCB2: those an imported file gives, on the
    // model's budget file (508) with their signs, an IUZFCB2 apart from a different IUZFCB1 on a
    // file of its own; else those the output control asks for.
    QPair<int, int> budgetUnits() const;

public:

    QList<double> IUZFBND;
    QList<double> VKS;
    QList<double> EPS;
    QList<double> THTS;
    QList<double> THTR;
    QList<double> THTI;
    QList<double> FINF;
    QList<double> PET;
    QList<double> EXTDP;
    QList<double> EXTWC;
    QList<double> PN;
    QList<double> IRUNBND;

    // The engine's NUZTOP - 1 (0 ... 3).
    int NUZTOP = 0;
    bool IUZFOPT = false;
    // An imported file's IUZFOPT where the switch alone does not say it: -1 (VKS read, no
    // unsaturated flow) or 2 (unsaturated flow on the flow package's vertical conductivity, no
    // VKS); 0 otherwise. The switch decides between its two values.
    int fileIUZFOPT = 0;
    // IUZFCB1 and IUZFCB2 as an imported file gives them; both 0 for a model made in the
    // program, whose budget units follow the output control.
    int fileIUZFCB1 = 0;
    int fileIUZFCB2 = 0;
    bool IRUNFLG = false;
    int NTRAIL2 = 15;
    int NSETS2 = 10;
    bool NOSURFLEAK = false;
    bool SPECIFYTHTR = false;
    bool SPECIFYTHTI = false;
    bool IETFLG = true;
    double SURFDEP = 0.5;

    // The options the engines read only in an OPTIONS block, kept as an imported file gives
    // them: the land surface's vertical conductivity SURFK (read after VKS) and what the engine
    // uses it for, the square ET function with its smoothing factor, the net recharge and
    // discharge saved on the units UNITRECH and UNITDIS, and FINF saved for GSFLOW.
    bool SPECIFYSURFK = false;
    bool REJECTSURFK = false;
    bool SEEPSURFK = false;
    bool ETSQUARE = false;
    double SMOOTHFACT = 0.0;
    bool NETFLUX = false;
    int UNITRECH = 0;
    int UNITDIS = 0;
    bool SAVEFINF = false;

    // A gage of item 8: the cell (IUZROW, IUZCOL from 1) whose unsaturated zone the engine
    // prints on IFTUNIT as IUZOPT (1 to 3) says, or the whole model's unsaturated-zone budget
    // (IUZOPT 4, no cell: a negative IFTUNIT in the file). Only imported files have gages.
    struct Gage {
        int IUZROW = 0;
        int IUZCOL = 0;
        int IFTUNIT = 0;
        int IUZOPT = 0;
        bool operator==(const Gage& other) const
        {
            return IUZROW == other.IUZROW && IUZCOL == other.IUZCOL && IFTUNIT == other.IFTUNIT &&
                   IUZOPT == other.IUZOPT;
        }
    };
    QList<Gage> gages;

    // What the editor's value list does not hold (its length is fixed): the budget units, the
    // options of an OPTIONS block and the gages, edited as a whole on the package.
    struct FileSettings {
        int IUZFCB1 = 0;
        int IUZFCB2 = 0;
        bool SPECIFYSURFK = false;
        bool REJECTSURFK = false;
        bool SEEPSURFK = false;
        bool ETSQUARE = false;
        double SMOOTHFACT = 0.0;
        bool NETFLUX = false;
        int UNITRECH = 0;
        int UNITDIS = 0;
        bool SAVEFINF = false;
        QList<Gage> gages;
        bool operator==(const FileSettings& other) const;
        bool operator!=(const FileSettings& other) const { return !(*this == other); }
    };
    FileSettings fileSettings() const;
    // Takes the settings; the package is marked changed when they differ from its own.
    void setFileSettings(const FileSettings& settings);
    // Whether the model keeps a SURFK array (only an imported file gives one): SPECIFYSURFK
    // writes it.
    bool keepsSurfaceConductivity() const;

    // The engine's IUZFOPT as written.
    int writtenIUZFOPT() const;
    // The row of SURFK (kept for the whole run, none of the editor's arrays).
    static QString surfaceConductivityKey();
    // The units the gages and NETFLUX write to as the written files name them (a gage's own
    // unit, or the unit it moved to), and their lines of the name file.
    int writtenUnit(int unit) const;
    QList<NameFileOutput> outputFiles() const override;

protected:
    QList<double>* storedArray(int index) override;
    QString pestPrefix() const override { return QStringLiteral("UZF"); }
    int pestValueArray() const override { return InfiltrationVariable; }
    bool layerIndicatorsRefined() const override { return NUZTOP > 0; }
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeSettings(QXmlStreamWriter& writer) const override;
    QString inputFileFirstLine() const override;
    QString optionLine() const override;
    void writeStaticRecords(QTextStream& out, int ncol, int nrow, bool print) override;
    void writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate) override;
    QString importExtension() const override { return QStringLiteral("uzf"); }
    QString optionNames() const override { return QStringLiteral("NUZTOP IUZFOPT IRUNFLG IETFLG"); }
    void readOptions(ImportFile& file, QString line) override;
    void importPeriod(ImportFile& file, int period) override;
    QList<double> editorOptions() const override;
    QStringList editorOptionNames() const override;
    void setEditorOptions(const QList<double>& options) override;
    // A vertex never edited offers IUZFBND 1.
    QList<double> shownVertexValues(const QList<double>& values) const override;

private:
    // Item 1's tokens; the engine's IUZFOPT (-1, 0, 1 or 2) is returned.
    int readItem1(ImportFile& file, const QString& line);
    void importStaticArrays(ImportFile& file, int engineOption);
    // The static arrays the engine's checks of the flow package's layers depend on, as read
    // (empty where the file holds none).
    struct StaticArrays {
        QList<double> boundary, vks, eps, thts, thti;
        bool thtiChecked = false;  // a transient first period: the engine holds THTI above 0
    };
    // IUZFBND as the engine holds it once it has checked the static arrays.
    static QList<int> engineBoundary(const StaticArrays& read, int engineOption);
    // The IBOUND of the package's model (read as needed) and its flow-package layer types under
    // the unsaturated zone's cells; the package is made with a model.
    class UppermostLayers
    {
    public:
        UppermostLayers(const ZModflowPackage& package, const QList<int>& engineBoundary);
        int ibound(int layer, int cell) const;
        // The layer (from 0) of the column's first cell not of IBOUND 0 when that one is active;
        // -1 otherwise.
        int firstActive(int cell) const;
        bool convertible(int layer) const;
        QString cellText(int cell) const;
        QString flowType;  // "LPF", "UPW" or empty (another flow package)
        QList<int> boundary;

    private:
        const ZModflowPackage& m_package;
        mutable QVector<std::optional<QList<double>>> m_ibound;
    };
    void refuseResidualWaterContentOfAConfinedLayer(QTextStream& in, const UppermostLayers& layers) const;
    void refuseVerticalConductivityOfAConfinedLayer(QTextStream& in, const UppermostLayers& layers) const;
    // One NUZFn line and its array: read, reused from the latest earlier period, or skipped.
    void importPeriodArray(ImportFile& file, int period, int array, const QString& item, const QString& label);
    bool thetaInitialWritten() const;
    // The options before item 1 (an OPTIONS block or the older line of its first three
    // keywords); returns item 1's line.
    QString readOptionsBlock(ImportFile& file);
    // The switch an option word turns on (null for another word); the older line knows three.
    bool* optionSwitch(const QString& word, bool olderLine);
    static const std::pair<const char*, bool ZModflowUZFPackage::*> kOptionSwitches[7];
    static constexpr int kOlderLineSwitches = 3;
    QString readOptionsLine(ImportFile& file, const QStringList& words);
    void readGages(ImportFile& file, int count);
    void requireGageCell(QTextStream& in, const Gage& gage) const;
    // Whether the options need an OPTIONS block (the older line holds only three of them).
    bool optionsBlockWritten() const;
    QString optionsText() const;
    void refineSurfaceConductivity(const QList<int>& columnCounts, const QList<int>& rowCounts);
    void refineGageCells(const QList<int>& columnCounts, const QList<int>& rowCounts);
    PackageOutputUnits outputUnits() const;
    // Whether an imported IUZFCB2 saves to a file apart from IUZFCB1's.
    bool compactBudgetApart() const;
    int gageCount = 0;  // NUZGAG of item 1, read after the static arrays
};
