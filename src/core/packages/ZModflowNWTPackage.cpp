#include "packages/ZModflowNWTPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "packages/SolverInputLines.h"

#include "formats/ModflowInputReader.h"
#include <QTextStream>

namespace {

const ZModflowSolverPackage::Identity kNWT = {
    PackageKind::NWT, "Newton Solver (MODFLOW-NWT Only)",
    "Modflow Newton Solver Package", "NWT", 306, "ZModflowNWTPackage"};

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QStringList tokens(const QString& line)
{
    return ModflowInputReader::freeFields(line);
}

void readFlag(const QStringList& values, int index, bool& field)
{
    int value = -1;
    SolverInputLines::readInt(values, index, value);
    if (index < values.size())
        field = value != 0;
}

}  // namespace

ZModflowNWTPackage::ZModflowNWTPackage(ZModflowData* model) : ZModflowSolverPackage(model, kNWT)
{
    GetBasicSettingsXML();
}

QString ZModflowNWTPackage::optionsKeyword() const
{
    QString keyword;
    switch (OPTIONS) {
    case Simple: keyword = QStringLiteral("SIMPLE"); break;
    case Moderate: keyword = QStringLiteral("MODERATE"); break;
    case Specified: keyword = QStringLiteral("SPECIFIED"); break;
    default: keyword = QStringLiteral("COMPLEX"); break;
    }
    return CONTINUE ? keyword + QStringLiteral(" CONTINUE") : keyword;
}

void ZModflowNWTPackage::writeSettings(QXmlStreamWriter& w) const
{
    RecordXml::write(w, "HEADTOL", HEADTOL);
    RecordXml::write(w, "FLUXTOL", FLUXTOL);
    RecordXml::write(w, "MAXITEROUT", MAXITEROUT);
    RecordXml::write(w, "THICKFACT", THICKFACT);
    RecordXml::write(w, "LINMETH", LINMETH);
    RecordXml::write(w, "IPRNWT", IPRNWT);
    RecordXml::write(w, "IBOTAV", IBOTAV);
    RecordXml::write(w, "OPTIONS", OPTIONS);
    RecordXml::write(w, "IPHDRY", IPHDRY);
    RecordXml::write(w, "CONTINUE", CONTINUE);
    RecordXml::write(w, "DBDTHETA", DBDTHETA);
    RecordXml::write(w, "DBDKAPPA", DBDKAPPA);
    RecordXml::write(w, "DBDGAMMA", DBDGAMMA);
    RecordXml::write(w, "MOMFACT", MOMFACT);
    RecordXml::write(w, "BACKFLAG", BACKFLAG);
    RecordXml::write(w, "MAXBACKITER", MAXBACKITER);
    RecordXml::write(w, "BACKTOL", BACKTOL);
    RecordXml::write(w, "BACKREDUCE", BACKREDUCE);
    RecordXml::write(w, "MAXITINNER", MAXITINNER);
    RecordXml::write(w, "ILUMETHOD", ILUMETHOD);
    RecordXml::write(w, "LEVFILL", LEVFILL);
    RecordXml::write(w, "STOPTOL", STOPTOL);
    RecordXml::write(w, "MSDR", MSDR);
    RecordXml::write(w, "IACL", IACL);
    RecordXml::write(w, "NORDER", NORDER);
    RecordXml::write(w, "LEVEL", LEVEL);
    RecordXml::write(w, "NORTH", NORTH);
    RecordXml::write(w, "IREDSYS", IREDSYS);
    RecordXml::write(w, "RRCTOLS", RRCTOLS);
    RecordXml::write(w, "IDROPTOL", IDROPTOL);
    RecordXml::write(w, "EPSRN", EPSRN);
    RecordXml::write(w, "HCLOSEXMD", HCLOSEXMD);
    RecordXml::write(w, "MXITERXMD", MXITERXMD);
    RecordXml::write(w, "OptionsExpanded", OptionsExpanded);
    RecordXml::write(w, "IterationExpanded", IterationExpanded);
    RecordXml::write(w, "CriteriaExpanded", CriteriaExpanded);
    RecordXml::write(w, "OptionalParameterExpanded", OptionalParameterExpanded);
}

void ZModflowNWTPackage::readSettings(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "HEADTOL", HEADTOL);
    RecordXml::read(a, "FLUXTOL", FLUXTOL);
    RecordXml::read(a, "MAXITEROUT", MAXITEROUT);
    RecordXml::read(a, "THICKFACT", THICKFACT);
    RecordXml::read(a, "LINMETH", LINMETH);
    RecordXml::read(a, "IPRNWT", IPRNWT);
    RecordXml::read(a, "IBOTAV", IBOTAV);
    RecordXml::read(a, "OPTIONS", OPTIONS);
    RecordXml::read(a, "IPHDRY", IPHDRY);
    RecordXml::read(a, "CONTINUE", CONTINUE);
    RecordXml::read(a, "DBDTHETA", DBDTHETA);
    RecordXml::read(a, "DBDKAPPA", DBDKAPPA);
    RecordXml::read(a, "DBDGAMMA", DBDGAMMA);
    RecordXml::read(a, "MOMFACT", MOMFACT);
    RecordXml::read(a, "BACKFLAG", BACKFLAG);
    RecordXml::read(a, "MAXBACKITER", MAXBACKITER);
    RecordXml::read(a, "BACKTOL", BACKTOL);
    RecordXml::read(a, "BACKREDUCE", BACKREDUCE);
    RecordXml::read(a, "MAXITINNER", MAXITINNER);
    RecordXml::read(a, "ILUMETHOD", ILUMETHOD);
    RecordXml::read(a, "LEVFILL", LEVFILL);
    RecordXml::read(a, "STOPTOL", STOPTOL);
    RecordXml::read(a, "MSDR", MSDR);
    RecordXml::read(a, "IACL", IACL);
    RecordXml::read(a, "NORDER", NORDER);
    RecordXml::read(a, "LEVEL", LEVEL);
    RecordXml::read(a, "NORTH", NORTH);
    RecordXml::read(a, "IREDSYS", IREDSYS);
    RecordXml::read(a, "RRCTOLS", RRCTOLS);
    RecordXml::read(a, "IDROPTOL", IDROPTOL);
    RecordXml::read(a, "EPSRN", EPSRN);
    RecordXml::read(a, "HCLOSEXMD", HCLOSEXMD);
    RecordXml::read(a, "MXITERXMD", MXITERXMD);
    RecordXml::read(a, "OptionsExpanded", OptionsExpanded);
    RecordXml::read(a, "IterationExpanded", IterationExpanded);
    RecordXml::read(a, "CriteriaExpanded", CriteriaExpanded);
    RecordXml::read(a, "OptionalParameterExpanded", OptionalParameterExpanded);
}

void ZModflowNWTPackage::writeDataLines(QTextStream& out) const
{
    out << real(HEADTOL) << ' ' << real(FLUXTOL) << ' ' << MAXITEROUT << ' ' << real(THICKFACT) << ' '
        << (LINMETH == GMRES ? 1 : 2) << ' ' << flag(IPRNWT) << ' ' << flag(IBOTAV) << ' ' << optionsKeyword();
    if (OPTIONS != Specified) {
        out << "\r\n";
        return;
    }
    out << ' ' << real(DBDTHETA) << ' ' << real(DBDKAPPA) << ' ' << real(DBDGAMMA) << ' ' << real(MOMFACT) << ' '
        << flag(BACKFLAG) << ' ';
    if (BACKFLAG)
        out << MAXBACKITER << ' ' << QString::number(BACKTOL, 'g', 6) << ' ' << QString::number(BACKREDUCE, 'g', 6);
    else
        out << "  ";
    out << "\r\n";
    if (LINMETH == GMRES)
        out << MAXITINNER << ' ' << ILUMETHOD + 1 << ' ' << LEVFILL << ' ' << real(STOPTOL) << ' ' << MSDR << "\r\n";
    else
        out << IACL << ' ' << NORDER << ' ' << LEVEL << ' ' << NORTH << ' ' << IREDSYS << ' ' << real(RRCTOLS) << ' '
            << IDROPTOL << ' ' << real(EPSRN) << ' ' << real(HCLOSEXMD) << ' ' << MXITERXMD << "\r\n";
}

bool ZModflowNWTPackage::importDataLines(SolverInputLines& lines, QTextStream* log)
{
    QString item1 = lines.takeLine().simplified();
    CONTINUE = item1.contains(QLatin1String("CONTINUE"));
    item1 = item1.remove(QLatin1String("CONTINUE")).trimmed();
    const QStringList values = tokens(item1);
    SolverInputLines::readAbsDouble(values, 0, HEADTOL);
    SolverInputLines::readAbsDouble(values, 1, FLUXTOL);
    SolverInputLines::readAbsInt(values, 2, MAXITEROUT);
    SolverInputLines::readAbsDouble(values, 3, THICKFACT);
    int method = -1;
    SolverInputLines::readAbsInt(values, 4, method);
    if (method >= 0)
        LINMETH = method == 2 ? ChiMD : GMRES;
    readFlag(values, 5, IPRNWT);
    readFlag(values, 6, IBOTAV);
    const QString keyword = values.value(7);
    if (keyword.contains(QLatin1String("SIMPLE")))
        OPTIONS = Simple;
    else if (keyword.contains(QLatin1String("COMPLEX")))
        OPTIONS = Complex;
    else if (keyword.contains(QLatin1String("MODERATE")))
        OPTIONS = Moderate;
    else
        OPTIONS = Specified;
    if (OPTIONS != Specified)
        return true;
    SolverInputLines::readAbsDouble(values, 8, DBDTHETA);
    SolverInputLines::readAbsDouble(values, 9, DBDKAPPA);
    SolverInputLines::readAbsDouble(values, 10, DBDGAMMA);
    SolverInputLines::readAbsDouble(values, 11, MOMFACT);
    readFlag(values, 12, BACKFLAG);
    SolverInputLines::readInt(values, 13, MAXBACKITER);
    SolverInputLines::readDouble(values, 14, BACKTOL);
    SolverInputLines::readDouble(values, 15, BACKREDUCE);
    if (!lines.findFirstDataLine()) {
        if (log)
            *log << QStringLiteral("Failed: the solver parameters of the SPECIFIED options are missing\r\n");
        return false;
    }
    const QStringList item2 = tokens(lines.takeLine().simplified());
    if (LINMETH == GMRES) {
        SolverInputLines::readAbsInt(item2, 0, MAXITINNER);
        int ilu = -1;
        SolverInputLines::readAbsInt(item2, 1, ilu);
        if (ilu >= 0)
            ILUMETHOD = ilu - 1;
        SolverInputLines::readAbsInt(item2, 2, LEVFILL);
        SolverInputLines::readAbsDouble(item2, 3, STOPTOL);
        SolverInputLines::readAbsInt(item2, 4, MSDR);
    } else {
        SolverInputLines::readAbsInt(item2, 0, IACL);
        SolverInputLines::readAbsInt(item2, 1, NORDER);
        SolverInputLines::readAbsInt(item2, 2, LEVEL);
        SolverInputLines::readAbsInt(item2, 3, NORTH);
        SolverInputLines::readAbsInt(item2, 4, IREDSYS);
        SolverInputLines::readAbsDouble(item2, 5, RRCTOLS);
        SolverInputLines::readAbsInt(item2, 6, IDROPTOL);
        SolverInputLines::readAbsDouble(item2, 7, EPSRN);
        SolverInputLines::readAbsDouble(item2, 8, HCLOSEXMD);
        SolverInputLines::readAbsInt(item2, 9, MXITERXMD);
    }
    return true;
}
