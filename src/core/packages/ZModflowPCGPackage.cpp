#include "packages/ZModflowPCGPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "formats/ModflowFileModel.h"
#include "model/ModelParts.h"
#include "model/ModflowRunSettings.h"
#include "formats/ModflowInputReader.h"
#include "packages/PackageFileSteps.h"
#include "formats/ZModflowArrayRecords.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <QTextStream>

namespace {

const char* const kPCGClassName = "ZModflowPCGPackage";

bool selectsPCG(const ZModflowData* model)
{
    return model && runSettingsOf(model)->SelectedModflowSolver == XEnum::MDT_PCG;
}

}  // namespace

ZModflowPCGPackage::ZModflowPCGPackage(ZModflowData* model)
    : ZModflowPackage(model, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 1)
{
    setKindIdentity(PackageKind::PCG,
                    QCoreApplication::translate("ZModflowPCGPackage", "Preconditioned Conjugate Gradient (PCG)"),
                    QCoreApplication::translate("ZModflowPCGPackage", "Modflow Preconditioned Conjugate-Gradient Solver Package"));
    m_DataVersion = QStringLiteral("1.00");
    alwaysActive = true;
    joinModel();
}

QString ZModflowPCGPackage::GetNameFileEntry()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    return selectsPCG(model) ? ModflowFileModel::NameFileLine(QStringLiteral("PCG"), 301, m_qsOutputFileName) : QString();
}

QString ZModflowPCGPackage::Item1Line() const
{
    return QStringLiteral("%1 %2 %3 -- 1. Data MXITER ITER1 NPCOND").arg(MXITER).arg(ITER1).arg(NPCOND + 1);
}

// MODFLOW-2005 reads DAMPPCGT only after a negative DAMPPCG; the two are written that way when
// they differ, so that the engine sees both.
QString ZModflowPCGPackage::Item2Line() const
{
    using ZModflowUtility::formatReal;
    const bool separateTransient = DAMPPCGT != DAMPPCG;
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 -- 2. HCLOSE RCLOSE RELAX NBPOL IPRPCG MUTPCG DAMPPCG [DAMPPCGT]")
        .arg(formatReal(HCLOSE), formatReal(RCLOSE), formatReal(RELAX))
        .arg(CalculateMaximumEigenvalue ? 1 : 2)
        .arg(IPRPCG)
        .arg(MUTPCG)
        .arg(formatReal(separateTransient ? -std::fabs(DAMPPCG) : DAMPPCG), formatReal(DAMPPCGT));
}

int ZModflowPCGPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildInputFile || !selectsPCG(model))
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    return PackageFileSteps::buildInputFile(*this, log, folder, [this](QTextStream& out) {
        GetBasicSettingsXML();
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n"
            << Item1Line() << "\r\n"
            << Item2Line() << "\r\n";
        return true;
    });
}

bool ZModflowPCGPackage::SetBasicSettingsXML()
{
    return PackageFileSteps::storeSettings(*this, QLatin1String(kPCGClassName), [this](QXmlStreamWriter& w) {
        RecordXml::write(w, "MXITER", MXITER);
        RecordXml::write(w, "ITER1", ITER1);
        RecordXml::write(w, "NPCOND", NPCOND);
        RecordXml::write(w, "IHCOFADD", IHCOFADD);
        RecordXml::write(w, "CalculateMaximumEigenvalue", CalculateMaximumEigenvalue);
        RecordXml::write(w, "HCLOSE", HCLOSE);
        RecordXml::write(w, "RCLOSE", RCLOSE);
        RecordXml::write(w, "RELAX", RELAX);
        RecordXml::write(w, "IPRPCG", IPRPCG);
        RecordXml::write(w, "MUTPCG", MUTPCG);
        RecordXml::write(w, "DAMPPCG", DAMPPCG);
        RecordXml::write(w, "DAMPPCGT", DAMPPCGT);
    });
}

bool ZModflowPCGPackage::GetBasicSettingsXML()
{
    return PackageFileSteps::loadSettings(
        *this, QStringLiteral("ZModflowPCGPackage::GetBasicSettingsXML"), [this](const QXmlStreamAttributes& a) {
            RecordXml::read(a, "MXITER", MXITER);
            RecordXml::read(a, "ITER1", ITER1);
            RecordXml::read(a, "NPCOND", NPCOND);
            RecordXml::read(a, "IHCOFADD", IHCOFADD);
            RecordXml::read(a, "CalculateMaximumEigenvalue", CalculateMaximumEigenvalue);
            RecordXml::read(a, "HCLOSE", HCLOSE);
            RecordXml::read(a, "RCLOSE", RCLOSE);
            RecordXml::read(a, "RELAX", RELAX);
            RecordXml::read(a, "IPRPCG", IPRPCG);
            RecordXml::read(a, "MUTPCG", MUTPCG);
            RecordXml::read(a, "DAMPPCG", DAMPPCG);
            RecordXml::read(a, "DAMPPCGT", DAMPPCGT);
        });
}

namespace {

// Field `index` of the line the reader read last, as a whole number or a real; false when the
// line does not hold it. In free format each field must be there (the engine reads on into the
// next line otherwise); in fixed columns a blank one reads as 0.
bool readField(const ModflowInputReader& reader, const QStringList& fields, int index, const char* name,
               bool freeFormat, bool whole, double& value)
{
    if (index >= fields.size()) {
        if (freeFormat)
            reader.refuse(QStringLiteral("the line ends before %1").arg(QLatin1String(name)));
        return false;
    }
    const QString& field = fields.at(index);
    if (field.isEmpty())
        value = 0.0;
    else
        value = whole ? reader.integer(field, QLatin1String(name)) : reader.real(field, QLatin1String(name));
    return true;
}

// The fields of a data line: free fields as written, or the whole 10-character columns.
QStringList lineFields(const QString& line, bool freeFormat)
{
    return freeFormat ? ModflowInputReader::freeFields(line) : PackageFileSteps::dataFields(line, false);
}

}  // namespace

void ZModflowPCGPackage::ReadIterationItem(const ModflowInputReader& reader, const QString& item1, bool freeFormat)
{
    const QStringList first = lineFields(item1, freeFormat);
    double mxiter = 0.0, iter1 = 0.0, npcond = 0.0;
    readField(reader, first, 0, "MXITER", freeFormat, true, mxiter);
    readField(reader, first, 1, "ITER1", freeFormat, true, iter1);
    const bool method = readField(reader, first, 2, "NPCOND", freeFormat, true, npcond);
    if (std::fabs(mxiter) < 1 || std::fabs(iter1) < 1)
        reader.refuse(QStringLiteral("MXITER is %1 and ITER1 is %2; the engine needs at least one outer and one inner "
                                     "iteration").arg(std::fabs(mxiter)).arg(std::fabs(iter1)));
    MXITER = int(std::fabs(mxiter));
    ITER1 = int(std::fabs(iter1));
    if (method)
        NPCOND = std::fabs(npcond) == 2.0 ? 1 : 0;  // anything but the polynomial choice is the Cholesky one
}

void ZModflowPCGPackage::ReadClosureItem(const ModflowInputReader& reader, const QString& item2, bool freeFormat)
{
    const QStringList second = lineFields(item2, freeFormat);
    double value = 0.0;
    if (readField(reader, second, 0, "HCLOSE", freeFormat, false, value))
        HCLOSE = std::fabs(value);
    if (readField(reader, second, 1, "RCLOSE", freeFormat, false, value))
        RCLOSE = std::fabs(value);
    if (readField(reader, second, 2, "RELAX", freeFormat, false, value))
        RELAX = std::fabs(value);
    if (readField(reader, second, 3, "NBPOL", freeFormat, true, value))
        CalculateMaximumEigenvalue = value != 2.0;
    if (readField(reader, second, 4, "IPRPCG", freeFormat, true, value))
        IPRPCG = int(value);
    if (readField(reader, second, 5, "MUTPCG", freeFormat, true, value))
        MUTPCG = std::fabs(value) > 3.0 ? 0 : int(std::fabs(value));
    double damp = DAMPPCG;
    readField(reader, second, 6, "DAMPPCG", freeFormat, false, damp);
    DAMPPCG = std::fabs(damp);
    DAMPPCGT = DAMPPCG;
    // As MODFLOW-2005 reads it: a negative DAMPPCG is followed by the transient damping factor.
    if (damp < 0 && readField(reader, second, 7, "DAMPPCGT", false, false, value))
        DAMPPCGT = std::fabs(value);
}

bool ZModflowPCGPackage::ImportFromModflowFile(QTextStream* log)
{
    return PackageFileSteps::importInputFile(*this, log, QStringLiteral("pcg"), [this](QTextStream& in, const QString& path) {
        ModflowInputReader reader(in, path);
        const bool freeFormat = model && runSettingsOf(model)->freeFormatInput;
        const QString item1 = reader.requiredData(QStringLiteral("MXITER ITER1 NPCOND"));
        ReadIterationItem(reader, item1, freeFormat);
        const QString item2 = reader.required(QStringLiteral("HCLOSE RCLOSE RELAX NBPOL IPRPCG MUTPCG DAMPPCG"));
        ReadClosureItem(reader, item2, freeFormat);
        SetBasicSettingsXML();
        return true;
    });
}
