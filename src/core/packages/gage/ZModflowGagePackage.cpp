#include "core/packages/gage/ZModflowGagePackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelPackageSet.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/WrittenUnitCheck.h"
#include "core/packages/gage/ZModflowGageSites.h"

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

// The items of a record as the engine's READ(unit,*) takes them: from its first line on over as
// many lines as it needs (the end of the file refused). A null value or a slash among them
// stands for a value the engine has given no value before, and is refused.
ListDirectedRecord recordItems(ModflowInputReader& reader, const QString& first, int count, const QString& what)
{
    const ListDirectedRecord items = ListDirectedRecord::read(reader, first, count, what);
    for (int k = 0; k < items.size(); ++k)
        if (!items.isValue(k))
            items.refuseAt(k, items.unsetProblem(k, what));
    return items;
}

// A stream record's unit and OUTTYPE, in its place among the file's records; the engine writes
// to the unit's absolute value.
ZModflowSFR2Cell::GageRecord streamRecord(const ListDirectedRecord& items, const QString& what, int order)
{
    ZModflowSFR2Cell::GageRecord record;
    record.order = order;
    record.unit = std::abs(items.integer(2, what + QStringLiteral(" (UNIT)")));
    record.outType = items.integer(3, what + QStringLiteral(" (OUTTYPE)"));
    return record;
}

// A lake record's unit and, after a negative one, its OUTTYPE: the engine steps back to the
// record's line and reads it again with the third item.
ZModflowGageSites::LakeGageOutput lakeOutput(ModflowInputReader& reader, const QString& first, const QString& what)
{
    ZModflowGageSites::LakeGageOutput output;
    const int unit = recordItems(reader, first, 2, what).integer(1, what + QStringLiteral(" (UNIT)"));
    output.unit = std::abs(unit);
    if (unit < 0)
        output.outType = recordItems(reader, first, 3, what).integer(2, what + QStringLiteral(" (OUTTYPE)"));
    return output;
}

// The engine writes a gage's heading and values as text on its unit (the absolute value) once it
// finds the gage's reach or lake; a unit it cannot write text into stops it there.
void checkGageUnit(ModflowInputReader& reader, const ZModflowPackage& package, int unit, const QString& what,
                   bool known, QTextStream* log)
{
    bool refused = false;
    const QString problem = WrittenUnitCheck::outputUnitProblem(
        package, unit, WrittenUnitCheck::Records::Formatted, QStringLiteral("the UNIT of ") + what,
        QStringLiteral("the gage's values"), known, QStringLiteral("the record names no known lake or reach"),
        QStringLiteral("the record is not kept"), refused);
    if (refused)
        reader.refuse(problem);
    if (!problem.isEmpty())
        PackageFileSteps::logText(log, ModflowInputReader::warningLine(
                                           ModflowInputReader::location(reader.fileName(), reader.lineNumber()) +
                                           QStringLiteral(": ") + problem));
}

// The first line of a record that holds an item: the engine's READ passes over blank lines.
QString firstLineOfRecord(ModflowInputReader& reader, const QString& what)
{
    QString line;
    do
        line = reader.required(what);
    while (line.trimmed().isEmpty());
    return line;
}

}  // namespace

ZModflowGagePackage::ZModflowGagePackage(const PackageParts& parts)
    : ZModflowPackage(parts, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 0)
{
    setKindIdentity(PackageKind::GAGE);
    m_DataVersion = QStringLiteral("1.00");
    setAlwaysActive(true);
    joinModel();
}

ZModflowGageSites* ZModflowGagePackage::activeLakes() const
{
    return activeSitesOf(packageSet().typedPackage(PackageKind::LAK));
}

ZModflowGageSites* ZModflowGagePackage::activeStreams() const
{
    return activeSitesOf(packageSet().typedPackage(PackageKind::SFR2));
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
    const ModelPackageSet* packages = &packageSet();
    for (ZModflowPackage* neighbour : {packages ? packages->typedPackage(PackageKind::SFR2) : nullptr,
                                       packages ? packages->typedPackage(PackageKind::LAK) : nullptr})
        if (neighbour && neighbour->Active)
            setRebuildWanted(rebuildWanted() || neighbour->rebuildWanted());
    if (!rebuildWanted())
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

bool ZModflowGagePackage::ImportModflowFile(QTextStream& log, const QString& fileName, int, bool)
{
    return PackageFileSteps::refuseFileAlone(*this, &log, fileName,
                                             QStringLiteral("the units its gages write to are opened by the model's "
                                                            "name file, and its lakes and reaches are the model's lake "
                                                            "and streamflow-routing files'"));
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
        const QString room = ModflowInputReader::roomProblem(QStringLiteral("NUMGAGE"), count, QStringLiteral("gages"), 16,
                                                             QStringLiteral("IGGLST's 4 values of 4 bytes"));
        if (!room.isEmpty())
            reader.refuse(room);
        ZModflowGageSites* lakes = sitesOf(packageSet().typedPackage(PackageKind::LAK));
        ZModflowGageSites* streams = sitesOf(packageSet().typedPackage(PackageKind::SFR2));
        for (int i = 0; i < count; ++i) {
            const QString what = QStringLiteral("gage record %1 of %2").arg(i + 1).arg(count);
            const QString first = firstLineOfRecord(reader, what);
            // The engine reads the first item alone, then steps back and reads the record whole.
            const int a = ListDirectedRecord::ofLine(reader.fileName(), reader.lineNumber(), first, 1)
                              .integer(0, what + QStringLiteral(" (GAGESEG or LAKE)"));
            if (a == 0)
                reader.refuse(QStringLiteral("%1 gives the segment or lake 0; the engine stops: \"Expected non-zero "
                                             "value for segment no.\"")
                                  .arg(what));
            // The record is read whole whether or not its lake or reach is known.
            bool known = false;
            int unit = 0;
            if (a < 0) {
                const ZModflowGageSites::LakeGageOutput output = lakeOutput(reader, first, what);
                unit = output.unit;
                known = lakes && lakes->addLakeGage(-a, output);
            } else {
                const ListDirectedRecord items = recordItems(reader, first, 4, what);
                const int reach = items.integer(1, what + QStringLiteral(" (GAGERCH)"));
                const ZModflowSFR2Cell::GageRecord record = streamRecord(items, what, i);
                unit = record.unit;
                known = streams && streams->addReachGage(a, reach, record);
            }
            if (!known)
                PackageFileSteps::logText(log, QStringLiteral("....Gage record %1 names no known lake or reach: %2\r\n")
                                                   .arg(i + 1)
                                                   .arg(first.simplified()));
            checkGageUnit(reader, *this, unit, what, known, log);
        }
        SetBasicSettingsXML();
        return true;
    });
}
