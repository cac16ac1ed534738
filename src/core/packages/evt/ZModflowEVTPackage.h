#pragma once

#include "core/packages/areal/ZModflowETPackage.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QString>

#include <functional>

// MODFLOW's evapotranspiration package EVT: per stress period the arrays of the maximum ET flux
// (EVTR), the ET surface (SURF), the extinction depth (EXDP), the layer indicator IEVT and a
// PEST parameter number per cell, and the option NEVTOP, kept 0-based (the file carries
// NEVTOP + 1). The input file is "modflow.evt", its template "pest.evt".
class ZModflowEVTPackage : public ZModflowETPackage, public PackageInputImport
{
    Q_OBJECT

public:
    static constexpr int kVariableCount = kETArrayCount;

    // An edit request holds [EVTR, SURF, EXDP, IEVT, parameter number, NEVTOP].

    ZModflowEVTPackage(const PackageParts& parts, ZItemLink* item);

    QString getClassName() const override { return QStringLiteral("ZModflowEVTPackage"); }

    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    int NEVTOP = 0;
    int IEVTCB = 0;
    int NPEVT = 0;
    int INSURF = 0;
    int INEVTR = 0;
    int INEXDP = 0;
    int INIEVT = 0;

protected:
    QString pestPrefix() const override { return QStringLiteral("EVT"); }
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeSettings(QXmlStreamWriter& writer) const override;
    QString optionLine() const override;
    void writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate) override;
    QString importExtension() const override { return QStringLiteral("evt"); }
    QString optionNames() const override { return QStringLiteral("NEVTOP IEVTCB"); }
    void readOptions(ImportFile& file, QString line) override;
    void importPeriod(ImportFile& file, int period) override;
    void finishImport() override { NEVTOP -= 1; }
    QList<double> editorOptions() const override { return {double(NEVTOP)}; }
    QStringList editorOptionNames() const override { return {QStringLiteral("NEVTOP")}; }
    void setEditorOptions(const QList<double>& options) override { NEVTOP = int(options.value(0)); }

private:
    // The flags of a period line: the fields the line gives (INIEVT only under NEVTOP 2), the
    // others keep their values.
    void readPeriodFlags(QTextStream& in, const QString& line, bool freeFormat);
};
