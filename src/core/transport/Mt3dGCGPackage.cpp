#include "transport/Mt3dGCGPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "formats/ModflowInputReader.h"
#include "formats/Mt3dArrayRecords.h"
#include "formats/Mt3dRecordReader.h"
#include "packages/PackageFileSteps.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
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

// A preconditioner code of 1 to 3 is the list position plus one (the import refuses any other,
// on which the engine stops). Free fields; ACCL and CCLOSE keep their signs as the engine takes
// them, IPRGCG drops its sign, and NCRS is full dispersion tensor only when positive, as the
// engine takes it; a field the record lacks keeps its value,
// one that is no finite number is refused before any value changes.
void Mt3dGCGPackage::readRecords(const Mt3dRecordReader& in, const QString& record1, const QString& record2)
{
    const QStringList first = gcgFields(record1);
    const QStringList second = gcgFields(record2);
    const auto integer = [&](const QStringList& fields, int index, const char* name, int kept) {
        return index < fields.size() ? std::abs(in.freeInteger(fields, index, QLatin1String(name))) : kept;
    };
    const auto real = [&](const QStringList& fields, int index, const char* name, double kept) {
        return index < fields.size() ? in.freeReal(fields, index, QLatin1String(name)) : kept;
    };
    const int mxiter = integer(first, 0, "MXITER", MXITER);
    const int iter1 = integer(first, 1, "ITER1", ITER1);
    const int code = integer(first, 2, "ISOLVE", ISOLVE + 1);
    const int ncrs = 3 < first.size() ? std::max(0, in.freeInteger(first, 3, QStringLiteral("NCRS"))) : NCRS;
    const double accl = real(second, 0, "ACCL", ACCL);
    const double cclose = real(second, 1, "CCLOSE", CCLOSE);
    const int iprgcg = integer(second, 2, "IPRGCG", IPRGCG);
    MXITER = mxiter;
    ITER1 = iter1;
    ISOLVE = code >= 1 && code <= 3 ? code - 1 : 0;
    NCRS = ncrs;
    ACCL = accl;
    CCLOSE = cclose;
    IPRGCG = iprgcg;
}

// An empty file, or one cut before record 2, is refused; so is a solver without an outer or an
// inner iteration (a count below 1, its sign included), on which the engine stops.
bool Mt3dGCGPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    return importInputFile(log, fileName, QStringLiteral("gcg"), false, [this](QTextStream& in, int) {
        Mt3dRecordReader records(in);
        const QString record1 = records.dataRecord(QStringLiteral("MXITER ITER1 ISOLVE NCRS"));
        // Record 1 is checked while its line is the one read last.
        const QStringList first = gcgFields(record1);
        const char* const names[] = {"MXITER", "ITER1", "ISOLVE", "NCRS"};
        for (int i = 0; i < 4 && i < first.size(); ++i)
            records.freeInteger(first, i, QLatin1String(names[i]));
        const auto requirePositive = [&](int index, const char* name, const char* engineMessage) {
            if (index >= first.size())
                return;
            const int value = records.freeInteger(first, index, QLatin1String(name));
            if (value < 1)
                records.refuse(QStringLiteral("%1 is %2; the engine stops: \"%3\"")
                                   .arg(QLatin1String(name)).arg(value).arg(QLatin1String(engineMessage)));
        };
        requirePositive(0, "MXITER", "OUTER ITERATION NUMBER MUST BE > 0.");
        requirePositive(1, "ITER1", "INNER ITERATION NUMBER MUST BE > 0.");
        if (first.size() > 2) {
            const int isolve = records.freeInteger(first, 2, QStringLiteral("ISOLVE"));
            if (isolve < 1 || isolve > 3)
                records.refuse(QStringLiteral("ISOLVE is %1; the engine stops: \"INVALID PRECONDITIONING TYPE.\"")
                                   .arg(isolve));
        }
        const QString record2 = records.record(QStringLiteral("ACCL CCLOSE IPRGCG"));
        readRecords(records, record1, record2);
        return true;
    });
}
