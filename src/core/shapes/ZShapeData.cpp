/*
 * Loads a shapefile with its attribute table, keeps it as a map layer, and stores or restores it
 * as XML with the features embedded as base64. Two record sets are held: m_sourceShapes, which is
 * what gets embedded, and m_shapes, a copy that updateBounds may transform. Loading reads the main
 * file first, because the attribute table is sized by its record count; projection happens on the
 * source records before they are copied. Attribute texts lie in one flat list, record by record.
 * Damaged embedded data is signalled by exceptions that readDocument turns into a cleared layer
 * and a message.
 */
#include "core/shapes/ZShapeData.h"

#include "core/app/AppGlobals.h"
#include "core/tree/ZTransformationData.h"
#include "core/values/SettingTable.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/XDataStream.h"
#include "core/shapes/OgrErrorScope.h"
#include "core/shapes/ProjectionFile.h"
#include "core/shapes/ShapeMainFile.h"
#include "core/shapes/ShapefileCompanions.h"
#include "core/shapes/ZSymbolData.h"
#include "core/tree/TreeObjectDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cpl_conv.h>
#include <cpl_string.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

const int ZShapeData::m_symbolSizes[10] = {2, 4, 8, 16, 32, 48, 64, 80, 96, 128};

namespace {

// An inverted start box, so that the first point inside these limits replaces both corners.
constexpr double kEmptyLow = 1e30;
constexpr double kEmptyHigh = -1e30;

// Numeric fields read as their number rounded to 12 decimals and written with 12 significant
// digits (as "%1" in format 'G' would, without the cost of the locale machinery on a million
// values); a blank value reads as 0.
QString numericText(double value)
{
    // Rounds half up: 2.5e-12 scales to 2.5 and becomes 3e-12, while 1e-13 becomes 0. Above about
    // 1.8e296 the scaling overflows to infinity, and the value then goes on unrounded.
    const double scaled = value * 1e12;
    if (std::isfinite(scaled))
        value = std::floor(scaled + 0.5) / 1e12;
    if (!std::isfinite(value))
        return QStringLiteral("%1").arg(value, 0, 'G', 12);
    // The longest result, such as -1.23456789012E-300, has 19 characters, so the buffer holds any
    // finite value.
    char formatted[32];
    const int length = CPLsnprintf(formatted, sizeof formatted, "%.12G", value);
    return QString::fromLatin1(formatted, length);
}

// With storesPointGeometry this decides the layout of an embedded record for both writing and
// reading. Multipoint and multipatch types are in neither group, so just their record header is
// embedded.
bool storesPolyGeometry(int type)
{
    return type == kShapePolyLine || type == kShapePolygon || type == kShapePolyLineZ || type == kShapePolygonZ
           || type == kShapePolyLineM || type == kShapePolygonM;
}

bool storesPointGeometry(int type)
{
    return type == kShapePoint || type == kShapePointZ || type == kShapePointM;
}

[[noreturn]] void damaged()
{
    throw std::runtime_error("damaged feature data");
}

void check(const XDataStream& stream)
{
    // A stream error stays set until it is reset, so one check covers all the reads before it.
    if (stream.status() != QDataStream::Ok)
        damaged();
}

// Refuses a count that is negative or announces more bytes than remain.
void checkCount(XDataStream& stream, qint64 count, qint64 bytesEach)
{
    // The status comes first because a count from a failed read means nothing. The counts come
    // from 32-bit fields, so the product cannot overflow 64 bits.
    check(stream);
    if (count < 0 || count * bytesEach > stream.device()->bytesAvailable())
        damaged();
}

// The order of fields has to match readPolyRecord exactly, as nothing in the data marks them.
// Missing geometry is written as an empty shape with 0 parts and 0 points, so the reader still
// finds a complete record.
void writePoly(XDataStream& out, const ShapePoly* g, int type)
{
    static const ShapePoly kEmpty{};
    if (!g)
        g = &kEmpty;
    const bool zForm = shapeTypeHasZ(type);
    // Z types carry measures optionally, as the M types do, so both write a flag that tells the
    // reader whether measures follow.
    const bool mForm = zForm || type == kShapePolyLineM || type == kShapePolygonM;
    const bool hasM = g->mValues != nullptr;
    out << g->Xmin << g->Ymin << g->Xmax << g->Ymax << qint32(g->numParts) << qint32(g->numPoints);
    if (mForm)
        out << qint32(hasM ? 1 : 0);
    for (int i = 0; i < g->numParts; ++i)
        out << qint32(g->parts[i]);
    for (int i = 0; i < g->numPoints; ++i)
        out << g->points[i].x << g->points[i].y;
    if (zForm) {
        out << g->Zmin << g->Zmax;
        // The reader expects one z per point for a Z type, so absent values are written as 0
        // instead of being left out.
        for (int i = 0; i < g->numPoints; ++i)
            out << (g->zValues ? g->zValues[i] : 0.0);
    }
    if (mForm && hasM) {
        out << g->Mmin << g->Mmax;
        for (int i = 0; i < g->numPoints; ++i)
            out << g->mValues[i];
    }
}

// The rest of a poly record after its record header; the counts are checked against the bytes
// that remain before anything is allocated.
ShapeRecord* readPolyRecord(XDataStream& in, int type)
{
    const bool zForm = shapeTypeHasZ(type);
    const bool mForm = zForm || type == kShapePolyLineM || type == kShapePolygonM;
    double box[4] = {};
    qint32 parts = 0, points = 0, hasM = 0;
    in >> box[0] >> box[1] >> box[2] >> box[3] >> parts >> points;
    if (mForm)
        in >> hasM;
    checkCount(in, parts, 4);
    // A point takes 16 bytes for x and y, plus 8 for z and 8 for a measure: 1000 points of a Z
    // type with measures need 32000 bytes. A flag other than 1 counts as no measures.
    checkCount(in, points, 16 + (zForm ? 8 : 0) + (hasM == 1 ? 8 : 0));
    ShapeRecord* record = newShapeRecord(type, parts, points, zForm, mForm && hasM == 1);
    auto* g = static_cast<ShapePoly*>(record->geometry);
    g->Xmin = box[0];
    g->Ymin = box[1];
    g->Xmax = box[2];
    g->Ymax = box[3];
    for (int i = 0; i < parts; ++i) {
        qint32 start;
        in >> start;
        // A part start outside the point range is replaced by 0, so that later indexing by part
        // stays inside the array.
        g->parts[i] = (start >= 0 && start < points) ? start : 0;
    }
    for (int i = 0; i < points; ++i)
        in >> g->points[i].x >> g->points[i].y;
    if (zForm) {
        in >> g->Zmin >> g->Zmax;
        for (int i = 0; i < points; ++i)
            in >> g->zValues[i];
    }
    if (g->mValues) {
        in >> g->Mmin >> g->Mmax;
        for (int i = 0; i < points; ++i)
            in >> g->mValues[i];
    }
    // The record is held by a bare pointer, so it is freed before the exception leaves; the values
    // read into it so far are dropped.
    if (in.status() != QDataStream::Ok) {
        freeShapeRecord(record);
        damaged();
    }
    return record;
}

// The layer's "Details", in written order; absent ones read as these fallbacks.
const SettingTable<ZShapeData>& shapeDetailSettings()
{
    using S = ZShapeData;
    static const SettingTable<S> table{
        {"ColorFill", &S::ColorFill, QColor(255, 255, 0)},
        {"ColorOutline", &S::ColorOutline, QColor(Qt::black)},
        {"shapeType", &S::shapeType, -1},
        {"m_LineWidth", &S::m_LineWidth, 1},
        {"m_symbolNumber", &S::m_symbolNumber, 0},
        {"m_symbolSize", &S::m_symbolSize, 0},
        {"m_identifyField", &S::m_identifyField, 1},
        {"FeatureData_Expanded", &S::FeatureData_Expanded, true},
        {"PointFeature_Expanded", &S::PointFeature_Expanded, true},
        {"PolylineFeature_Expanded", &S::PolylineFeature_Expanded, true},
        {"PolygonFeature_Expanded", &S::PolygonFeature_Expanded, true},
        {"Label_Expanded", &S::Label_Expanded, true},
        {"ShowLabel", &S::ShowLabel, 1},
        {"LabelField", &S::LabelField, 0},
        {"labelFontSize", &S::labelFontSize, 10},
        {"polylineLabelDistance", &S::polylineLabelDistance, 1},
        {"labelColor", &S::labelColor, QColor(Qt::black)},
        {"labelingStyle", &S::labelingStyle, 0},
        {"m_fillPolygon", &S::m_fillPolygon, false},
        {"ApproximationTolerance", &S::ApproximationTolerance, 1},
    };
    return table;
}

// "Features": the counts of the embedded shapes and attribute fields.
const SettingTable<ZShapeData>& shapeFeatureSettings()
{
    static const SettingTable<ZShapeData> table{
        {"numberofShapes", &ZShapeData::numberofShapes, 0u},
        {"NumberOfFields", &ZShapeData::NumberOfFields, 0},
    };
    return table;
}

}  // namespace

ZShapeData::ZShapeData(ZItemLink* item) : ZObjectData(item), m_symbolData(new ZSymbolData)
{
    m_qsObjectType = QStringLiteral("Shapefile");
    m_qsDisplayName = QStringLiteral("Shapefile");
    m_qsDescription = QStringLiteral("Shapefile");
    m_bPickable = true;
}

ZShapeData::~ZShapeData()
{
    // The lists hold bare pointers that this object owns, so they are emptied through the
    // functions that free each record.
    clearShapes();
    clearSourceShapes();
    releaseProjection();
    delete m_symbolData;
}

// Takes the path without extension and sets the default names; loadShapefile then replaces them
// with the names actually found.
void ZShapeData::setFileNames(const QString& base)
{
    m_shpFileName = base + ".shp";
    m_dbfFileName = base + ".dbf";
    m_prjFileName = base + ".prj";
}

// An empty path or a wrong extension returns before anything changes, so the previous layer
// survives. Each later failure clears the layer, so geometry never stays without its attributes.
bool ZShapeData::loadShapefile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.suffix().toLower() != QLatin1String("shp")) {
        UserInteraction::error(QStringLiteral("File extension of a shapefile must be .shp"));
        return false;
    }
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    setFileNames(QDir::toNativeSeparators(info.absolutePath() + '/' + info.completeBaseName()));
    // Puts back the given spelling of the extension, such as ROADS.SHP, which setFileNames
    // replaced with lower case.
    m_shpFileName = QDir::toNativeSeparators(info.absoluteFilePath());
    const std::string mainPath = QFile::encodeName(m_shpFileName).toStdString();
    const std::string table = findShapefileCompanion(mainPath, "dbf");
    if (table.empty()) {
        clearLayer();
        UserInteraction::error(QStringLiteral("Could not find the required file '%1.dbf' in '%2'")
                                   .arg(info.completeBaseName(), folder));
        return false;
    }
    m_dbfFileName = QFile::decodeName(table.c_str());
    const std::string projection = findShapefileCompanion(mainPath, "prj");
    // A missing projection file is no error: the default name stays, and readProjection finds that
    // it does not exist.
    if (!projection.empty())
        m_prjFileName = QFile::decodeName(projection.c_str());

    QString reason;
    if (!readWithinMemory([this, &reason] { return readMainFile(&reason); }, reason)) {
        clearLayer();
        UserInteraction::error(QStringLiteral("The shapefile '%1' cannot be read:\n%2").arg(m_shpFileName, reason));
        return false;
    }
    // Has to follow readMainFile, since the number of records to read comes from numberofShapes.
    if (!readWithinMemory([this, &reason] { return readAttributeTable(&reason); }, reason)) {
        clearLayer();
        UserInteraction::error(
            QStringLiteral("The attribute table '%1' cannot be read:\n%2").arg(m_dbfFileName, reason));
        return false;
    }
    return true;
}

// Turns running out of memory into a normal failure with a reason. Other exceptions pass through
// to the caller.
bool ZShapeData::readWithinMemory(const std::function<bool()>& read, QString& reason)
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        clearLayer();  // what was read so far goes, so that the message can be shown
        reason = QStringLiteral("it needs more memory than this computer can give.");
        return false;
    }
}

void ZShapeData::releaseProjection()
{
    // The transformation goes before the reference system it was made from. Both pointers are
    // reset, so a second call does nothing.
    OGRCoordinateTransformation::DestroyCT(m_transformation);
    m_transformation = nullptr;
    if (m_spatialReference)
        m_spatialReference->Release();
    m_spatialReference = nullptr;
}

void ZShapeData::readProjection()
{
    releaseProjection();
    // With any of these conditions unmet there is no transformation, and the coordinates are kept
    // as the file has them.
    if (!m_projectOnLoad || !mapSpatialReferenceValid || !inGeographicProject() || !QFileInfo::exists(m_prjFileName))
        return;
    m_spatialReference = new OGRSpatialReference;
    if (!ProjectionFile::read(m_prjFileName, *m_spatialReference)) {
        releaseProjection();
        return;
    }
    OgrErrorScope quiet;
    // The result is null when no transformation between the two systems can be made; the layer
    // then loads unprojected, because the users of the pointer test it.
    m_transformation = OGRCreateCoordinateTransformation(m_spatialReference, &mapSpatialReference());
}

// Drops the old records before reading, so a failure leaves an empty layer rather than the
// previous one.
bool ZShapeData::readMainFile(QString* error)
{
    WaitScope wait;
    readProjection();
    clearShapes();
    clearSourceShapes();
    numberofShapes = 0;
    ShapeFileHeader* header = nullptr;
    ShapeRecord* first = nullptr;
    std::string reason;
    if (!readShapeMainFile(QFile::encodeName(m_shpFileName).constData(), &header, &first, &reason)) {
        if (error)
            *error = QString::fromStdString(reason);
        return false;
    }
    shapeType = header->shapeType;
    std::free(header);
    // The list takes over the records; they also stay linked through next, in file order.
    for (ShapeRecord* record = first; record; record = record->next)
        m_sourceShapes << record;
    numberofShapes = unsigned(m_sourceShapes.size());
    // Projection changes the source records in place, so it runs before prepareData and the copies
    // get map coordinates as well.
    projectSourceShapes();
    prepareData();
    return true;
}

QString ZShapeData::attributeText(const DbaseTable& table, int field) const
{
    if (table.fields[field].type != 'N')
        return QString::fromUtf8(dbaseFieldText(&table, field)).trimmed();
    // A numeric field that cannot be read as a number gives the text 0, not an empty text.
    double value = 0;
    return numericText(dbaseFieldNumber(&table, field, value) ? value : 0.0);
}

bool ZShapeData::readAttributeTable(QString* error)
{
    m_attributeValues.clear();
    m_fieldDescriptors.clear();
    NumberOfFields = 0;
    std::string reason;
    // The pointer closes the table on every return below, including the error returns.
    const std::unique_ptr<DbaseTable, void (*)(DbaseTable*)> table(
        openDbaseTable(QFile::encodeName(m_dbfFileName).constData(), &reason), closeDbaseTable);
    if (!table) {
        if (error)
            *error = QString::fromStdString(reason);
        return false;
    }
    // Multiplied in 64 bits because 3,000,000 records of 1000 fields already exceed a 32-bit int.
    // The limit is tested before memory is reserved.
    const qint64 values = qint64(numberofShapes) * qint64(table->fieldCount);
    if (values > kMostAttributeValues) {
        if (error)
            *error = QStringLiteral("its %1 fields for the %2 records make %3 values, more than the %4 a layer may hold.")
                         .arg(table->fieldCount).arg(numberofShapes).arg(values).arg(kMostAttributeValues);
        return false;
    }
    NumberOfFields = int(table->fieldCount);
    for (int f = 0; f < NumberOfFields; ++f)
        m_fieldDescriptors << table->fields[f];
    m_attributeValues.reserve(int(values));
    OgrErrorScope quiet;
    for (int record = 1; record <= int(numberofShapes); ++record) {
        // Records are numbered from 1 here, while GetAttributeText counts them from 0. A failed
        // read is an error only when the table also reports a text for it.
        const bool read = readDbaseRecord(table.get(), record) == 0;
        if (!read && *dbaseTableError(table.get())) {
            if (error)
                *error = QString::fromUtf8(dbaseTableError(table.get()));
            return false;
        }
        // Records beyond the table's end have empty values.
        for (int f = 0; f < NumberOfFields; ++f)
            m_attributeValues << (read ? attributeText(*table, f) : QString());
    }
    return true;
}

// Returns true with the point unchanged when no projection applies; otherwise the result tells
// whether the point could be transformed.
bool ZShapeData::transformPoint(double& x, double& y)
{
    if (!inGeographicProject())
        return true;
    if (m_transformation && m_projectOnLoad)
        return m_transformation->Transform(1, &x, &y);
    return true;
}

void ZShapeData::resetBox()
{
    m_x1 = m_y1 = kEmptyLow;
    m_x2 = m_y2 = kEmptyHigh;
}

void ZShapeData::extendBox(double x, double y)
{
    m_x1 = std::min(m_x1, x);
    m_y1 = std::min(m_y1, y);
    m_x2 = std::max(m_x2, x);
    m_y2 = std::max(m_y2, y);
}

void ZShapeData::finishBox()
{
    m_extentArea = std::fabs(m_y2 - m_y1) * std::fabs(m_x2 - m_x1);
}

// Overwrites the coordinates, so a second run on the same records would project them twice. The
// layer's box is built from the points alone, and a point that fails to transform is left out of
// it.
void ZShapeData::projectSourceShapes()
{
    resetBox();
    const bool projecting = inGeographicProject() && m_transformation && m_projectOnLoad;
    // Without a projection this succeeds and changes nothing, so the loop below also serves to
    // compute the plain extent.
    auto carry = [&](double& x, double& y) { return !projecting || m_transformation->Transform(1, &x, &y); };
    for (ShapeRecord* record : qAsConst(m_sourceShapes)) {
        if (!record->geometry)
            continue;
        if (shapeFamily(record->shapeType) == ShapeFamily::Point) {
            auto* point = static_cast<ShapePoint*>(record->geometry);
            if (carry(point->x, point->y))
                extendBox(point->x, point->y);
            continue;
        }
        // The box corners sit at the same place in every structure but the multipatch's.
        if (shapeFamily(record->shapeType) == ShapeFamily::MultiPatch) {
            auto* g = static_cast<ShapeMultiPatch*>(record->geometry);
            // The record's own box is carried over by its two corners and not recomputed from the
            // projected points.
            carry(g->Xmin, g->Ymin);
            carry(g->Xmax, g->Ymax);
        } else if (shapeFamily(record->shapeType) == ShapeFamily::MultiPoint) {
            auto* g = static_cast<ShapeMultiPoint*>(record->geometry);
            carry(g->Xmin, g->Ymin);
            carry(g->Xmax, g->Ymax);
        } else {
            auto* g = static_cast<ShapePoly*>(record->geometry);
            carry(g->Xmin, g->Ymin);
            carry(g->Xmax, g->Ymax);
        }
        ShapeXY* points = shapePoints(*record);
        const int count = shapePointCount(*record);
        for (int i = 0; i < count; ++i) {
            if (carry(points[i].x, points[i].y))
                extendBox(points[i].x, points[i].y);
        }
    }
    finishBox();
}

void ZShapeData::clearShapes()
{
    for (ShapeRecord* record : qAsConst(m_shapes))
        freeShapeRecord(record);
    m_shapes.clear();
}

void ZShapeData::clearSourceShapes()
{
    for (ShapeRecord* record : qAsConst(m_sourceShapes))
        freeShapeRecord(record);
    m_sourceShapes.clear();
}

// Resets records, attributes and counts together, since readers of the flat attribute list rely on
// NumberOfFields matching it. File names, display settings and the projection stay.
void ZShapeData::clearLayer()
{
    clearShapes();
    clearSourceShapes();
    shapeType = -1;
    numberofShapes = 0;
    NumberOfFields = 0;
    m_fieldDescriptors.clear();
    m_attributeValues.clear();
}

// Rebuilds m_shapes from the source records, one copy for each, and links the copies to one
// another. The sources stay untouched when updateBounds later changes the copies.
void ZShapeData::prepareData()
{
    clearShapes();
    ShapeRecord* previous = nullptr;
    for (const ShapeRecord* record : qAsConst(m_sourceShapes)) {
        ShapeRecord* copy = copyShapeRecord(*record);
        if (previous)
            previous->next = copy;
        m_shapes << copy;
        previous = copy;
    }
}

// Besides computing the box, this converts the coordinates of m_shapes in place. It needs fresh
// copies from prepareData, or modelToWorld would be applied twice.
void ZShapeData::updateBounds()
{
    resetBox();
    for (ShapeRecord* record : qAsConst(m_shapes)) {
        if (!record->geometry)
            continue;
        if (shapeFamily(record->shapeType) == ShapeFamily::Point) {
            auto* point = static_cast<ShapePoint*>(record->geometry);
            if (modelToWorld(point->x, point->y))
                extendBox(point->x, point->y);
            continue;
        }
        if (shapeFamily(record->shapeType) == ShapeFamily::Poly) {
            auto* g = static_cast<ShapePoly*>(record->geometry);
            modelToWorld(g->Xmin, g->Ymin);
            modelToWorld(g->Xmax, g->Ymax);
        } else if (shapeFamily(record->shapeType) == ShapeFamily::MultiPoint) {
            auto* g = static_cast<ShapeMultiPoint*>(record->geometry);
            modelToWorld(g->Xmin, g->Ymin);
            modelToWorld(g->Xmax, g->Ymax);
        } else {
            auto* g = static_cast<ShapeMultiPatch*>(record->geometry);
            modelToWorld(g->Xmin, g->Ymin);
            modelToWorld(g->Xmax, g->Ymax);
        }
        ShapeXY* points = shapePoints(*record);
        const int count = shapePointCount(*record);
        for (int i = 0; i < count; ++i) {
            if (modelToWorld(points[i].x, points[i].y))
                extendBox(points[i].x, points[i].y);
        }
    }
    finishBox();
}

// Computes the box from the coordinates as they stand and changes no record, so it can be repeated
// freely.
void ZShapeData::computeBounds()
{
    resetBox();
    for (const ShapeRecord* record : qAsConst(m_shapes)) {
        if (!record->geometry)
            continue;
        if (shapeFamily(record->shapeType) == ShapeFamily::Point) {
            const auto* point = static_cast<const ShapePoint*>(record->geometry);
            extendBox(point->x, point->y);
            continue;
        }
        const ShapeXY* points = shapePoints(*record);
        const int count = shapePointCount(*record);
        for (int i = 0; i < count; ++i)
            extendBox(points[i].x, points[i].y);
    }
    finishBox();
}

QString ZShapeData::GetAttributeText(int field, int record) const
{
    if (NumberOfFields <= 0 || field < 0 || field >= NumberOfFields || record < 0)
        return QString();
    // With 3 fields, field 1 of record 2 is entry 2 * 3 + 1 = 7. The product is 64-bit, so a huge
    // record number falls past the end and gives an empty text.
    const qint64 index = qint64(record) * NumberOfFields + field;
    return index < m_attributeValues.size() ? m_attributeValues[int(index)] : QString();
}

void ZShapeData::writeDetails(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("Details");
    shapeDetailSettings().write(writer, *this);
    writer.writeEndElement();
}

void ZShapeData::readDetails(QXmlStreamReader& reader)
{
    // The attributes are read before the skip, because skipping moves the reader off the start
    // element.
    shapeDetailSettings().read(reader.attributes(), *this);
    reader.skipCurrentElement();
}

// Encodes the source records, not the copies, so what modelToWorld did to the copies is not
// embedded. Records, field descriptors and attribute texts follow one another in the order
// readFeatureData takes them.
QByteArray ZShapeData::featureData() const
{
    QByteArray bytes;
    XDataStream out(&bytes, QIODevice::WriteOnly);
    for (const ShapeRecord* record : m_sourceShapes) {
        const int type = record->shapeType;
        out << qint32(record->recordNumber) << qint32(record->contentLength) << qint32(type);
        if (storesPointGeometry(type)) {
            const auto* point = static_cast<const ShapePoint*>(record->geometry);
            out << (point ? point->x : 0.0) << (point ? point->y : 0.0);
        } else if (storesPolyGeometry(type)) {
            writePoly(out, static_cast<const ShapePoly*>(record->geometry), type);
        }
    }
    for (const DbaseFieldDescriptor& field : m_fieldDescriptors) {
        // The name may fill its whole array without a terminating zero, so its length is limited
        // to the array size.
        out << QString::fromLatin1(field.name, int(qstrnlen(field.name, sizeof field.name)));
        out << quint8(field.type) << quint8(field.length) << quint8(field.decimals) << quint64(field.offset);
    }
    out << quint32(m_attributeValues.size());
    for (const QString& value : m_attributeValues)
        out << value;
    return bytes;
}

ShapeRecord* ZShapeData::readRecord(XDataStream& in) const
{
    qint32 number = 0, length = 0, type = 0;
    in >> number >> length >> type;
    check(in);
    ShapeRecord* record;
    if (storesPolyGeometry(type)) {
        record = readPolyRecord(in, type);
    } else if (storesPointGeometry(type)) {
        record = newShapeRecord(type, 0, 0, false, false);
        auto* point = static_cast<ShapePoint*>(record->geometry);
        in >> point->x >> point->y;
        if (in.status() != QDataStream::Ok) {
            freeShapeRecord(record);
            damaged();
        }
    } else {
        // The stored type is put back below, so writing this record again gives the same header
        // even though it has no geometry.
        record = newShapeRecord(kShapeNull, 0, 0, false, false);  // geometry not stored
    }
    record->recordNumber = number;
    record->contentLength = length;
    record->shapeType = type;
    return record;
}

// Needs numberofShapes and NumberOfFields from the Features element already set. Throws on damaged
// data and may leave the layer half filled, so the caller has to clear it.
void ZShapeData::readFeatureData(const QByteArray& encoded)
{
    clearShapes();
    clearSourceShapes();
    m_fieldDescriptors.clear();
    m_attributeValues.clear();
    XDataStream in(encoded);
    int pointIndex = 0;
    ShapeRecord* previous = nullptr;
    for (unsigned int i = 0; i < numberofShapes; ++i) {
        // The record header is three 32-bit numbers. Testing for it in each round ends the loop as
        // soon as an inflated shape count runs out of data.
        checkCount(in, 12, 1);
        ShapeRecord* record = readRecord(in);
        if (previous)
            previous->next = record;
        previous = record;
        // Listed at once, so that clearing the layer also frees this record if a later one turns
        // out damaged.
        m_sourceShapes << record;
        // The running point index as the file had it.
        if (auto* point = storesPointGeometry(record->shapeType) ? static_cast<ShapePoint*>(record->geometry) : nullptr)
            point->firstPointId = pointIndex;
        else if (auto* poly = storesPolyGeometry(record->shapeType) ? static_cast<ShapePoly*>(record->geometry) : nullptr)
            poly->firstPointId = pointIndex;
        // Records with 5, 1 and 4 points get the first point ids 0, 5 and 6.
        pointIndex += shapePointCount(*record);
    }
    prepareData();
    updateBounds();

    // A lower bound that rejects absurd counts early; each descriptor is still checked after it is
    // read.
    checkCount(in, NumberOfFields, 7);
    for (int f = 0; f < NumberOfFields; ++f) {
        QString name;
        quint8 type = 0, length = 0, decimals = 0;
        quint64 offset = 0;
        in >> name >> type >> length >> decimals >> offset;
        check(in);
        DbaseFieldDescriptor field{};
        // Cut one short of the array, so that the zeroed descriptor keeps a terminating zero
        // behind the name.
        const QByteArray latin = name.toLatin1().left(int(sizeof field.name) - 1);
        std::memcpy(field.name, latin.constData(), size_t(latin.size()));
        field.type = char(type);
        field.length = length;
        field.decimals = decimals;
        field.offset = int(offset & 0xffffffffu);
        m_fieldDescriptors << field;
    }
    // One text per field of every record, and nothing behind them.
    quint32 count = 0;
    in >> count;
    checkCount(in, count, 4);
    // 200 records of 5 fields need exactly 1000 texts; any other count would shift the entries
    // that GetAttributeText looks up.
    if (qint64(count) != qint64(numberofShapes) * NumberOfFields)
        damaged();
    m_attributeValues.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString value;
        in >> value;
        check(in);
        m_attributeValues << value;
    }
    if (!in.atEnd())
        damaged();
    // Replaces the box from updateBounds with one over every point of the copies, including those
    // modelToWorld reported as failed.
    computeBounds();
}

QByteArray ZShapeData::composeXML()
{
    // prepareData makes one copy per source record, so this count also fits the records that
    // featureData writes.
    numberofShapes = unsigned(m_shapes.size());
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        m_symbolData->writeXML(writer);
        m_LogoData.writeXML(writer);
        writeDetails(writer);
        m_pTransformation->writeXML(writer);
        // The counts go before the data because the reader needs them to decode it. Base64 keeps
        // the binary bytes valid as XML text.
        writer.writeStartElement("Features");
        shapeFeatureSettings().write(writer, *this);
        writer.writeEndElement();
        writer.writeTextElement("FeatureData", QString::fromLatin1(featureData().toBase64()));
    });
}

bool ZShapeData::writeXML()
{
    return storeDocument(composeXML());
}

bool ZShapeData::readDocument(const QByteArray& document, QString* error)
{
    // The embedded coordinates were already projected when the shapefile was loaded, so projecting
    // is turned off for this layer.
    m_projectOnLoad = 0;
    bool dataDamaged = false;
    // Returns true for an element it has consumed and false for one that is not the layer's own.
    auto ownElement = [&](QXmlStreamReader& reader) {
        const auto name = reader.name();
        if (name == QLatin1String("SymbolData"))
            m_symbolData->readXML(reader, false);
        else if (m_symbolData->readEntryXML(reader))
            return true;
        else if (name == QLatin1String("LogoData"))
            m_LogoData.readXML(reader, false);
        else if (name == QLatin1String("Details"))
            readDetails(reader);
        else if (name == QLatin1String("Transformation"))
            m_pTransformation->readXML(reader, false);
        else if (name == QLatin1String("Features")) {
            shapeFeatureSettings().read(reader.attributes(), *this);
            // A negative count would break the size checks and the index arithmetic, so it becomes
            // 0 before the data is read.
            NumberOfFields = std::max(0, NumberOfFields);
            reader.skipCurrentElement();
        } else if (name == QLatin1String("FeatureData")) {
            const QByteArray encoded = QByteArray::fromBase64(reader.readElementText().toLatin1());
            try {
                readFeatureData(encoded);
            } catch (...) {
                // The exception is only noted here, so that the rest of the document, including
                // the description used in the message, is still read.
                dataDamaged = true;
            }
        } else {
            return false;
        }
        return true;
    };
    const bool parsed = TreeObjectDocument::read(*this, document, "ZShapeData::readXML", ownElement, false, error);
    // The constructor's default still standing means no description was given; it is replaced
    // before the message below quotes it.
    if (m_qsDescription == QLatin1String("Shapefile"))
        m_qsDescription = QStringLiteral("Unknown");
    // Damaged features fail the read even when the XML itself parsed well.
    if (dataDamaged) {
        clearLayer();
        if (error)
            *error = QStringLiteral("An error occured while loading the embedded data of the following "
                                    "shapefile:\n%1\n\nClick OK to skip that file.")
                         .arg(m_qsDescription);
        return false;
    }
    return parsed;
}

bool ZShapeData::readXML()
{
    // Other storage keys are refused before any member is touched.
    if (!m_qsStorageKey.contains(QLatin1String("_XML")))
        return false;
    m_projectOnLoad = 0;
    return TreeObjectDocument::readStored(
        *this, [this](const QByteArray& document, QString* error) { return readDocument(document, error); });
}
