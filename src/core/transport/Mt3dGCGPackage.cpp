#include "transport/Mt3dGCGPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "formats/ModflowInputReader.h"
#include "formats/Mt3dArrayRecords.h"
#include "packages/PackageFileSteps.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cmath>
#include <cstdlib>

namespace {

const char* const kGCGClassName = "Mt3dGCGPackage";

template <typename Package, typename Visit>
void visitSolverValues(Package& p, const Visit& visit)
{
    visit("MXITER", p.MXITER);
    visit("ITER1", p.ITER1);
    visit("ISOLVE", p.ISOLVE);
    visit("NCRS", p.NCRS);
    visit("CCLOSE", p.CCLOSE);
    visit("ACCL", p.ACCL);
    visit("IPRGCG", p.IPRGCG);
}

QStringList gcgFields(const QString& line)
{
    return ModflowInputReader::freeFields(line);
}

int absoluteInteger(const QString& field)
{
    return std::abs(Mt3dArrayRecords::fieldInteger(field));
}

double absoluteReal(const QString& field)
{
    return std::fabs(Mt3dArrayRecords::fieldReal(field));
}

}  // namespace

Mt3dGCGPackage::Mt3dGCGPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_MT3DGCG,
                  QCoreApplication::translate("Mt3dGCGPackage", "Generalized Conjugate Gradient (GCG)"),
                  QCoreApplication::translate("Mt3dGCGPackage", "Mt3d Generalized Conjugate Gradient Package"),
                  QStringLiteral("mt3d.gcg"))
{
    alwaysActive = true;
    if (hasBasicSettings(model))
        GetBasicSettingsXML();
}

QString Mt3dGCGPackage::fileText() const
{
    using Mt3dArrayRecords::generalText;
    return QStringLiteral("%1 %2 %3 %4\r\n%5 %6 %7\r\n")
        .arg(MXITER)
        .arg(ITER1)
        .arg(ISOLVE + 1)
        .arg(NCRS)
        .arg(generalText(ACCL, 15), generalText(CCLOSE, 15))
        .arg(IPRGCG);
}

int Mt3dGCGPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    return buildInputFile(log, folder, [this](QTextStream& out) {
        GetBasicSettingsXML();
        out << fileText();
    });
}

QString Mt3dGCGPackage::GetNameFileEntry()
{
    return nameFileLine(QStringLiteral("GCG"), 9);
}

bool Mt3dGCGPackage::SetBasicSettingsXML()
{
    return PackageFileSteps::storeSettings(*this, QLatin1String(kGCGClassName), [this](QXmlStreamWriter& w) {
        visitSolverValues(*this, RecordXml::Writer{w});
    });
}

// Without a stored document the held values stay: a build writes what the package holds.
bool Mt3dGCGPackage::GetBasicSettingsXML()
{
    return PackageFileSteps::loadSettings(*this, settingsOwner(), [this](const QXmlStreamAttributes& a) {
        visitSolverValues(*this, RecordXml::Reader{a});
    });
}

// A preconditioner code of 1 to 3 is the list position plus one; any other (0 included, which
// has no position of its own) is taken as Jacobi.
void Mt3dGCGPackage::readRecords(const QString& record1, const QString& record2)
{
    const QStringList first = gcgFields(record1);
    if (first.size() > 0)
        MXITER = absoluteInteger(first.at(0));
    if (first.size() > 1)
        ITER1 = absoluteInteger(first.at(1));
    if (first.size() > 2) {
        const int code = absoluteInteger(first.at(2));
        ISOLVE = code >= 1 && code <= 3 ? code - 1 : 0;
    }
    if (first.size() > 3)
        NCRS = absoluteInteger(first.at(3));
    const QStringList second = gcgFields(record2);
    if (second.size() > 0)
        ACCL = absoluteReal(second.at(0));
    if (second.size() > 1)
        CCLOSE = absoluteReal(second.at(1));
    if (second.size() > 2)
        IPRGCG = absoluteInteger(second.at(2));
}

bool Mt3dGCGPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    return importInputFile(log, fileName, QStringLiteral("gcg"), false, [this](QTextStream& in, int) {
        QString record1;
        if (!PackageFileSteps::nextDataLine(in, record1))
            return true;
        QString record2;
        ModflowInputReader::nextLine(in, record2);
        readRecords(record1, record2);
        return true;
    });
}
