/*
 * Gives tree objects their common state, its storage as an "ObjectData" XML document, and default
 * answers for what a plain object does not offer. Two setting tables drive both directions: the
 * writers and readers of "Header" and "CommonData" go through the same entries. composeDocument()
 * puts a subclass's elements after these and storeDocument() passes the bytes to the project
 * database; loadDocument() and parseDocument() go the other way. The project path, coordinate
 * system and save switch come from one Environment shared by the objects, and without its project
 * path nothing is stored or loaded.
 */
#include "core/tree/ZObjectData.h"

#include "core/storage/ZDatabase.h"
#include "core/tree/ZTransformationData.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/GuidKey.h"
#include "core/files/ProjectPaths.h"
#include "core/tree/ItemStateSettings.h"
#include "core/tree/ZItemLink.h"
#include "core/values/Utf8XmlDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Read for an m_x1 to m_v4 value that the document lacks, since 0 could pass for a stored number.
constexpr double kNotSet = -999999999;

// A function-local static is built on first use, so it does not depend on the order in which other
// files' globals are initialised.
ZObjectData::Environment& sharedEnvironment()
{
    static ZObjectData::Environment environment;
    return environment;
}

// toBase64Value() takes several types; this gives the table rows that have their own reader a
// writer with a single signature.
QString objectText(const QString& text)
{
    return toBase64Value(text);
}

// Both become parts of paths (the model folder, the files a build writes): a stored text that is
// not one plain name leaves the object's own.
void readPlainObjectName(const QXmlStreamAttributes& attributes, const char* key, QString& name)
{
    // The current name serves as fallback twice, once for the decoding and once for the plain-name
    // check.
    name = ProjectPaths::plainNameOr(fromBase64Value(attributes.value(QLatin1String(key)).toString(), name), name);
}

// A date and time in local time; an absent one reads as the time of reading.
SettingTable<ZObjectData>::Setting objectLocalTime(const char* key, QDateTime ZObjectData::*member)
{
    return SettingTable<ZObjectData>::Setting::encoded(
        key, [member](const ZObjectData& object) { return toBase64Value(object.*member); },
        [member](const QXmlStreamAttributes& attributes, const char* name, ZObjectData& object) {
            QDateTime value = fromBase64Value(attributes.value(QLatin1String(name)).toString(), QDateTime::currentDateTime());
            // Changes only the time specification, not the clock reading: a value decoded as 10:00
            // UTC becomes 10:00 local time and is not shifted.
            value.setTimeSpec(Qt::LocalTime);
            object.*member = value;
        });
}

// "Header", in written order.
const SettingTable<ZObjectData>& objectHeaderSettings()
{
    using O = ZObjectData;
    using Setting = SettingTable<O>::Setting;
    // Built once and shared, because the entries hold member pointers and not values of one
    // object. A row's place here is its place in the written element.
    static const SettingTable<O> table{
        Setting::text("m_DataVersion", &O::m_DataVersion),
        {"m_qsObjectType", &O::m_qsObjectType},
        {"m_qsDisplayName", &O::m_qsDisplayName},
        {"m_qsDescription", &O::m_qsDescription},
        {"m_qsLog", &O::m_qsLog},
        {"m_qsOutputFileName", &O::m_qsOutputFileName, objectText, readPlainObjectName},
        {"m_id", &O::m_id, objectText, readPlainObjectName},
        {"m_fOpacity", &O::m_fOpacity, 100.0},
        {"m_Layer", &O::m_Layer, 1},
        {"ShowPopupText", &O::ShowPopupText, true},
    };
    return table;
}

// The shared "CommonData", in written order; absent settings read as these fallbacks.
const SettingTable<ZObjectData>& objectCommonSettings()
{
    using O = ZObjectData;
    // The key strings are part of the stored format: after renaming one, existing documents would
    // read as its fallback, "numberofNeighbors" as 30 for instance.
    static const SettingTable<O> table{
        {"m_flowTerm", &O::m_flowTerm, QString()},
        {"SettingsExpanded", &O::SettingsExpanded, true},
        {"PropertiesExpanded", &O::PropertiesExpanded, true},
        {"Sync_Expanded", &O::Sync_Expanded, true},
        {"Vector_Expanded", &O::Vector_Expanded, true},
        {"Column_Expanded", &O::Column_Expanded, true},
        {"Row_Expanded", &O::Row_Expanded, true},
        {"General_Expanded", &O::General_Expanded, true},
        {"DisplaySettings_Expanded", &O::DisplaySettings_Expanded, true},
        {"Misc_Expanded", &O::Misc_Expanded, true},
        {"Info_Expanded", &O::Info_Expanded, true},
        {"Legend_Expanded", &O::Legend_Expanded, true},
        {"Polygon_Expanded", &O::Polygon_Expanded, true},
        {"Polyline_Expanded", &O::Polyline_Expanded, true},
        {"Point_Expanded", &O::Point_Expanded, true},
        {"ColorFill_Expanded", &O::ColorFill_Expanded, true},
        {"ContourLine_Expanded", &O::ContourLine_Expanded, true},
        {"ContourLabel_Expanded", &O::ContourLabel_Expanded, true},
        {"ParticleTracking_Expanded", &O::ParticleTracking_Expanded, true},
        {"ZetaMarker_Expanded", &O::ZetaMarker_Expanded, true},
        {"GWL_Expanded", &O::GWL_Expanded, true},
        {"Label_Expanded", &O::Label_Expanded, true},
        {"UserNotes", &O::UserNotes},
        ItemStateSettings::expanded<O>(),
        ItemStateSettings::on<O>(),
        {"m_x1", &O::m_x1, kNotSet},
        {"m_y1", &O::m_y1, kNotSet},
        {"m_z1", &O::m_z1, kNotSet},
        {"m_v1", &O::m_v1, kNotSet},
        {"m_x2", &O::m_x2, kNotSet},
        {"m_y2", &O::m_y2, kNotSet},
        {"m_z2", &O::m_z2, kNotSet},
        {"m_v2", &O::m_v2, kNotSet},
        {"m_x3", &O::m_x3, kNotSet},
        {"m_y3", &O::m_y3, kNotSet},
        {"m_z3", &O::m_z3, kNotSet},
        {"m_v3", &O::m_v3, kNotSet},
        {"m_x4", &O::m_x4, kNotSet},
        {"m_y4", &O::m_y4, kNotSet},
        {"m_z4", &O::m_z4, kNotSet},
        {"m_v4", &O::m_v4, kNotSet},
        objectLocalTime("m_currentDateTime", &O::m_currentDateTime),
        objectLocalTime("m_startDateTime", &O::m_startDateTime),
        objectLocalTime("m_endDateTime", &O::m_endDateTime),
        objectLocalTime("m_MT3DOutputTime", &O::m_MT3DOutputTime),
        {"LineWidth", &O::LineWidth, 1},
        {"m_bLODActor", &O::m_bLODActor, false},
        {"m_bUseWireframe", &O::m_bUseWireframe, false},
        {"m_bVisible", &O::m_bVisible, true},
        {"m_bClipable", &O::m_bClipable, true},
        {"m_bPickable", &O::m_bPickable, false},
        {"m_bLabelVisible", &O::m_bLabelVisible, true},
        {"m_bFirst", &O::m_bFirst, true},
        {"m_bAnimated", &O::m_bAnimated, false},
        {"m_bTemporalDataAvailable", &O::m_bTemporalDataAvailable, false},
        {"Active", &O::Active, true},
        {"InterpolationMethod", &O::InterpolationMethod, 0},
        {"replaceValue", &O::replaceValue, 0.01},
        {"logTransform", &O::logTransform, false},
        {"numberofNeighbors", &O::numberofNeighbors, 30},
        {"radiusOfInfluence", &O::radiusOfInfluence},
        {"startColumn", &O::startColumn, 1},
        {"startRow", &O::startRow, 1},
        {"endColumn", &O::endColumn, 1},
        {"endRow", &O::endRow, 1},
    };
    return table;
}

}  // namespace

// The transformation belongs to the object and is freed in the destructor. The item does not, and
// may be null. The new key in m_id lasts until a stored header brings another.
ZObjectData::ZObjectData(ZItemLink* item)
    : m_pTransformation(new ZTransformationData), m_id(createGuidKey()), m_pItem(item)
{
    // One clock reading for the four fields, so a new object's start and end times are equal and
    // not some milliseconds apart.
    const QDateTime now = QDateTime::currentDateTime();
    m_currentDateTime = now;
    m_MT3DOutputTime = now;
    m_startDateTime = now;
    m_endDateTime = now;
}

ZObjectData::~ZObjectData()
{
    delete m_pTransformation;
}

// Existing objects see the change too, because they ask environment() at each use and keep no
// copy.
void ZObjectData::setEnvironment(const Environment& environment)
{
    sharedEnvironment() = environment;
}

const ZObjectData::Environment& ZObjectData::environment()
{
    return sharedEnvironment();
}

qint64 ZObjectData::keptPicturePixels() const
{
    const QImage& logo = m_LogoData.image;
    // Widened before multiplying: 50000 by 50000 pixels is 2,500,000,000, more than a 32-bit int
    // holds.
    return logo.isNull() ? 0 : qint64(logo.width()) * qint64(logo.height());
}

QList<int> ZObjectData::getDataTypes()
{
    return {m_Type};
}

bool ZObjectData::inGeographicProject()
{
    // The function is tested before it is called because an environment may leave it unset. Id 0
    // stands for the geographic system.
    const Environment& env = environment();
    // Without a project's session, as a model without one: Cartesian.
    return env.coordinateSystemId && env.coordinateSystemId() == 0;
}

// Converts in place. False means that x and y were left as they were, because a geographic project
// applies no model transformation.
bool ZObjectData::modelToWorld(double& x, double& y)
{
    if (inGeographicProject())
        return false;
    m_pTransformation->apply(x, y);
    return true;
}

QString ZObjectData::getClassName() const
{
    return QStringLiteral("ZObjectData");
}

bool ZObjectData::loadData()
{
    return false;
}

void* ZObjectData::getVisual()
{
    return nullptr;
}

ZObjectData::KeyLabelList ZObjectData::getVariables(int, int, int)
{
    return {};
}

// The third argument is dropped and getVariables() gets 0. getGroups() comes through here, and the
// import and export variables also end in getVariables(), so a plain object answers with empty
// lists throughout.
ZObjectData::KeyLabelList ZObjectData::getGroupsAndVariables(int a, int b, int)
{
    return getVariables(a, b, 0);
}

ZObjectData::KeyLabelList ZObjectData::getGroups(int a, int b)
{
    return getGroupsAndVariables(a, b, 0);
}

ZObjectData::FilterFormatList ZObjectData::getImportFormats()
{
    return {};
}

ZObjectData::KeyLabelList ZObjectData::getImportVariables()
{
    return getVariables(0, 0, 0);
}

ZObjectData::KeyLabelList ZObjectData::getExportVariables()
{
    return getImportVariables();
}

ZObjectData::FilterFormatList ZObjectData::getExportFormats()
{
    return {};
}

bool ZObjectData::exportToFile(const QString&, int, int, const QList<double>&)
{
    return false;
}

// False says that nothing was stored. A subclass with a document, such as ZImageData, overrides
// this and readXML().
bool ZObjectData::writeXML()
{
    return false;
}

bool ZObjectData::readXML()
{
    return false;
}

bool ZObjectData::SaveToDB()
{
    return false;
}

int ZObjectData::CountTreeItems()
{
    return 1;
}

// Sorts by layer above 1000: layer 3 gives 1003. As readHeaderXML() keeps layers within 1 to 1000,
// a loaded object lies between 1001 and 2000.
double ZObjectData::getDisplayOrder()
{
    return m_Layer + 1000;
}

int ZObjectData::getType()
{
    return m_Type;
}

void ZObjectData::writeHeaderXML(QXmlStreamWriter& writer)
{
    // The new type stays on the object and is not just written, so a storeDocument() that follows
    // passes the same type to the database as the header shows.
    if (m_qsObjectType == QLatin1String("MDT_SandBox"))
        m_qsObjectType = QStringLiteral("MDT_SandBox1");
    writer.writeStartElement("Header");
    objectHeaderSettings().write(writer, *this);
    writer.writeEndElement();
}

void ZObjectData::readHeaderXML(QXmlStreamReader& reader, bool readNext)
{
    // Has to run before the corrections below, which work on the values just read. Callers pass
    // readNext as false when the reader already stands on the element's start.
    objectHeaderSettings().read(RecordXml::startReading(reader, readNext), *this);

    // A version that is empty or not a number converts to 0 and is raised as well: "" and "1.0"
    // become "1.01", "1.02" stays.
    if (m_DataVersion.toDouble() <= 1.0)
        m_DataVersion = QStringLiteral("1.01");
    // An out-of-range layer goes to 1, not to the nearest bound: 0 and 1001 both become 1.
    if (m_Layer < 1 || m_Layer > 1000)
        m_Layer = 1;
    if (m_qsObjectType == QLatin1String("MDT_SandBoxContour"))
        m_qsObjectType = QStringLiteral("MDT_SandBox1Contour");
    else if (m_qsObjectType == QLatin1String("MDT_SandBox"))
        m_qsObjectType = QStringLiteral("MDT_SandBox1");
    // Moves to the element's end. Otherwise the caller's next readNextStartElement() would meet
    // this end tag, return false and stop before the remaining elements.
    reader.skipCurrentElement();
}

void ZObjectData::writeCommonDataXML(QXmlStreamWriter& writer)
{
    writer.writeStartElement("CommonData");
    objectCommonSettings().write(writer, *this);
    writer.writeEndElement();
}

void ZObjectData::readCommonDataXML(QXmlStreamReader& reader, bool readNext)
{
    objectCommonSettings().read(RecordXml::startReading(reader, readNext), *this);
    reader.skipCurrentElement();
}

// Pairs with FinishEdit(): until that is called, the save actions stay disabled. The switch is not
// counted, so after nested edits the first FinishEdit() enables them again.
bool ZObjectData::StartEdit()
{
    m_bChanged = false;
    if (environment().setSaveActionsDisabled)
        environment().setSaveActionsDisabled(true);
    return true;
}

bool ZObjectData::FinishEdit(EditEnd)
{
    // The entry is refreshed while saving is still disabled, and the way the edit ended makes no
    // difference here.
    if (m_pItem)
        m_pItem->updateObject(false);
    if (environment().setSaveActionsDisabled)
        environment().setSaveActionsDisabled(false);
    m_bChanged = false;
    return true;
}

QByteArray ZObjectData::composeDocument(bool withCommonData,
                                        const std::function<void(QXmlStreamWriter&)>& ownElements)
{
    Utf8XmlDocument document;
    QXmlStreamWriter& writer = document.writer();
    writer.writeStartElement("ObjectData");
    writeHeaderXML(writer);
    // The qualified call writes this class's common data even where a subclass has its own
    // version; such a subclass adds its part through ownElements.
    if (withCommonData)
        ZObjectData::writeCommonDataXML(writer);
    if (ownElements)
        ownElements(writer);
    writer.writeEndElement();
    return document.bytes();
}

bool ZObjectData::parseDocument(const QByteArray& document,
                                const std::function<void(QXmlStreamReader&)>& ownElement, QString* error)
{
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("ObjectData")) {
        // Tells a document that cannot be parsed from a well-formed one with another root, for
        // which the reader has no error text.
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("no ObjectData element");
        return false;
    }
    // ownElement returns nothing, so it must consume each element it is given, unknown ones
    // included; without a callback they are skipped here.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Header"))
            readHeaderXML(reader, false);
        else if (reader.name() == QLatin1String("CommonData"))
            ZObjectData::readCommonDataXML(reader, false);
        else if (ownElement)
            ownElement(reader);
        else
            reader.skipCurrentElement();
    }
    if (error && reader.hasError())
        *error = reader.errorString();
    // The loop ends the same way at the closing tag and at a parser error, so only this test tells
    // them apart. Values read before an error stay in the object.
    return !reader.hasError();
}

bool ZObjectData::storeDocument(const QByteArray& document)
{
    const Environment& env = environment();
    // Without an open project there is no database to open, and false is returned before one is
    // constructed.
    if (!env.projectPath || env.projectPath().isEmpty())
        return false;
    ZDatabase database(env.projectPath());
    // The row is identified by storage key and object type and goes to "tempObjects", whereas
    // loadDocument() reads from "Objects" by the key alone.
    return database.replaceObjectData(m_qsStorageKey, m_qsObjectType, document, "tempObjects");
}

bool ZObjectData::loadDocument(QByteArray& document) const
{
    const Environment& env = environment();
    // The caller's document is left untouched in this case, so the result has to be checked before
    // its content is used.
    if (!env.projectPath || env.projectPath().isEmpty())
        return false;
    ZDatabase database(env.projectPath());
    return database.readObjectData(document, m_qsStorageKey, "Objects");
}
