#include "core/packages/pcg/ZModflowPCGPackage.h"

#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/ModflowRunSettings.h"
#include "core/formats/ModflowReadError.h"
#include "core/packages/solver/SolverInputLines.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <QTextStream>

namespace {

const char* const kPCGClassName = "ZModflowPCGPackage";

bool selectsPCG(const ZModflowPackage& package)
{
    return package.runSettings().SelectedModflowSolver == XEnum::MDT_PCG;
}

// The stored settings, in written order.
const SettingTable<ZModflowPCGPackage>& pcgSettings()
{
    static const SettingTable<ZModflowPCGPackage> table{
        {"MXITER", &ZModflowPCGPackage::MXITER},
        {"ITER1", &ZModflowPCGPackage::ITER1},
        {"NPCOND", &ZModflowPCGPackage::NPCOND},
        {"IHCOFADD", &ZModflowPCGPackage::IHCOFADD},
        {"CalculateMaximumEigenvalue", &ZModflowPCGPackage::CalculateMaximumEigenvalue},
        {"HCLOSE", &ZModflowPCGPackage::HCLOSE},
        {"RCLOSE", &ZModflowPCGPackage::RCLOSE},
        {"RELAX", &ZModflowPCGPackage::RELAX},
        {"IPRPCG", &ZModflowPCGPackage::IPRPCG},
        {"MUTPCG", &ZModflowPCGPackage::MUTPCG},
        {"DAMPPCG", &ZModflowPCGPackage::DAMPPCG},
        {"DAMPPCGT", &ZModflowPCGPackage::DAMPPCGT},
    };
    return table;
}

}  // namespace

ZModflowPCGPackage::ZModflowPCGPackage(const PackageParts& parts)
    : ZModflowPackage(parts, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 1)
{
    setKindIdentity(PackageKind::PCG);
    m_DataVersion = QStringLiteral("1.00");
    setAlwaysActive(true);
    joinModel();
}

QString ZModflowPCGPackage::GetNameFileEntry()
{
    const QString line = kindNameFileLine();
    return selectsPCG(*this) ? line : QString();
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
    if (!rebuildWanted() || !selectsPCG(*this))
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

QString ZModflowPCGPackage::innerIterationRoomProblem(qint64 mxiter, qint64 iter1)
{
    // The engine counts the records of the largest changes and residuals of every inner iteration
    // (36 bytes each) in a 4-byte whole number: beyond it the room comes out negative.
    const qint64 records = mxiter * iter1;
    if (records > std::numeric_limits<int>::max())
        return QStringLiteral("MXITER x ITER1 is %1, beyond the engine's whole numbers: the room it allocates for the "
                              "inner iterations' records (%2 GB at 36 bytes each) comes out negative, and it stops")
            .arg(records)
            .arg(QString::number(double(records) * 36 / 1e9, 'f', 1));
    return ModflowInputReader::roomProblem(QStringLiteral("MXITER x ITER1"), records,
                                           QStringLiteral("inner iterations' records"), 36,
                                           QStringLiteral("HCHG's, RCHG's and IT1's values and LHCH's and LRCHPCG's 3, 4 "
                                                          "bytes each"));
}

bool ZModflowPCGPackage::SetBasicSettingsXML()
{
    return PackageFileSteps::storeSettings(*this, QLatin1String(kPCGClassName), [this](QXmlStreamWriter& w) {
        pcgSettings().write(w, *this);
    });
}

bool ZModflowPCGPackage::GetBasicSettingsXML()
{
    return PackageFileSteps::loadSettings(
        *this, QStringLiteral("ZModflowPCGPackage::GetBasicSettingsXML"), [this](const QXmlStreamAttributes& a) {
            pcgSettings().read(a, *this);
        });
}

// As MODFLOW-2005 reads the file: item 1 with its word reader, item 2 list-directed. An engine
// built on MODFLOW-2000 (SEAWAT's PCG2) reads a fixed-format file's items in fields, (3I10) and
// (3F10.0,3I10,F10.0), and has no transient damping: a DAMP not above 0 damps with 1.
void ZModflowPCGPackage::importDataLines(SolverInputLines& lines, QTextStream* log)
{
    const bool fixed = !lines.freeFormat();
    const QStringList item1 = fixed ? lines.requireFixedRecord({"MXITER", "ITER1", "NPCOND"})
                                    : lines.requireWords(QStringLiteral("MXITER ITER1 NPCOND"));
    const int mxiter = SolverInputLines::wholeAt(item1, 0, "MXITER");
    const int iter1 = SolverInputLines::wholeAt(item1, 1, "ITER1");
    const int npcond = SolverInputLines::wholeAt(item1, 2, "NPCOND");
    if (mxiter < 1 || iter1 < 1)
        throw ModflowReadError(QStringLiteral("MXITER is %1 and ITER1 is %2; the engine needs at least one outer and one "
                                              "inner iteration")
                                   .arg(mxiter)
                                   .arg(iter1));
    const QString room = innerIterationRoomProblem(mxiter, iter1);
    if (!room.isEmpty())
        throw ModflowReadError(room);
    MXITER = mxiter;
    ITER1 = iter1;
    // Any NPCOND but 1 and 2 runs the engine's Cholesky branch without its relaxed terms (and with
    // RELAX set to 1, which then multiplies nothing): the preconditioner 1 with RELAX 0.
    const bool unrelaxedCholesky = npcond != 1 && npcond != 2;
    NPCOND = lines.keptAs(npcond, npcond == 2 ? 2 : 1, "NPCOND",
                          QStringLiteral("as the engine takes any NPCOND but 1 and 2: the Cholesky preconditioner "
                                         "without its relaxed terms, which is 1 with RELAX 0"),
                          log) -
             1;

    const QStringList names{"HCLOSE", "RCLOSE", "RELAX", "NBPOL", "IPRPCG", "MUTPCG", "DAMPPCG"};
    // IPRPCG and MUTPCG only say what the solver prints: a null leaves them as memory held them,
    // which changes no answer.
    const QStringList printOnly{{}, {}, {}, {}, QStringLiteral("0"), QStringLiteral("0")};
    QStringList item2 = fixed ? lines.requireFixedRecord(names)
                              : lines.requireListed(names, printOnly,
                                                    QStringLiteral("as these only set what the solver prints and "
                                                                   "change no answer"),
                                                    log);
    HCLOSE = SolverInputLines::realAt(item2, 0, "HCLOSE");
    RCLOSE = SolverInputLines::realAt(item2, 1, "RCLOSE");
    SolverInputLines::requireClosure(HCLOSE, "HCLOSE");
    SolverInputLines::requireClosure(RCLOSE, "RCLOSE");
    // The engine relaxes only the Cholesky preconditioner, and takes 1 for the polynomial one.
    const double relax = SolverInputLines::realAt(item2, 2, "RELAX");
    if (unrelaxedCholesky)
        RELAX = lines.keptAs(relax, 0.0, "RELAX",
                             QStringLiteral("as the engine relaxes no preconditioner of NPCOND %1").arg(npcond), log);
    else
        RELAX = lines.keptAs(relax, relax < 0.0 ? 1.0 : relax, "RELAX",
                             QStringLiteral("as the program holds no negative relaxation factor"), log);
    const int nbpol = SolverInputLines::wholeAt(item2, 3, "NBPOL");
    CalculateMaximumEigenvalue = lines.keptAs(nbpol, nbpol == 2 ? 2 : 1, "NBPOL",
                                              QStringLiteral("as the engine calculates the bound for any NBPOL but 2"),
                                              log) != 2;
    const int interval = SolverInputLines::wholeAt(item2, 4, "IPRPCG");
    IPRPCG = lines.keptAs(interval, qMax(interval, 0), "IPRPCG",
                          QStringLiteral("which the engine takes as 999 as it takes a negative one"), log);
    // The engine prints all below 1 and nothing above 3, as for 2.
    const int printout = SolverInputLines::wholeAt(item2, 5, "MUTPCG");
    MUTPCG = lines.keptAs(printout, printout < 0 ? 0 : printout > 3 ? 2 : printout, "MUTPCG",
                          QStringLiteral("the printout the engine gives for it"), log);
    // As MODFLOW-2005 reads it: after a negative DAMPPCG the engine steps back one line and reads
    // the item again from there with the transient damping factor after it.
    const double damp = SolverInputLines::realAt(item2, 6, "DAMPPCG");
    if (fixed && damp < 0.0) {
        DAMPPCG = lines.keptAs(damp, 1.0, "DAMPPCG",
                               QStringLiteral("as the engine damps with 1 for a DAMP not above 0"), log);
        DAMPPCGT = DAMPPCG;
    } else if (damp < 0.0) {
        lines.backspace();
        item2 = lines.requireListed(names + QStringList{"DAMPPCGT"}, printOnly);
        DAMPPCG = -SolverInputLines::realAt(item2, 6, "DAMPPCG");
        DAMPPCGT = SolverInputLines::realAt(item2, 7, "DAMPPCGT");
        SolverInputLines::requireNotNegative(DAMPPCGT, "DAMPPCGT");
    } else {
        // The engine damps with 1 for a DAMPPCG of 0, which the file keeps saying.
        DAMPPCG = damp;
        DAMPPCGT = DAMPPCG;
    }
}

bool ZModflowPCGPackage::ImportFromModflowFile(QTextStream* log)
{
    return PackageFileSteps::importInputFile(*this, log, QStringLiteral("pcg"),
                                             [this, log](QTextStream& in, const QString&) { return readFile(in, log); });
}

bool ZModflowPCGPackage::ImportModflowFile(QTextStream& log, const QString& fileName, int, bool)
{
    const QByteArray before = settingsDocument();
    const bool imported = PackageFileSteps::importChosenInputFile(
        *this, &log, fileName, [this, &log](QTextStream& in, const QString&) { return readFile(in, &log); });
    if (!imported)
        PackageFileSteps::parseSettings(
            *this, before, [this](const QXmlStreamAttributes& a) { pcgSettings().read(a, *this); }, nullptr);
    return imported;
}

bool ZModflowPCGPackage::readFile(QTextStream& in, QTextStream* log)
{
    const bool fixedFields =
        SolverInputLines::modflow2000FixedFields(engineFiles(), runSettings().freeFormatInput);
    SolverInputLines::readData(*in.device(), !fixedFields, [&](SolverInputLines& lines) {
        importDataLines(lines, log);
        return true;
    });
    SetBasicSettingsXML();
    return true;
}

QByteArray ZModflowPCGPackage::settingsDocument()
{
    return PackageFileSteps::composeSettings(*this, QLatin1String(kPCGClassName),
                                             [this](QXmlStreamWriter& w) { pcgSettings().write(w, *this); });
}
