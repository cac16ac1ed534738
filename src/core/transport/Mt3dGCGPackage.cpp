#include "core/transport/Mt3dGCGPackage.h"

#include "core/app/XEnum.h"
#include "core/values/RecordXml.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/Mt3dRecordReader.h"
#include "core/packages/base/PackageFileSteps.h"

#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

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

}  // namespace

Mt3dGCGPackage::Mt3dGCGPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_MT3DGCG,
                  QStringLiteral("Generalized Conjugate Gradient (GCG)"),
                  QStringLiteral("Mt3d Generalized Conjugate Gradient Package"))
{
    setAlwaysActive(true);
    if (hasBasicSettings())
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
    return nameFileLine();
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

namespace {

// The values of a list-directed read, READ(INGCG,*), as the engine's run-time takes them, each
// as it is read: a record that holds fewer values than asked for goes on to the lines after it,
// the rest of the line that completes it is not read, "r*v" is r values v. A null value or a
// slash is refused: the engine allocates its variables just before the read, and so gives none
// of them a value before. `take` sees each value while its line is the one read last.
void readListDirected(ListDirectedRecord::Sequence& in, const QStringList& names,
                      const std::function<void(int, const QString&)>& take)
{
    for (int i = 0; i < names.size(); ++i)
        take(i, in.text(names.at(i), names.mid(i).join(QLatin1Char(' '))));
    in.endRecord();
}

// A whole number as the engine's list-directed read takes it: "1.0" or "1E2" stop the engine.
int wholeNumber(Mt3dRecordReader& in, const QString& field, const QString& what)
{
    in.freeInteger({field}, 0, what);
    return ModflowInputReader::fortranIntegerAt(in.stream(), field, what);
}

// NaN, infinity or a number beyond a single-precision real, which the engine reads as given.
bool isEngineNonFinite(const QString& field)
{
    QByteArray text = field.trimmed().toLatin1().toLower();
    text.replace('d', 'e');
    char* end = nullptr;
    const double value = std::strtod(text.constData(), &end);
    return !text.isEmpty() && end == text.constData() + text.size() &&
           (std::isnan(value) || std::isinf(value) || std::fabs(value) > 3.4028235e38);
}

// IPRGCG as the engine takes it: a null value or a slash leaves it as memory held it, which
// changes no answer (the interval only says when the solver's largest changes are printed), and
// is kept as 0, the engine's 999.
int printInterval(Mt3dRecordReader& in, const ListDirectedRecord::Item& item, QTextStream* log)
{
    if (item.state == ListDirectedRecord::State::Value)
        return wholeNumber(in, item.text, QStringLiteral("IPRGCG"));
    if (log)
        in.lineReader().warn(*log,
                             QStringLiteral("%1 leaves IPRGCG as the engine's memory held it, which changes no answer "
                                            "(it only sets when the solver's largest changes are printed); kept as 0, "
                                            "which the engine prints as 999")
                                 .arg(item.state == ListDirectedRecord::State::Null
                                          ? QStringLiteral("the null value \"%1\"").arg(item.text)
                                          : QStringLiteral("the slash \"/\", which ends the record,")),
                             item.line);
    return 0;
}

}  // namespace

// Record 1, MXITER ITER1 ISOLVE NCRS, takes whole numbers only, as the engine does; record 2 is
// ACCL CCLOSE IPRGCG. A preconditioner code of 1 to 3 is the list position plus one; ACCL keeps
// its sign as the engine takes it, a negative IPRGCG is 0 (the engine's default interval for
// both), and NCRS is full dispersion tensor only when positive, as the engine takes it. Nothing changes before the whole
// file is read.
void Mt3dGCGPackage::readRecords(Mt3dRecordReader& in, QTextStream* log)
{
    const QStringList names1 = {QStringLiteral("MXITER"), QStringLiteral("ITER1"), QStringLiteral("ISOLVE"),
                                QStringLiteral("NCRS")};
    int values1[4] = {};
    ListDirectedRecord::Sequence items(in.lineReader(), ListDirectedRecord::Sequence::Comments::AreData);
    readListDirected(items, names1, [&](int i, const QString& field) {
        values1[i] = wholeNumber(in, field, names1.at(i));
    });
    const auto requirePositive = [&](int index, const char* engineMessage) {
        if (values1[index] < 1)
            in.refuse(QStringLiteral("%1 is %2; the engine stops: \"%3\"")
                          .arg(names1.at(index)).arg(values1[index]).arg(QLatin1String(engineMessage)));
    };
    requirePositive(0, "OUTER ITERATION NUMBER MUST BE > 0.");
    requirePositive(1, "INNER ITERATION NUMBER MUST BE > 0.");
    // The engine counts the records of its largest changes (a cell each, 12 bytes) in a 4-byte
    // whole number: beyond it the room comes out negative.
    const qint64 records = qint64(values1[0]) * values1[1];
    if (records > std::numeric_limits<int>::max())
        in.refuse(QStringLiteral("MXITER x ITER1 is %1, beyond the engine's whole numbers: the room it allocates for the "
                                 "iterations' records (%2 GB at 12 bytes each) comes out negative, and it stops")
                      .arg(records)
                      .arg(QString::number(double(records) * 12 / 1e9, 'f', 1)));
    const QString room = ModflowInputReader::roomProblem(QStringLiteral("MXITER x ITER1"), records,
                                                         QStringLiteral("iterations' records"), 12,
                                                         QStringLiteral("LRCH's 3 values of 4 bytes"));
    if (!room.isEmpty())
        in.refuse(room);
    const int code = values1[2];
    if (code < 1 || code > 3)
        in.refuse(QStringLiteral("ISOLVE is %1; the engine stops: \"INVALID PRECONDITIONING TYPE.\"").arg(code));

    const QStringList names2 = {QStringLiteral("ACCL"), QStringLiteral("CCLOSE"), QStringLiteral("IPRGCG")};
    const QString acclText = items.text(names2.at(0), names2.join(QLatin1Char(' ')));
    // Only SSOR (ISOLVE 2) relaxes by ACCL: the other preconditioners set it to 1 before they use
    // it, so that NaN or infinity there is read as 1, as the engine reads it.
    const double accl = code != 2 && isEngineNonFinite(acclText) ? 1.0 : in.freeReal({acclText}, 0, names2.at(0));
    const double cclose = in.freeReal({items.text(names2.at(1), names2.mid(1).join(QLatin1Char(' ')))}, 0, names2.at(1));
    if (cclose < 0.0)
        in.refuse(QStringLiteral("CCLOSE is %1; no change meets a negative closure criterion, and the engine stops at "
                                 "the first transport step that ends before its flow time step: \"GCG SOLVER FAILED TO "
                                 "CONVERGE.\"")
                      .arg(cclose));
    const int iprgcg = printInterval(in, items.item(names2.at(2)), log);
    items.endRecord();
    MXITER = values1[0];
    ITER1 = values1[1];
    ISOLVE = code - 1;
    NCRS = std::max(0, values1[3]);
    ACCL = accl;
    CCLOSE = cclose;
    IPRGCG = std::max(0, iprgcg);
}

// An empty file, or one that ends before a value the engine reads, is refused; so is a solver
// without an outer or an inner iteration, or of an unknown preconditioner, on which the engine
// stops.
bool Mt3dGCGPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    return importInputFile(log, fileName, false, [this, log](QTextStream& in, int) {
        Mt3dRecordReader records(in);
        readRecords(records, log);
        return true;
    });
}
