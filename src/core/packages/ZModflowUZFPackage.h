#pragma once

#include "packages/ZModflowArealPackage.h"

#include <QList>
#include <QString>

#include <functional>

// MODFLOW's unsaturated-zone flow package UZF1: twelve arrays over the plan view, seven kept for
// the whole run (IUZFBND, VKS, EPS, THTS, THTR, THTI, IRUNBND; period -1) and five per stress
// period (FINF, PET, EXTDP, EXTWC and the PEST parameter number of FINF), and ten package-wide
// settings of item 1. The value order (data tools, editor, shapes, highlight) is IUZFBND, VKS,
// EPS, THTS, THTR, THTI, FINF, PET, EXTDP, EXTWC, PN, IRUNBND. The input file is "modflow.uzf",
// its template "pest.uzf" (markers on FINF).
class ZModflowUZFPackage : public ZModflowArealPackage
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
    static constexpr int kBudgetUnit = 308;

    // Shows the editor with the twelve values in value order followed by NUZTOP, SURFDEP,
    // NTRAIL2, NSETS2, NOSURFLEAK, SPECIFYTHTI, SPECIFYTHTR, IETFLG, IUZFOPT and IRUNFLG (the
    // switches as 0 or 1); true with the request's values changed when it was accepted.
    using Editor = std::function<bool(ZModflowUZFPackage&, EditRequest&)>;
    static void setEditor(const Editor& editor);
    static void registerFactory();

    ZModflowUZFPackage(ZModflowData* model, ZItemLink* item);

    QString getClassName() const override { return QStringLiteral("ZModflowUZFPackage"); }
    bool CopyLayerData(int, int, int, int) override { return true; }
    void ChangeLayer(int, int, int, int) override {}

    // Only MODFLOW-2000/2005 files are read.
    bool ImportModflow1996File(QTextStream&, const QString&) override { return false; }
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    QMap<QString, QList<double>> GetValueRangeMap() const override;
    FilterFormatList getImportFormats() override;
    FilterFormatList getExportFormats() override;
    // The rows of the present settings in the order of the file's items: IRUNBND after IUZFBND,
    // THTR, THTI, PET, EXTDP and EXTWC only where the settings use them.
    QList<PropertyRow> CellInfoRows(int index3D) override;

    // Item 1's two budget units from the output control: IUZFCB1, IUZFCB2.
    QPair<int, int> budgetUnits() const;

public slots:
    // A vertex never edited offers IUZFBND 1.
    void EditPolylineVertexData() override;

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
    bool IRUNFLG = false;
    int NTRAIL2 = 15;
    int NSETS2 = 10;
    bool NOSURFLEAK = false;
    bool SPECIFYTHTR = false;
    bool SPECIFYTHTI = false;
    bool IETFLG = true;
    double SURFDEP = 0.5;

protected:
    QList<double>* storedArray(int index) override;
    QString cellRowsTitle() const override { return QStringLiteral("UZF"); }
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
    bool edit(EditRequest& request) override;
    QList<double> editorOptions() const override;
    QStringList editorOptionNames() const override;
    void setEditorOptions(const QList<double>& options) override;
    QList<double> shownShapeValues(const QList<double>& values) const override;

private:
    // Item 1's tokens; the engine's IUZFOPT (-1, 0, 1 or 2) is returned.
    int readItem1(ImportFile& file, const QString& line);
    void importStaticArrays(ImportFile& file, int engineOption, bool surfaceConductivity);
    // One NUZFn line and its array: read, reused from the latest earlier period, or skipped.
    void importPeriodArray(ImportFile& file, int period, int array, const QString& item, const QString& label);
    bool thetaInitialWritten() const;
    bool editingVertex = false;
    int gageLinesToSkip = 0;  // item 8's lines (NUZGAG), read past after the static arrays
};
