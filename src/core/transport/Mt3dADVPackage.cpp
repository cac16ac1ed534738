#include "core/transport/Mt3dADVPackage.h"

#include "core/app/XEnum.h"
#include "core/values/RecordXml.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/Mt3dRecordReader.h"
#include "core/model/ModelGrid.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/TransportImportSteps.h"

#include <QTextStream>

#include <algorithm>

namespace {

using Mt3dArrayRecords::integerField;

QString advReal(double value)
{
    return Mt3dArrayRecords::realFieldLowerExponent(value);
}

// The stored attributes in written order; an absent one reads as the stored form's default
// (MXPART 100, not the constructor's 100000).
template <typename Package, typename Visit>
void visitAdvectionDetails(Package& p, const Visit& visit)
{
    visit("MIXELM", p.MIXELM, qint32(Mt3dADVPackage::TVD));
    visit("NADVFD", p.NADVFD, qint32(0));
    visit("ITRACK", p.ITRACK, qint32(2));
    visit("MXPART", p.MXPART, qint32(100));
    visit("PERCEL", p.PERCEL, 0.75);
    visit("WD", p.WD, 0.5);
    visit("DCEPS", p.DCEPS, 1e-5);
    visit("NPLANE", p.NPLANE, qint32(2));
    visit("NPL", p.NPL, qint32(0));
    visit("NPH", p.NPH, qint32(15));
    visit("NPMIN", p.NPMIN, qint32(0));
    visit("NPMAX", p.NPMAX, qint32(15));
    visit("NLSINK", p.NLSINK, qint32(0));
    visit("NPSINK", p.NPSINK, qint32(15));
    visit("DCHMOC", p.DCHMOC, 1e-4);
}

}  // namespace

Mt3dADVPackage::Mt3dADVPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_MT3DADV,
                  QStringLiteral("MT3D Advection Package (ADV)"),
                  QStringLiteral("MT3D Advection Package"))
{
}

void Mt3dADVPackage::writeDetails(QXmlStreamWriter& writer) const
{
    visitAdvectionDetails(*this, RecordXml::Writer{writer});
}

void Mt3dADVPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    visitAdvectionDetails(*this, RecordXml::Reader{attributes});
}

QString Mt3dADVPackage::fileText() const
{
    const auto line = [](const QStringList& fields) { return fields.join(QString()) + QStringLiteral("\r\n"); };
    QString text = line({integerField(MIXELM == TVD ? -1 : MIXELM), advReal(PERCEL), integerField(MXPART),
                         integerField(NADVFD == 1 ? 2 : 0)});
    if (MIXELM == MOC || MIXELM == MMOC || MIXELM == HMOC)
        text += line({integerField(ITRACK + 1), advReal(WD)});
    if (MIXELM == MOC || MIXELM == HMOC)
        text += line({advReal(DCEPS), integerField(NPLANE), integerField(NPL), integerField(NPH),
                      integerField(NPMIN), integerField(NPMAX)});
    if (MIXELM == MMOC || MIXELM == HMOC)
        text += line({integerField(1), integerField(NLSINK), integerField(NPSINK)});
    if (MIXELM == HMOC)
        text += line({advReal(DCHMOC)});
    return text;
}

int Mt3dADVPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (rebuildWanted())
        setStatus(FileOutOfDate);
    return buildInputFile(log, folder, [this](QTextStream& out) { out << fileText(); });
}

QString Mt3dADVPackage::GetNameFileEntry()
{
    return Active ? nameFileLine() : QString();
}

// The particles' places and concentrations of each mobile species, which the engine allocates
// for the particle-tracking methods at once, MXPART of each of the MCOMP species in one array: a
// place along each dimension of the grid that has more than one cell, and two concentrations.
void Mt3dADVPackage::requireParticleRoom(Mt3dRecordReader& in, int mxpart) const
{
    int dimensions = 3;
    if (grid().discretization)
        dimensions = int(grid().GetNumberOfColumns() > 1) + int(grid().GetNumberOfRows() > 1) +
                     int(grid().GetNumberOfLayers() > 1);
    const int species = transport ? std::max(1, transport->mobileSpeciesCount()) : 1;
    const QString room = ModflowInputReader::roomProblem(
        species > 1 ? QStringLiteral("MXPART x MCOMP (%1 x %2)").arg(mxpart).arg(species) : QStringLiteral("MXPART"),
        qint64(mxpart) * species, QStringLiteral("particles of a mobile species"), 8 * dimensions + 8,
        QStringLiteral("a cell index and a place in each of the grid's %1 dimensions and CNPT's 2 values, 4 bytes each")
            .arg(dimensions));
    if (!room.isEmpty())
        in.refuse(room);
}

// Fixed ten-column fields, read as the engine reads them: a blank field, or one the record does
// not reach, is 0; a field that is no number is refused, but for NADVFD, which the engine then
// takes as upstream weighting (older files end the record with a comment there). MIXELM after
// the first record decides which records follow; each must be there.
void Mt3dADVPackage::readRecords(Mt3dRecordReader& in)
{
    // A record after one whose line a carriage return alone ends is only there where the
    // engine's format of that line reached the carriage return.
    QString previous;
    int previousWidth = 0;
    bool previousAtCarriageReturn = false;
    const auto nextRecord = [&](const QString& expected, int width) {
        if (previousAtCarriageReturn && previous.size() >= previousWidth)
            in.refuse(ModflowInputReader::formatEndsBeforeCarriageReturn(previousWidth));
        previous = in.record(expected);
        previousWidth = width;
        previousAtCarriageReturn = in.lineReader().lastLineEndedAtCarriageReturn();
        return previous;
    };
    const QString first = nextRecord(QStringLiteral("MIXELM PERCEL MXPART NADVFD"), 40);
    const int mixelm = in.integer(first, 0, QStringLiteral("MIXELM"));
    const double percel = in.real(first, 1, QStringLiteral("PERCEL"));
    const int mxpart = in.integer(first, 2, QStringLiteral("MXPART"));
    // The engine stops on these, before it reads on.
    if (mixelm < -1 || mixelm > 3)
        in.refuse(QStringLiteral("MIXELM is %1; the engine takes -1 to 3 only").arg(mixelm));
    if (percel <= 1e-5)
        in.refuse(QStringLiteral("PERCEL is %1; the engine requires a Courant number above 1e-5").arg(percel));
    if ((mixelm == MOC || mixelm == HMOC) && mxpart <= 0)
        in.refuse(QStringLiteral("MXPART is %1; the engine requires at least one particle for MOC and HMOC").arg(mxpart));
    if (mixelm > 0 && readsTheBasicFilesKeywords() && transport && transport->DryCell)
        in.refuse(QStringLiteral("MIXELM is %1 while the basic transport file gives DRYCELL; the engine stops: \"*** "
                                 "DRYCELL OPTION AVAILABLE ONLY WHEN (MIXELM<=0)\"")
                      .arg(mixelm));
    if (mixelm != 0)
        for (int p = 0; transport && p < transport->transportPeriodCount(); ++p)
            if (transport->transportPeriod(p).SSFlag)
                in.refuse(QStringLiteral("MIXELM is %1 while stress period %2 of the basic transport file is steady-state "
                                         "(SSTATE); the engine stops at its first transport step: \"Steady-state "
                                         "transport can only be simulated with fully implicit finite-difference "
                                         "[MIXELM=0]\"")
                              .arg(mixelm)
                              .arg(p + 1));
    // The engine allocates the particles after the check of DRYCELL.
    if (mixelm > 0)
        requireParticleRoom(in, mxpart);
    MIXELM = mixelm == -1 ? TVD : mixelm;
    PERCEL = percel;
    MXPART = mxpart;
    NADVFD = Mt3dRecordReader::holdsNumber(first, 3) && in.integer(first, 3, QStringLiteral("NADVFD")) == 2 ? 1 : 0;
    if (MIXELM == MOC || MIXELM == MMOC || MIXELM == HMOC) {
        const QString line = nextRecord(QStringLiteral("ITRACK WD"), 20);
        ITRACK = in.integer(line, 0, QStringLiteral("ITRACK")) - 1;
        WD = in.real(line, 1, QStringLiteral("WD"));
    }
    if (MIXELM == MOC || MIXELM == HMOC) {
        const QString line = nextRecord(QStringLiteral("DCEPS NPLANE NPL NPH NPMIN NPMAX"), 60);
        DCEPS = in.real(line, 0, QStringLiteral("DCEPS"));
        NPLANE = in.integer(line, 1, QStringLiteral("NPLANE"));
        NPL = in.integer(line, 2, QStringLiteral("NPL"));
        NPH = in.integer(line, 3, QStringLiteral("NPH"));
        NPMIN = in.integer(line, 4, QStringLiteral("NPMIN"));
        NPMAX = in.integer(line, 5, QStringLiteral("NPMAX"));
    }
    if (MIXELM == MMOC || MIXELM == HMOC) {
        const QString line = nextRecord(QStringLiteral("INTERP NLSINK NPSINK"), 30);
        in.integer(line, 0, QStringLiteral("INTERP"));
        NLSINK = in.integer(line, 1, QStringLiteral("NLSINK"));
        NPSINK = in.integer(line, 2, QStringLiteral("NPSINK"));
    }
    if (MIXELM == HMOC) {
        const QString line = nextRecord(QStringLiteral("DCHMOC"), 10);
        DCHMOC = in.real(line, 0, QStringLiteral("DCHMOC"));
    }
}

// The basic transport file's keywords hold for this file where it is read with an MT3D-USGS name
// file (the arrays' form is its keyword's then); a file imported alone is read on its own.
bool Mt3dADVPackage::readsTheBasicFilesKeywords() const
{
    return engineFiles().readingTransportArrays() != ModflowFileModel::TransportArrays::Either;
}

bool Mt3dADVPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    return importInputFile(log, fileName, true, [this](QTextStream& in, int) {
        Mt3dRecordReader records(in);
        // The engine reads every record of the file with a format, which its run-time ends at a
        // carriage return alone where the format reaches it (readRecords).
        records.lineReader().setCarriageReturnEndsLines(true);
        readRecords(records);
        return true;
    });
}
