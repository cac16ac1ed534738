#include "packages/ZModflowGagePackage.h"

#include "app/XEnum.h"
#include "formats/ModflowFileModel.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "formats/ListDirectedRecord.h"
#include "formats/ModflowInputReader.h"
#include "packages/PackageFileSteps.h"
#include "packages/ZModflowGageSites.h"

#include <QCoreApplication>
#include <QMap>

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <QTextStream>

namespace {

ZModflowGageSites* sitesOf(ZModflowPackage* package)
{
    return package ? package->gageSites() : nullptr;
}

ZModflowGageSites* activeSitesOf(ZModflowPackage* package)
{
    return package && package->Active ? sitesOf(package) : nullptr;
}

// A stream record's unit and OUTTYPE, in its place among the file's records; the engine writes
// to the unit's absolute value.
ZModflowSFR2Cell::GageRecord streamRecord(const ModflowInputReader& reader, const QStringList& fields,
                                          const QString& what, int order)
{
    ZModflowSFR2Cell::GageRecord record;
    record.order = order;
    record.unit = std::abs(reader.integer(fields.value(2), what + QStringLiteral(" (UNIT)")));
    record.outType = reader.integer(fields.value(3), what + QStringLiteral(" (OUTTYPE)"));
    return record;
}

// A lake record's unit and, after a negative one, its OUTTYPE.
ZModflowGageSites::LakeGageOutput lakeOutput(const ModflowInputReader& reader, const QStringList& fields,
                                             const QString& what)
{
    ZModflowGageSites::LakeGageOutput output;
    const int unit = reader.integer(fields.value(1), what + QStringLiteral(" (UNIT)"));
    output.unit = std::abs(unit);
    if (unit < 0)
        output.outType = reader.integer(fields.value(2), what + QStringLiteral(" (OUTTYPE)"));
    return output;
}

// The values of a record line as the engine's list-directed read takes them ("2*5" is two values
// 5), as far as the line gives them. A null value or a slash among them stands for a value the
// engine has given no value before, and is refused.
QStringList listedFields(const QString& path, qint64 lineNumber, const QString& line, const QString& what)
{
    const ListDirectedRecord items = ListDirectedRecord::ofLine(path, lineNumber, line, 4);
    QStringList fields;
    int k = 0;
    for (; k < items.size() && items.isValue(k); ++k)
        fields << items.at(k).text;
    if (k < items.size() && !items.at(k).text.isEmpty())
        items.refuseAt(k, items.unsetProblem(k, what));
    return fields;
}

}  // namespace

ZModflowGagePackage::ZModflowGagePackage(ZModflowData* model)
    : ZModflowPackage(model, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 0)
{
    setKindIdentity(PackageKind::GAGE);
    m_DataVersion = QStringLiteral("1.00");
    alwaysActive = true;
    joinModel();
}

ZModflowGageSites* ZModflowGagePackage::activeLakes() const
{
    return model ? activeSitesOf(packagesOf(model)->typedPackage(PackageKind::LAK)) : nullptr;
}

ZModflowGageSites* ZModflowGagePackage::activeStreams() const
{
    return model ? activeSitesOf(packagesOf(model)->typedPackage(PackageKind::SFR2)) : nullptr;
}

QString ZModflowGagePackage::GetNameFileEntry()
{
    return kindNameFileLine();
}

QStringList ZModflowGagePackage::Records() const
{
    QStringList lakes, streams;
    if (const ZModflowGageSites* lake = activeLakes()) {
        // A negative unit makes the engine read OUTTYPE; after a positive one it reads none, and
        // the 1 stands where the program has always written it.
        const QList<QList<ZModflowGageSites::LakeGageOutput>> outputs = lake->lakeGageOutputs();
        for (int i = 0; i < outputs.size(); ++i)
            for (const ZModflowGageSites::LakeGageOutput& output : outputs.at(i))
                lakes.append(output.outType >= 0
                                 ? QStringLiteral("-%1 -%2 %3").arg(i + 1).arg(output.unit).arg(output.outType)
                                 : QStringLiteral("-%1 %2 1").arg(i + 1).arg(output.unit));
    }
    if (const ZModflowGageSites* stream = activeStreams())
        for (const ZModflowGageSites::StreamGageLine& line : stream->streamGageLines())
            streams.append(QStringLiteral("%1 %2 %3 %4").arg(line.segment).arg(line.reach).arg(line.unit).arg(line.outType));
    return QStringList{QString::number(lakes.size() + streams.size())} + lakes + streams;
}

int ZModflowGagePackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    const ModelPackageSet* packages = packagesOf(model);
    for (ZModflowPackage* neighbour : {packages ? packages->typedPackage(PackageKind::SFR2) : nullptr,
                                       packages ? packages->typedPackage(PackageKind::LAK) : nullptr})
        if (neighbour && neighbour->Active)
            rebuildInputFile = rebuildInputFile || neighbour->rebuildInputFile;
    if (!rebuildInputFile)
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    return PackageFileSteps::buildInputFile(*this, log, folder, [this](QTextStream& out) {
        for (const QString& record : Records())
            out << record << "\r\n";
        return true;
    });
}

bool ZModflowGagePackage::SetBasicSettingsXML()
{
    return PackageFileSteps::storeSettings(*this, QStringLiteral("ZModflowGagePackage"), {});
}

bool ZModflowGagePackage::GetBasicSettingsXML()
{
    return PackageFileSteps::loadSettings(*this, QStringLiteral("ZModflowGagePackage::GetBasicSettingsXML"), {});
}

// The engine reads a lake record as LAKE UNIT, and OUTTYPE after it when UNIT is negative (LAKE
// negative), and a stream record as GAGESEG GAGERCH UNIT OUTTYPE. A lake's records go to the
// lake package with their units and OUTTYPE, a stream record to its reach with its unit, OUTTYPE
// and place, whether or not the packages are active yet.
bool ZModflowGagePackage::ImportFromModflowFile(QTextStream* log)
{
    return PackageFileSteps::importInputFile(*this, log, QStringLiteral("gage"), [this, log](QTextStream& in, const QString& path) {
        ModflowInputReader reader(in, path);
        const QString line = reader.requiredData(QStringLiteral("NUMGAGE"));
        const int count = reader.integer(ModflowInputReader::freeFields(line).value(0), QStringLiteral("NUMGAGE"));
        ZModflowGageSites* lakes = sitesOf(packagesOf(model)->typedPackage(PackageKind::LAK));
        ZModflowGageSites* streams = sitesOf(packagesOf(model)->typedPackage(PackageKind::SFR2));
        for (int i = 0; i < count; ++i) {
            const QString what = QStringLiteral("gage record %1 of %2").arg(i + 1).arg(count);
            const QString record = reader.required(what);
            const QStringList fields = listedFields(path, reader.lineNumber(), record, what);
            const int a = reader.integer(fields.value(0), what);
            bool known = false;
            if (a < 0)
                known = lakes && lakes->addLakeGage(-a, lakeOutput(reader, fields, what));
            else if (fields.size() >= 4)
                known = streams && streams->addReachGage(a, reader.integer(fields.at(1), what),
                                                         streamRecord(reader, fields, what, i));
            else if (fields.size() >= 2)
                known = streams && streams->setReachGage(a, reader.integer(fields.at(1), what), true);
            if (!known)
                PackageFileSteps::logText(log, QStringLiteral("....Gage record %1 names no known lake or reach: %2\r\n")
                                                   .arg(i + 1)
                                                   .arg(record.simplified()));
        }
        SetBasicSettingsXML();
        return true;
    });
}
