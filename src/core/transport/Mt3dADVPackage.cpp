#include "transport/Mt3dADVPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "formats/Mt3dArrayRecords.h"
#include "transport/TransportImportSteps.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

using Mt3dArrayRecords::fieldInteger;
using Mt3dArrayRecords::fieldReal;
using Mt3dArrayRecords::fixedField;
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

Mt3dADVPackage::Mt3dADVPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_MT3DADV,
                  QCoreApplication::translate("Mt3dADVPackage", "MT3D Advection Package (ADV)"),
                  QCoreApplication::translate("Mt3dADVPackage", "MT3D Advection Package"), QStringLiteral("mt3d.adv"))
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
    if (rebuildInputFile)
        Status = FileOutOfDate;
    return buildInputFile(log, folder, [this](QTextStream& out) { out << fileText(); });
}

QString Mt3dADVPackage::GetNameFileEntry()
{
    return Active ? nameFileLine(QStringLiteral("ADV"), 2) : QString();
}

// Fixed ten-column fields; a line shorter than a record needs is passed over and leaves its
// values as they are. MIXELM after the first line decides which lines follow.
void Mt3dADVPackage::readRecords(QTextStream& in)
{
    const QString first = TransportImportSteps::lineOrEmpty(in);
    if (first.size() >= 40) {
        const int mixelm = fieldInteger(fixedField(first, 0));
        MIXELM = mixelm == -1 ? TVD : mixelm;
        PERCEL = fieldReal(fixedField(first, 1));
        MXPART = fieldInteger(fixedField(first, 2));
        NADVFD = fieldInteger(fixedField(first, 3)) == 2 ? 1 : 0;
    }
    if (MIXELM == MOC || MIXELM == MMOC || MIXELM == HMOC) {
        const QString line = TransportImportSteps::lineOrEmpty(in);
        if (line.size() >= 20) {
            ITRACK = fieldInteger(fixedField(line, 0)) - 1;
            WD = fieldReal(fixedField(line, 1));
        }
    }
    if (MIXELM == MOC || MIXELM == HMOC) {
        const QString line = TransportImportSteps::lineOrEmpty(in);
        if (line.size() >= 60) {
            DCEPS = fieldReal(fixedField(line, 0));
            NPLANE = fieldInteger(fixedField(line, 1));
            NPL = fieldInteger(fixedField(line, 2));
            NPH = fieldInteger(fixedField(line, 3));
            NPMIN = fieldInteger(fixedField(line, 4));
            NPMAX = fieldInteger(fixedField(line, 5));
        }
    }
    if (MIXELM == MMOC || MIXELM == HMOC) {
        const QString line = TransportImportSteps::lineOrEmpty(in);
        if (line.size() >= 30) {
            NLSINK = fieldInteger(fixedField(line, 1));
            NPSINK = fieldInteger(fixedField(line, 2));
        }
    }
    if (MIXELM == HMOC) {
        const QString line = TransportImportSteps::lineOrEmpty(in);
        if (line.size() >= 10)
            DCHMOC = fieldReal(fixedField(line, 0));
    }
}

bool Mt3dADVPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    return importInputFile(log, fileName, QStringLiteral("adv"), true, [this](QTextStream& in, int) {
        readRecords(in);
        return true;
    });
}
