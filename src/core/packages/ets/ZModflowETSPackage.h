#pragma once

#include "core/packages/areal/ZModflowETPackage.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// MODFLOW's evapotranspiration-segments package ETS: the arrays of EVT (rate ETSR, surface
// ETSS, extinction depth ETSX, layer indicator IETS, PEST parameter number) and per segment
// boundary i (0 ... MaxSegments - 2) the proportions PXDP and PETM, kept under the keys
// "MDT_ETS_PXDP<i>" and "MDT_ETS_PETM<i>" whatever NETSEG is; NETSEG decides how many reach the
// file and the variables. NETSOP is kept 0-based. The input file is "modflow.ets".
class ZModflowETSPackage : public ZModflowETPackage, public PackageInputImport
{
    Q_OBJECT

public:
    static constexpr int kFixedArrayCount = kETArrayCount;
    static constexpr int MaxSegments = 10;
    // The shape value index that stands for every segment pair at once.
    static constexpr int kSegmentValues = kFixedArrayCount;

    // An edit request holds the 23 values of a cell (the five arrays, then PXDP and PETM of each
    // boundary in turn), NETSOP and NETSEG.

    static QString pxdpKey(int boundary);
    static QString petmKey(int boundary);

    ZModflowETSPackage(const PackageParts& parts, ZItemLink* item);

    QString getClassName() const override { return QStringLiteral("ZModflowETSPackage"); }
    // 0 ... 4 the five arrays, then PXDP of the NETSEG - 1 boundaries, then their PETM.
    int variableCount() const override;
    int arrayOfVariable(int variable) const override;
    // Each period interpolates the five arrays and the segment pairs in use.
    int GetDataRecordCount(int periods, int layers) override;

    // The five arrays' rows and, with more than one segment, the rows of NETSEG and of the PXDP
    // and PETM values of the boundaries in use, joined by ", " (field keys "NETSEG", "PXDP" and
    // "PETM").
    QList<PropertyRow> CellInfoRows(int index3D) override;
    // The framework's interpolation of the five arrays, then the segment arrays in use.
    void InterpolatePeriods(int first, int last, int species) override;
    // Value index -1 applies every array, 0 ... 4 one of the five, kSegmentValues every segment
    // pair; any other index applies nothing. The period is stored.
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex) override;
    void ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex) override;

    // ETS has no MODFLOW-96 form (the role's false, nothing logged).
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    QMap<QString, QList<double>> PXDP;
    QMap<QString, QList<double>> PETM;
    int NETSOP = 0;
    int NETSEG = 0;
    int IETSCB = 0;
    int NPETS = 0;
    int INETSS = 0;
    int INETSR = 0;
    int INETSX = 0;
    int INIETS = 0;
    int INSGDF = 0;

public slots:
    // A new shape carries all 23 values (as no-value marks).
    void AddPolygon() override;
    void AddPolyline() override;

signals:
    // NETSEG was changed by the editor: the list of variables changed.
    void SegmentCountChanged();

protected:
    QList<double>* storedArray(int index) override;
    QString pestPrefix() const override { return QStringLiteral("ETS"); }
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeSettings(QXmlStreamWriter& writer) const override;
    QString optionLine() const override;
    void writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate) override;
    QString importExtension() const override { return QStringLiteral("ets"); }
    QString optionNames() const override { return QStringLiteral("NETSOP IETSCB NPETS NETSEG"); }
    void readOptions(ImportFile& file, QString line) override;
    void importPeriod(ImportFile& file, int period) override;
    void finishImport() override { NETSOP -= 1; }
    QList<double> editorOptions() const override { return {double(NETSOP), double(NETSEG)}; }
    QStringList editorOptionNames() const override { return {QStringLiteral("NETSOP"), QStringLiteral("NETSEG")}; }
    // The options are stored at once.
    void setEditorOptions(const QList<double>& options) override;
    bool editorAlwaysModifies() const override { return true; }
    // A highlight beyond the segments in use marks nothing.
    int highlightFallback() const override { return -1; }

private:
    // Segment boundaries in use (NETSEG - 1, at most MaxSegments - 1).
    int boundariesInUse() const;
    // Records that carry a value for every stored array.
    QList<cell> recordsWithAllValues(const QList<cell>& records) const;
    void readPeriodFlags(QTextStream& in, const QString& line, bool freeFormat);
    void importSegments(ImportFile& file, int period);
    // The file's segment count before it was cut to MaxSegments.
    int m_fileSegments = 0;
};
