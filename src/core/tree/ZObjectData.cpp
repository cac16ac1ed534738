#include "tree/ZObjectData.h"

#include "storage/ZDatabase.h"
#include "tree/ZTransformationData.h"
#include "values/Base64ValueCodec.h"
#include "values/GuidKey.h"
#include "files/ProjectPaths.h"
#include "tree/ZItemLink.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr double kNotSet = -999999999;

ZObjectData::Environment& sharedEnvironment()
{
    static ZObjectData::Environment environment;
    return environment;
}

QString attributeText(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// The shared bool attributes of "CommonData", in writing order, all defaulting to true.
struct BoolField {
    const char* name;
    bool ZObjectData::*member;
};

const BoolField kExpandedFields[] = {
    {"SettingsExpanded", &ZObjectData::SettingsExpanded},
    {"PropertiesExpanded", &ZObjectData::PropertiesExpanded},
    {"Sync_Expanded", &ZObjectData::Sync_Expanded},
    {"Vector_Expanded", &ZObjectData::Vector_Expanded},
    {"Column_Expanded", &ZObjectData::Column_Expanded},
    {"Row_Expanded", &ZObjectData::Row_Expanded},
    {"General_Expanded", &ZObjectData::General_Expanded},
    {"DisplaySettings_Expanded", &ZObjectData::DisplaySettings_Expanded},
    {"Misc_Expanded", &ZObjectData::Misc_Expanded},
    {"Info_Expanded", &ZObjectData::Info_Expanded},
    {"Legend_Expanded", &ZObjectData::Legend_Expanded},
    {"Polygon_Expanded", &ZObjectData::Polygon_Expanded},
    {"Polyline_Expanded", &ZObjectData::Polyline_Expanded},
    {"Point_Expanded", &ZObjectData::Point_Expanded},
    {"ColorFill_Expanded", &ZObjectData::ColorFill_Expanded},
    {"ContourLine_Expanded", &ZObjectData::ContourLine_Expanded},
    {"ContourLabel_Expanded", &ZObjectData::ContourLabel_Expanded},
    {"ParticleTracking_Expanded", &ZObjectData::ParticleTracking_Expanded},
    {"ZetaMarker_Expanded", &ZObjectData::ZetaMarker_Expanded},
    {"GWL_Expanded", &ZObjectData::GWL_Expanded},
    {"Label_Expanded", &ZObjectData::Label_Expanded},
};

struct DoubleField {
    const char* name;
    double ZObjectData::*member;
};

const DoubleField kCornerFields[] = {
    {"m_x1", &ZObjectData::m_x1}, {"m_y1", &ZObjectData::m_y1}, {"m_z1", &ZObjectData::m_z1},
    {"m_v1", &ZObjectData::m_v1}, {"m_x2", &ZObjectData::m_x2}, {"m_y2", &ZObjectData::m_y2},
    {"m_z2", &ZObjectData::m_z2}, {"m_v2", &ZObjectData::m_v2}, {"m_x3", &ZObjectData::m_x3},
    {"m_y3", &ZObjectData::m_y3}, {"m_z3", &ZObjectData::m_z3}, {"m_v3", &ZObjectData::m_v3},
    {"m_x4", &ZObjectData::m_x4}, {"m_y4", &ZObjectData::m_y4}, {"m_z4", &ZObjectData::m_z4},
    {"m_v4", &ZObjectData::m_v4},
};

struct DateTimeField {
    const char* name;
    QDateTime ZObjectData::*member;
};

const DateTimeField kDateTimeFields[] = {
    {"m_currentDateTime", &ZObjectData::m_currentDateTime},
    {"m_startDateTime", &ZObjectData::m_startDateTime},
    {"m_endDateTime", &ZObjectData::m_endDateTime},
    {"m_MT3DOutputTime", &ZObjectData::m_MT3DOutputTime},
};

// Display flags after "LineWidth", in writing order, with their reading defaults.
struct FlagField {
    const char* name;
    bool ZObjectData::*member;
    bool defaultValue;
};

const FlagField kDisplayFlags[] = {
    {"m_bLODActor", &ZObjectData::m_bLODActor, false},
    {"m_bUseWireframe", &ZObjectData::m_bUseWireframe, false},
    {"m_bVisible", &ZObjectData::m_bVisible, true},
    {"m_bClipable", &ZObjectData::m_bClipable, true},
    {"m_bPickable", &ZObjectData::m_bPickable, false},
    {"m_bLabelVisible", &ZObjectData::m_bLabelVisible, true},
    {"m_bFirst", &ZObjectData::m_bFirst, true},
    {"m_bAnimated", &ZObjectData::m_bAnimated, false},
    {"m_bTemporalDataAvailable", &ZObjectData::m_bTemporalDataAvailable, false},
    {"Active", &ZObjectData::Active, true},
};

}  // namespace

ZObjectData::ZObjectData(ZItemLink* item)
    : m_pTransformation(new ZTransformationData), m_id(createGuidKey()), m_pItem(item)
{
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

void ZObjectData::setEnvironment(const Environment& environment)
{
    sharedEnvironment() = environment;
}

const ZObjectData::Environment& ZObjectData::environment()
{
    return sharedEnvironment();
}

QList<int> ZObjectData::getDataTypes()
{
    return {m_Type};
}

bool ZObjectData::modelToWorld(double& x, double& y)
{
    const Environment& env = environment();
    const int system = env.coordinateSystemId ? env.coordinateSystemId() : 0;
    if (system == 0)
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
    if (m_qsObjectType == QLatin1String("MDT_SandBox"))
        m_qsObjectType = QStringLiteral("MDT_SandBox1");
    writer.writeStartElement("Header");
    writer.writeAttribute("m_DataVersion", m_DataVersion);
    writer.writeAttribute("m_qsObjectType", toBase64Value(m_qsObjectType));
    writer.writeAttribute("m_qsDisplayName", toBase64Value(m_qsDisplayName));
    writer.writeAttribute("m_qsDescription", toBase64Value(m_qsDescription));
    writer.writeAttribute("m_qsLog", toBase64Value(m_qsLog));
    writer.writeAttribute("m_qsOutputFileName", toBase64Value(m_qsOutputFileName));
    writer.writeAttribute("m_id", toBase64Value(m_id));
    writer.writeAttribute("m_fOpacity", toBase64Value(m_fOpacity));
    writer.writeAttribute("m_Layer", toBase64Value(m_Layer));
    writer.writeAttribute("ShowPopupText", toBase64Value(ShowPopupText));
    writer.writeEndElement();
}

void ZObjectData::readHeaderXML(QXmlStreamReader& reader, bool readNext)
{
    if (readNext)
        reader.readNextStartElement();
    const QXmlStreamAttributes a = reader.attributes();
    m_DataVersion = attributeText(a, "m_DataVersion");
    m_qsObjectType = fromBase64Value(attributeText(a, "m_qsObjectType"), m_qsObjectType);
    m_qsDisplayName = fromBase64Value(attributeText(a, "m_qsDisplayName"), m_qsDisplayName);
    m_qsDescription = fromBase64Value(attributeText(a, "m_qsDescription"), m_qsDescription);
    m_qsLog = fromBase64Value(attributeText(a, "m_qsLog"), m_qsLog);
    // Both become parts of paths (the model folder, the files a build writes): a stored text that
    // is not one plain name leaves the object's own.
    m_qsOutputFileName = ProjectPaths::plainNameOr(
        fromBase64Value(attributeText(a, "m_qsOutputFileName"), m_qsOutputFileName), m_qsOutputFileName);
    m_id = ProjectPaths::plainNameOr(fromBase64Value(attributeText(a, "m_id"), m_id), m_id);
    m_fOpacity = fromBase64Value(attributeText(a, "m_fOpacity"), 100.0);
    m_Layer = fromBase64Value(attributeText(a, "m_Layer"), 1);
    ShowPopupText = fromBase64Value(attributeText(a, "ShowPopupText"), true);

    if (m_DataVersion.toDouble() <= 1.0)
        m_DataVersion = QStringLiteral("1.01");
    if (m_Layer < 1 || m_Layer > 1000)
        m_Layer = 1;
    if (m_qsObjectType == QLatin1String("MDT_SandBoxContour"))
        m_qsObjectType = QStringLiteral("MDT_SandBox1Contour");
    else if (m_qsObjectType == QLatin1String("MDT_SandBox"))
        m_qsObjectType = QStringLiteral("MDT_SandBox1");
    reader.skipCurrentElement();
}

void ZObjectData::writeCommonDataXML(QXmlStreamWriter& writer)
{
    writer.writeStartElement("CommonData");
    writer.writeAttribute("m_flowTerm", toBase64Value(m_flowTerm));
    for (const BoolField& field : kExpandedFields)
        writer.writeAttribute(field.name, toBase64Value(this->*field.member));
    writer.writeAttribute("UserNotes", toBase64Value(UserNotes));
    if (m_pItem) {
        writer.writeAttribute("XItemExpanded", toBase64Value(m_pItem->isExpanded()));
        writer.writeAttribute("XItemOn", toBase64Value(m_pItem->isOn()));
    }
    for (const DoubleField& field : kCornerFields)
        writer.writeAttribute(field.name, toBase64Value(this->*field.member));
    for (const DateTimeField& field : kDateTimeFields)
        writer.writeAttribute(field.name, toBase64Value(this->*field.member));
    writer.writeAttribute("LineWidth", toBase64Value(LineWidth));
    for (const FlagField& field : kDisplayFlags)
        writer.writeAttribute(field.name, toBase64Value(this->*field.member));
    writer.writeAttribute("InterpolationMethod", toBase64Value(InterpolationMethod));
    writer.writeAttribute("replaceValue", toBase64Value(replaceValue));
    writer.writeAttribute("logTransform", toBase64Value(logTransform));
    writer.writeAttribute("numberofNeighbors", toBase64Value(numberofNeighbors));
    writer.writeAttribute("radiusOfInfluence", toBase64Value(radiusOfInfluence));
    writer.writeAttribute("startColumn", toBase64Value(startColumn));
    writer.writeAttribute("startRow", toBase64Value(startRow));
    writer.writeAttribute("endColumn", toBase64Value(endColumn));
    writer.writeAttribute("endRow", toBase64Value(endRow));
    writer.writeEndElement();
}

void ZObjectData::readCommonDataXML(QXmlStreamReader& reader, bool readNext)
{
    if (readNext)
        reader.readNextStartElement();
    const QXmlStreamAttributes a = reader.attributes();
    m_flowTerm = fromBase64Value(attributeText(a, "m_flowTerm"), QString());
    for (const BoolField& field : kExpandedFields)
        this->*field.member = fromBase64Value(attributeText(a, field.name), true);
    UserNotes = fromBase64Value(attributeText(a, "UserNotes"), UserNotes);
    m_bXItemExpanded = fromBase64Value(attributeText(a, "XItemExpanded"), true);
    m_bXItemOn = fromBase64Value(attributeText(a, "XItemOn"), true);
    for (const DoubleField& field : kCornerFields)
        this->*field.member = fromBase64Value(attributeText(a, field.name), kNotSet);
    for (const DateTimeField& field : kDateTimeFields) {
        QDateTime value = fromBase64Value(attributeText(a, field.name), QDateTime::currentDateTime());
        value.setTimeSpec(Qt::LocalTime);
        this->*field.member = value;
    }
    LineWidth = fromBase64Value(attributeText(a, "LineWidth"), 1);
    for (const FlagField& field : kDisplayFlags)
        this->*field.member = fromBase64Value(attributeText(a, field.name), field.defaultValue);
    InterpolationMethod = fromBase64Value(attributeText(a, "InterpolationMethod"), 0);
    replaceValue = fromBase64Value(attributeText(a, "replaceValue"), 0.01);
    logTransform = fromBase64Value(attributeText(a, "logTransform"), false);
    numberofNeighbors = fromBase64Value(attributeText(a, "numberofNeighbors"), 30);
    radiusOfInfluence = fromBase64Value(attributeText(a, "radiusOfInfluence"), radiusOfInfluence);
    startColumn = fromBase64Value(attributeText(a, "startColumn"), 1);
    startRow = fromBase64Value(attributeText(a, "startRow"), 1);
    endColumn = fromBase64Value(attributeText(a, "endColumn"), 1);
    endRow = fromBase64Value(attributeText(a, "endRow"), 1);
    reader.skipCurrentElement();
}

bool ZObjectData::StartEdit()
{
    m_bChanged = false;
    if (environment().setSaveActionsDisabled)
        environment().setSaveActionsDisabled(true);
    return true;
}

bool ZObjectData::FinishEdit(bool)
{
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
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    writer.writeStartElement("ObjectData");
    writeHeaderXML(writer);
    if (withCommonData)
        ZObjectData::writeCommonDataXML(writer);
    if (ownElements)
        ownElements(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return document;
}

bool ZObjectData::parseDocument(const QByteArray& document,
                                const std::function<void(QXmlStreamReader&)>& ownElement, QString* error)
{
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("ObjectData")) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("no ObjectData element");
        return false;
    }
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
    return !reader.hasError();
}

bool ZObjectData::storeDocument(const QByteArray& document)
{
    const Environment& env = environment();
    if (!env.projectPath || env.projectPath().isEmpty())
        return false;
    ZDatabase database(env.projectPath());
    return database.replaceObjectData(m_qsStorageKey, m_qsObjectType, document, "tempObjects");
}

bool ZObjectData::loadDocument(QByteArray& document) const
{
    const Environment& env = environment();
    if (!env.projectPath || env.projectPath().isEmpty())
        return false;
    ZDatabase database(env.projectPath());
    return database.readObjectData(document, m_qsStorageKey, "Objects");
}
