/*
 * Keeps the settings and composite zones of a ZONEBUDGET zone array in one stored document and
 * writes the zone file from them. The constructor loads that document through readOwnSettings,
 * SetBasicSettingsXML stores it, and GetBasicSettingsXML reads it again and updates the tree item.
 * WriteInputFile gets the numbers of each layer from layerZones, which takes them from the arrays
 * given to setZoneArrays or else from the stored rows, and then adds one line per usable composite
 * zone.
 */
#include "core/packages/zonebudget/ZModflowZoneBudget.h"

#include "core/tree/ZItemLink.h"
#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/SettingTable.h"
#include "core/model/ZFDModel.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kZoneRows = QStringLiteral("MDT_NumericZone");
// Joined to key() by the constructor, SetBasicSettingsXML and GetBasicSettingsXML alike; the three
// must agree, and a changed suffix would leave documents already stored unread.
const QString kZoneSettingsSuffix = QStringLiteral("_BasicSettingsXML");
constexpr int kMaxCompositeZones = 100;

// The stored settings, in written order.
const SettingTable<ZModflowZoneBudget>& zoneBudgetSettings()
{
    // The names are the attribute names of stored documents and can differ from the accessors, as
    // "Active" for isAlwaysActive does; renaming one would cut it off from values already stored.
    // DataVersion is bound as a plain member, the others as a getter with its setter.
    static const SettingTable<ZModflowZoneBudget> table{
        {"DataVersion", &ZModflowZoneBudget::DataVersion},
        {"color0", &ZModflowZoneBudget::color0, &ZModflowZoneBudget::setColor0},
        {"color1", &ZModflowZoneBudget::color1, &ZModflowZoneBudget::setColor1},
        {"color2", &ZModflowZoneBudget::color2, &ZModflowZoneBudget::setColor2},
        {"FloodFillParameter", &ZModflowZoneBudget::floodFillParameter, &ZModflowZoneBudget::setFloodFillParameter},
        {"PeriodDataStatus", &ZModflowZoneBudget::periodDataStatus, &ZModflowZoneBudget::setPeriodDataStatus},
        {"ModifiedDateTime", &ZModflowZoneBudget::modifiedDateTime, &ZModflowZoneBudget::setModifiedDateTime},
        {"BuildDateTime", &ZModflowZoneBudget::buildDateTime, &ZModflowZoneBudget::setBuildDateTime},
        {"Active", &ZModflowZoneBudget::isAlwaysActive, &ZModflowZoneBudget::setAlwaysActive},
        {"Status", &ZModflowZoneBudget::status, &ZModflowZoneBudget::setStatus},
    };
    return table;
}

}  // namespace

ZModflowZoneBudget::ZModflowZoneBudget(int dataType, const PackageParts& parts, ZItemLink* ownerItem,
                                       const QString& displayName, const QString& description, double defaultValue,
                                       int realValued, double minimum, double maximum)
    : ZModflowAquiferProperty(dataType, parts, ownerItem, displayName, description, defaultValue, realValued, minimum,
                              maximum, QString(), true)
{
    // Set after the base constructor has run with dataType, so the object reports this type
    // whichever type it was built with.
    m_Type = XEnum::MDT_ZoneBudget;
    m_qsOutputFileName = QStringLiteral("zonebudget.zones");
    // The base read its own part of the stored settings; the rest is this class's: its details
    // (the time of its last change and build among them; made anew with the constructor's time, a
    // build stored that time as the settings' last change) and the composite zones.
    QByteArray document;
    if (ModelDataStore::readByteArray(modelId(), QStringLiteral("ModelData"), key() + kZoneSettingsSuffix, -1, -1, -1,
                                       document))
        readOwnSettings(document);
}

void ZModflowZoneBudget::readOwnSettings(const QByteArray& document)
{
    // The document's zones replace the list here, whereas GetBasicSettingsXML adds to it.
    compositeZones.clear();
    QXmlStreamReader reader(document);
    // Visits start elements at any depth without skipping the wrapping ones, so the two names are
    // found wherever they are nested. Malformed XML ends the loop, and what was read up to then
    // stays.
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("Details")) {
            zoneBudgetSettings().read(reader.attributes(), *this);
        } else if (reader.name() == QLatin1String("CompositeZone")) {
            CompositeZone zone;
            zone.readXML(reader, false);
            compositeZones.append(zone);
        }
    }
}

ZModflowZoneBudget::~ZModflowZoneBudget() = default;

QList<double> ZModflowZoneBudget::layerZones(int layer, int count) const
{
    QList<double> values;
    // Once setZoneArrays has been called, the stored rows are not consulted, even for a layer the
    // arrays lack: value() then gives an empty list, which the size check below turns into ones.
    if (m_useZoneArrays)
        values = m_zoneArrays.value(layer);
    else
        ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), kZoneRows, layer, -1, -1, values);
    // A list of the wrong size is replaced as a whole, not padded: with a count of 6, five stored
    // values give six ones.
    if (values.size() != count)
        ZModflowUtility::fillDoubleList(values, count, 1.0);
    return values;
}

int ZModflowZoneBudget::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return -1;
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        // GetModelSize hands out columns first, but the file starts with layers: 3 layers, 20 rows
        // and 30 columns give "3 20 30".
        out << QStringLiteral("%1 %2 %3\r\n").arg(nlay).arg(nrow).arg(ncol);
        const bool print = engineFiles().PrintInputValues();
        // Counts from 1 for the progress display and the array's label; layerZones counts from 0,
        // hence layer - 1 below.
        for (int layer = 1; layer <= nlay; ++layer) {
            setProgressStep(ProgressStep::BuildInputFile, ProgressStep::ZoneArrayOfLayer, layer, nlay);
            // A true result gives up the file before this layer is written; the lambda's false
            // tells buildInputFile so.
            if (StartWriteInputFile(log))
                return false;
            ZModflowUtility::writeIntegerArray(engineFiles(), out, ncol, nrow, layerZones(layer - 1, ncol * nrow), print,
                                               QStringLiteral(" -- 2. Zone Array of Layer %1").arg(layer), true);
        }
        int lines = 0;
        for (const CompositeZone& zone : qAsConst(compositeZones)) {
            // The limit counts lines written, not list entries: a composite zone without a number
            // above 0 yields an empty line and uses up none of the 100.
            if (lines == kMaxCompositeZones)
                break;
            const QString line = zone.zoneFileLine();
            if (line.isEmpty())
                continue;
            out << line << QLatin1String("\r\n");
            ++lines;
        }
        return true;
    });
}

bool ZModflowZoneBudget::SetBasicSettingsXML()
{
    const QByteArray bytes = composeDocument(true, [this](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Details"));
        zoneBudgetSettings().write(w, *this);
        w.writeEndElement();
        for (const CompositeZone& zone : qAsConst(compositeZones))
            zone.writeXML(w);
    });
    return ModelDataStore::writeByteArray(modelId(), QStringLiteral("ModelData"), key() + kZoneSettingsSuffix, -1, -1,
                                           -1, bytes);
}

bool ZModflowZoneBudget::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArray(modelId(), QStringLiteral("ModelData"), key() + kZoneSettingsSuffix, -1, -1, -1,
                                        bytes))
        return false;
    QString error;
    const bool read = parseDocument(bytes, [this](QXmlStreamReader& r) {
        if (r.name() == QLatin1String("Details")) {
            const QXmlStreamAttributes a = r.attributes();
            zoneBudgetSettings().read(a, *this);
            // A branch has to consume its element up to the end tag before it returns: here by
            // skipping, for a composite zone inside its readXML.
            r.skipCurrentElement();
            return;
        }
        if (r.name() == QLatin1String("CompositeZone")) {
            CompositeZone zone;
            zone.readXML(r, false);
            compositeZones.append(zone);
            return;
        }
        r.skipCurrentElement();
    }, &error);
    // Comes before the check of the read result, so the tree item takes the two flags even after a
    // failed parse.
    if (item()) {
        item()->setExpanded(m_bXItemExpanded);
        item()->setOn(m_bXItemOn);
    }
    if (!read) {
        UserInteraction::error(QStringLiteral("%1: %2").arg(QStringLiteral("ZModflowZoneBudget::readXML"), error));
        return false;
    }
    return true;
}

// Static, so the zones of a document can be listed without a zone budget object. Malformed XML
// gives the zones found before the error.
QList<CompositeZone> ZModflowZoneBudget::readCompositeZones(const QByteArray& document)
{
    QList<CompositeZone> zones;
    QXmlStreamReader reader(document);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("CompositeZone")) {
            CompositeZone zone;
            zone.readXML(reader, false);
            zones.append(zone);
        }
    }
    return zones;
}
