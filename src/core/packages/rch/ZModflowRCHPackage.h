#pragma once

#include "core/packages/areal/ZModflowArealPackage.h"
#include "core/model/PackageInputImport.h"

#include <QList>
#include <QString>

#include <functional>

// The recharge package of a model: per stress period three arrays over the plan view: the flux
// RECH, the receiving layer IRCH (1-based) and a PEST parameter number per cell (0: none), plus
// the package-wide option NRCHOP, kept 0-based (the input file carries NRCHOP + 1). Storage,
// data tools, refinement and the period loops are the areal base's.
class ZModflowRCHPackage : public ZModflowArealPackage, public PackageInputImport
{
    Q_OBJECT

public:
    // Indices of the three variables (the data tools' variable index, FloodFillParameter).
    enum Variable { Flux = 0, Layer = 1, ParameterNumber = 2 };
    static constexpr int kVariableCount = 3;
    static constexpr int kNameFileUnit = 119;
    static constexpr int kBudgetUnit = 508;

    // An edit request holds [RECH, IRCH, parameter number, NRCHOP].

    ZModflowRCHPackage(const PackageParts& parts, ZItemLink* item);

    QString getClassName() const override { return QStringLiteral("ZModflowRCHPackage"); }
    static QString variableKey(int variable);

    // ---- Import (ZModflowRCHPackageFiles.cpp) ----
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

public:
    QList<double> RECH;
    QList<double> IRCH;
    QList<double> parameterNumber;
    int NRCHOP = 0;
    int IRCHCB = 0;
    int INRECH = 0;
    int INIRCH = 0;
    int NPRCH = 0;

protected:
    QList<double>* storedArray(int index) override;
    QString pestPrefix() const override { return QStringLiteral("RCH"); }
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeSettings(QXmlStreamWriter& writer) const override;
    QString optionLine() const override;
    void writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate) override;
    QString importExtension() const override { return QStringLiteral("rch"); }
    QString optionNames() const override { return QStringLiteral("NRCHOP IRCHCB"); }
    void readOptions(ImportFile& file, QString line) override;
    void importPeriod(ImportFile& file, int period) override;
    void finishImport() override { NRCHOP -= 1; }

    QList<double> editorOptions() const override { return {double(NRCHOP)}; }
    QStringList editorOptionNames() const override { return {QStringLiteral("NRCHOP")}; }
    void setEditorOptions(const QList<double>& options) override { NRCHOP = int(options.value(0)); }
    // A shape's values as shown: a not-a-number value as the default, the no-value mark kept.
    QList<double> shownShapeValues(const QList<double>& values) const override;

private:
    // A period's flags as the engine reads them: INRECH alone unless NRCHOP (as in the file) is
    // 2, then INRECH and INIRCH. A free-format flag missing from the line keeps its value.
    void readPeriodFlags(QTextStream& in, const QString& line, bool freeFormat);
};
