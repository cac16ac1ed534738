#include "packages/ZModflowPCGPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "model/ZModflowData.h"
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
const QString kPCGFileName = QStringLiteral("modflow.pcg");

bool selectsPCG(const ZModflowData* model)
{
    return model && model->SelectedModflowSolver == XEnum::MDT_PCG;
}

bool equalWithinRelative(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * std::fabs(a) || std::fabs(a - b) <= tolerance * std::fabs(b);
}

}  // namespace

ZModflowPCGPackage::ZModflowPCGPackage(ZModflowData* model)
    : ZModflowPackage(model, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 1)
{
    m_Type = XEnum::MDT_PCG;
    key = modelDataTypeName(m_Type);
    m_qsObjectType = key;
    m_qsDisplayName = QCoreApplication::translate("ZModflowPCGPackage", "Preconditioned Conjugate Gradient (PCG)");
    m_qsDescription =
        QCoreApplication::translate("ZModflowPCGPackage", "Modflow Preconditioned Conjugate-Gradient Solver Package");
    m_qsOutputFileName = kPCGFileName;
    m_DataVersion = QStringLiteral("1.00");
    alwaysActive = true;
    if (model)
        model->registerPackage(ZModflowData::PackageKind::PCG, this);
    GetBasicSettingsXML();
}

QString ZModflowPCGPackage::GetNameFileEntry()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kPCGFileName;
    return selectsPCG(model) ? ZModflowData::NameFileLine(QStringLiteral("PCG"), 301, m_qsOutputFileName) : QString();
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
        m_qsOutputFileName = kPCGFileName;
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

void ZModflowPCGPackage::ReadItems(const QString& item1, const QString& item2, bool freeFormat)
{
    using PackageFileSteps::fieldInt;
    using PackageFileSteps::fieldReal;
    const QStringList first = PackageFileSteps::dataFields(item1, freeFormat);
    if (first.size() > 0)
        MXITER = std::abs(fieldInt(first.at(0)));
    if (first.size() > 1)
        ITER1 = std::abs(fieldInt(first.at(1)));
    if (first.size() > 2) {
        const int n = std::abs(fieldInt(first.at(2)));
        NPCOND = n == 2 ? 1 : 0;  // anything but the polynomial choice is the Cholesky one
    }
    const QStringList second = PackageFileSteps::dataFields(item2, freeFormat);
    if (second.size() > 0)
        HCLOSE = std::fabs(fieldReal(second.at(0)));
    if (second.size() > 1)
        RCLOSE = std::fabs(fieldReal(second.at(1)));
    if (second.size() > 2)
        RELAX = std::fabs(fieldReal(second.at(2)));
    if (second.size() > 3)
        CalculateMaximumEigenvalue = !equalWithinRelative(fieldReal(second.at(3)), 2.0, 0.001);
    if (second.size() > 4)
        IPRPCG = fieldInt(second.at(4));
    if (second.size() > 5) {
        const int m = std::abs(fieldInt(second.at(5)));
        MUTPCG = m > 3 ? 0 : m;
    }
    double damp = DAMPPCG;
    if (second.size() > 6)
        damp = fieldReal(second.at(6));
    DAMPPCG = std::fabs(damp);
    DAMPPCGT = DAMPPCG;
    // As MODFLOW-2005 reads it: a negative DAMPPCG is followed by the transient damping factor.
    if (damp < 0 && second.size() > 7)
        DAMPPCGT = std::fabs(fieldReal(second.at(7)));
}

namespace {

// The named values of a line must be numbers: in free format each must be there (the engine
// reads on into the next line otherwise), in fixed columns a blank one reads as 0.
void requireNumbers(const ModflowInputReader& reader, const QString& line, bool freeFormat,
                    std::initializer_list<const char*> names)
{
    const QStringList fields = freeFormat ? ModflowInputReader::freeFields(line)
                                          : ModflowInputReader::fixedFields(line, 10, int(names.size()));
    int index = 0;
    for (const char* name : names) {
        const QString field = fields.value(index++);
        if (freeFormat && field.isEmpty())
            reader.refuse(QStringLiteral("the line ends before %1").arg(QLatin1String(name)));
        if (!field.isEmpty())
            reader.real(field, QLatin1String(name));
    }
}

}  // namespace

bool ZModflowPCGPackage::ImportFromModflowFile(QTextStream* log)
{
    return PackageFileSteps::importInputFile(*this, log, QStringLiteral("pcg"), [this](QTextStream& in, const QString& path) {
        ModflowInputReader reader(in, path);
        const bool freeFormat = model && model->freeFormatInput;
        const QString item1 = reader.requiredData(QStringLiteral("MXITER ITER1 NPCOND"));
        requireNumbers(reader, item1, freeFormat, {"MXITER", "ITER1", "NPCOND"});
        const QStringList counts = PackageFileSteps::dataFields(item1, freeFormat);
        const int mxiter = std::abs(PackageFileSteps::fieldInt(counts.value(0)));
        const int iter1 = std::abs(PackageFileSteps::fieldInt(counts.value(1)));
        if (mxiter < 1 || iter1 < 1)
            reader.refuse(QStringLiteral("MXITER is %1 and ITER1 is %2; the engine needs at least one outer and one inner "
                                         "iteration").arg(mxiter).arg(iter1));
        const QString item2 = reader.required(QStringLiteral("HCLOSE RCLOSE RELAX NBPOL IPRPCG MUTPCG DAMPPCG"));
        requireNumbers(reader, item2, freeFormat, {"HCLOSE", "RCLOSE", "RELAX", "NBPOL", "IPRPCG", "MUTPCG", "DAMPPCG"});
        ReadItems(item1, item2, freeFormat);
        SetBasicSettingsXML();
        return true;
    });
}
