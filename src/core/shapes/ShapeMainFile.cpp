/*
 * Reads a shapefile's main file into a header and a chain of records, working on staged copies of
 * the file and its index rather than on the originals. readShapeMainFile stages the .shp, checks
 * its header, then stages the index or builds one by walking the record headers, and lets OGR read
 * the pair. readRecords turns each feature into one record through newRecord, which picks a shape
 * type, allocates with newShapeRecord and fills in points, parts, ranges and length. Helpers
 * report problems by an error string or by an exception that readRecords catches. The error
 * string, not the returned chain, tells failure from an empty file.
 */
#include "core/shapes/ShapeMainFile.h"

#include "core/shapes/OgrErrorScope.h"
#include "core/shapes/ShapefileCompanions.h"
#include "core/shapes/ShapefileStaging.h"

#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// The .shp and .shx headers have the same size, so writeRebuiltIndex can reuse the main file's
// header for the index.
constexpr int kHeaderSize = 100;
// readHeader's error message spells this number out as text, so the two must change together.
constexpr int kFileCode = 9994;

// Copies the byte at the lowest address of an int holding 1; it is 1 only where the low byte comes
// first.
bool hostIsLittleEndian()
{
    const int one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

// memcpy is used because the bytes need not be aligned for an int. The bytes 00 00 27 0A give
// 0x270A, which is 9994, on either kind of host.
int bigEndianInt(const unsigned char* bytes)
{
    int value;
    std::memcpy(&value, bytes, 4);
    if (hostIsLittleEndian())
        reverseBytes(&value, 4);
    return value;
}

// T must be a plain number type, as its bytes are copied and perhaps reversed. Shapefiles mix both
// byte orders: the file code and lengths are big-endian, while the version, type and coordinates
// are little-endian.
template <typename T>
T littleEndian(const unsigned char* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    if (!hostIsLittleEndian())
        reverseBytes(&value, int(sizeof(T)));
    return value;
}

// The header as stored; false when the file cannot be read or is not a shapefile.
bool readHeader(const char* path, ShapeFileHeader& header, std::string& error)
{
    VSILFILE* file = VSIFOpenL(path, "rb");
    if (!file) {
        error = "the file cannot be opened";
        return false;
    }
    // Parsed from a byte buffer rather than read into ShapeFileHeader directly, because the
    // struct's layout and the host's byte order need not match the file's.
    unsigned char bytes[kHeaderSize];
    const size_t read = VSIFReadL(bytes, 1, kHeaderSize, file);
    VSIFCloseL(file);
    if (read < kHeaderSize) {
        error = "the file is shorter than a shapefile header";
        return false;
    }
    header.fileCode = bigEndianInt(bytes);
    if (header.fileCode != kFileCode) {
        error = "the file code is " + std::to_string(header.fileCode) + ", not 9994";
        return false;
    }
    // The length is kept as stored, in 16-bit words: a file of 100 bytes says 50.
    header.fileLength = bigEndianInt(bytes + 24);
    header.version = littleEndian<int>(bytes + 28);
    header.shapeType = littleEndian<int>(bytes + 32);
    // The order of these pointers is the order of the eight doubles in the file. They begin at
    // byte 36, and the last one, at 36 + 8 * 7 = 92, ends exactly at byte 100.
    double* box[] = {&header.Xmin, &header.Ymin, &header.Xmax, &header.Ymax,
                     &header.Zmin, &header.Zmax, &header.Mmin, &header.Mmax};
    for (int i = 0; i < 8; ++i)
        *box[i] = littleEndian<double>(bytes + 36 + 8 * i);
    return true;
}

// Looked at without opening: a pipe would make the opening wait.
std::string whyNotOpened(const char* path)
{
    // The error_code overload keeps a failed lookup from throwing; such a path gets the general
    // message below.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "it is not a regular file (a pipe, a device or a folder)";
    return "the file cannot be opened";
}

// Shifts work on the value and not on its memory, so no host check is needed here. The unsigned
// copy keeps the shifts well defined for negative values.
void putBigEndianInt(unsigned char* bytes, int value)
{
    const auto v = static_cast<unsigned int>(value);
    bytes[0] = static_cast<unsigned char>(v >> 24);
    bytes[1] = static_cast<unsigned char>(v >> 16);
    bytes[2] = static_cast<unsigned char>(v >> 8);
    bytes[3] = static_cast<unsigned char>(v);
}

// Writes the index of a main file that comes without one: the record headers are walked from
// the first record to the file length the header gives, and each must hold at least its shape
// type and end inside that length. A damaged chain refuses the file here; left to OGR's own
// index rebuilding, some damaged files never finish.
bool writeRebuiltIndex(const char* mainPath, const std::string& indexPath, std::string& error)
{
    std::unique_ptr<VSILFILE, int (*)(VSILFILE*)> main(VSIFOpenL(mainPath, "rb"), VSIFCloseL);
    if (!main) {
        error = "the file cannot be opened";
        return false;
    }
    unsigned char header[kHeaderSize];
    // The real size is needed because the header's length is only a claim. Bytes beyond the
    // claimed length are ignored; a claim larger than the file is refused below.
    VSIFSeekL(main.get(), 0, SEEK_END);
    const vsi_l_offset size = VSIFTellL(main.get());
    VSIFSeekL(main.get(), 0, SEEK_SET);
    if (VSIFReadL(header, 1, kHeaderSize, main.get()) != kHeaderSize) {
        error = "the file is shorter than a shapefile header";
        return false;
    }
    // Words become bytes here. A negative length counts as 0, since converting it to the unsigned
    // offset type would give a huge number.
    const vsi_l_offset end = vsi_l_offset(std::max(bigEndianInt(header + 24), 0)) * 2;
    if (end > size) {
        error = "the file is shorter than its header says";
        return false;
    }
    // The index starts as a copy of the main header, so it carries the same type and bounding box;
    // its length field is corrected after the walk.
    std::vector<unsigned char> index(header, header + kHeaderSize);
    // Each accepted record moves offset on by at least 12 bytes, 8 of header and 4 of shape type,
    // so the walk must end.
    for (vsi_l_offset offset = kHeaderSize; offset < end;) {
        unsigned char recordHeader[8];
        // Record numbers come from the entries gathered so far: with two entries the index holds
        // 116 bytes, and (116 - 100) / 8 + 1 gives 3.
        const int recordNumber = int((index.size() - kHeaderSize) / 8) + 1;
        if (offset + 8 > end || VSIFSeekL(main.get(), offset, SEEK_SET) != 0 ||
            VSIFReadL(recordHeader, 1, 8, main.get()) != 8) {
            error = "record " + std::to_string(recordNumber) + " is cut short";
            return false;
        }
        const int contentWords = bigEndianInt(recordHeader + 4);
        // The test for fewer than 2 words comes first, because it also stops negative lengths
        // before they are converted to an unsigned offset.
        if (contentWords < 2 || offset + 8 + vsi_l_offset(contentWords) * 2 > end) {
            error = "record " + std::to_string(recordNumber) + " has a content length that does not fit the file";
            return false;
        }
        unsigned char entry[8];
        // An entry holds the record's offset and content length, both in words. A first record
        // with 20 bytes of content gives 50 and 10; the next begins at byte 100 + 8 + 20 = 128 and
        // gets offset 64. The cast fits, as end is at most twice the largest int.
        putBigEndianInt(entry, int(offset / 2));
        putBigEndianInt(entry + 4, contentWords);
        index.insert(index.end(), entry, entry + 8);
        offset += 8 + vsi_l_offset(contentWords) * 2;
    }
    // The length field of the index counts its own words: two records make 116 bytes, so 58 is
    // stored.
    putBigEndianInt(index.data() + 24, int(index.size() / 2));
    // The handle is closed when the function returns, which is before OGR opens the index.
    std::unique_ptr<VSILFILE, int (*)(VSILFILE*)> out(VSIFOpenL(indexPath.c_str(), "wb"), VSIFCloseL);
    if (!out || VSIFWriteL(index.data(), 1, index.size(), out.get()) != index.size()) {
        error = "the index cannot be written in the temporary folder";
        return false;
    }
    return true;
}

// The line strings and rings of a geometry, in the order of its parts.
void collectCurves(const OGRGeometry& geometry, std::vector<const OGRSimpleCurve*>& curves)
{
    // wkbFlatten drops the Z and M variants, so one case serves every dimension of a geometry
    // type. Collections and surfaces recurse until only line strings and rings are left. The
    // curves stay owned by the geometry and are valid only while its feature lives.
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbLineString:
    case wkbLinearRing:
        curves.push_back(geometry.toSimpleCurve());
        return;
    case wkbPolygon:
    case wkbTriangle: {
        const auto& polygon = static_cast<const OGRPolygon&>(geometry);
        // The exterior ring goes before the interior ones, so part order follows ring order within
        // the polygon.
        if (const OGRLinearRing* exterior = polygon.getExteriorRing())
            curves.push_back(exterior);
        for (int i = 0; i < polygon.getNumInteriorRings(); ++i)
            curves.push_back(polygon.getInteriorRing(i));
        return;
    }
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection: {
        const OGRGeometryCollection* collection = geometry.toGeometryCollection();
        for (int i = 0; i < collection->getNumGeometries(); ++i)
            collectCurves(*collection->getGeometryRef(i), curves);
        return;
    }
    case wkbTIN:
    case wkbPolyhedralSurface: {
        const OGRPolyhedralSurface* surface = geometry.toPolyhedralSurface();
        for (int i = 0; i < surface->getNumGeometries(); ++i)
            collectCurves(*surface->getGeometryRef(i), curves);
        return;
    }
    default:
        throw std::runtime_error(std::string("unexpected geometry ") + geometry.getGeometryName());
    }
}

// The record's shape type: the family of its geometry with the dimensions it carries.
int recordShapeType(int headerType, const OGRGeometry& geometry)
{
    // In a multipatch file each geometry becomes a multipatch record, even one that OGR returns as
    // a plain polygon.
    if (headerType == kShapeMultiPatch)
        return kShapeMultiPatch;
    int base;
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPoint:
        base = kShapePoint;
        break;
    case wkbMultiPoint:
        base = kShapeMultiPoint;
        break;
    case wkbLineString:
    case wkbMultiLineString:
        base = kShapePolyLine;
        break;
    case wkbPolygon:
    case wkbMultiPolygon:
        base = kShapePolygon;
        break;
    case wkbTIN:
    case wkbPolyhedralSurface:
    case wkbGeometryCollection:
        return kShapeMultiPatch;
    default:
        throw std::runtime_error(std::string("unexpected geometry ") + geometry.getGeometryName());
    }
    // Z types lie 10 above the plain type and M types 20 above: a polyline, 3, becomes 13 or 23. Z
    // is tested first because a Z record can carry measures as well, while an M record has no
    // place for Z.
    if (geometry.Is3D())
        return base + 10;
    return geometry.IsMeasured() ? base + 20 : base;
}

// A missing or empty array gives the range 0 to 0, so callers can pass zValues and mValues without
// testing them.
void valueRange(const double* values, int count, double& low, double& high)
{
    low = high = 0;
    if (!values || count <= 0)
        return;
    const auto range = std::minmax_element(values, values + count);
    low = *range.first;
    high = *range.second;
}

// Target arrays for copyCurves. They belong to the record's block; z or m is null when the record
// does not carry that dimension.
struct Vertices {
    ShapeXY* points = nullptr;
    double* z = nullptr;
    double* m = nullptr;
};

// Copies the curves' vertices one after the other; starts[i] receives curve i's first index.
void copyCurves(const std::vector<const OGRSimpleCurve*>& curves, const Vertices& out, int* starts)
{
    // Curves of 5, 0 and 4 points get the starts 0, 5 and 5. An empty curve keeps its entry, so
    // part numbers still match the curve list.
    int next = 0;
    for (size_t i = 0; i < curves.size(); ++i) {
        const OGRSimpleCurve* curve = curves[i];
        starts[i] = next;
        const int count = curve->getNumPoints();
        // Nothing is to be copied, and for a trailing empty curve points[next] would lie past the
        // array's end.
        if (count == 0)
            continue;
        // The strides let OGR write x and y straight into the interleaved point array, while z and
        // m go to separate arrays of doubles.
        curve->getPoints(&out.points[next].x, sizeof(ShapeXY), &out.points[next].y, sizeof(ShapeXY),
                         out.z ? out.z + next : nullptr, sizeof(double),
                         out.m ? out.m + next : nullptr, sizeof(double));
        next += count;
    }
}

// Summed in 64 bits so that the total can be checked before it is narrowed to the int that the
// records use.
int totalPoints(const std::vector<const OGRSimpleCurve*>& curves)
{
    long long total = 0;
    for (const OGRSimpleCurve* curve : curves)
        total += curve->getNumPoints();
    if (total > 0x7fffffff)
        throw std::runtime_error("too many points in one record");
    return int(total);
}

// Content size in bytes of a record, its 4-byte shape type included.
int contentBytes(int shapeType, int parts, int points, bool hasM)
{
    // Measures are a two-double range followed by one double per point. Z values add a block of
    // the same shape.
    const int measures = hasM ? 16 + 8 * points : 0;
    switch (shapeFamily(shapeType)) {
    case ShapeFamily::Point:
        if (shapeType == kShapePointZ)
            return hasM ? 36 : 28;
        return shapeType == kShapePointM ? 28 : 20;
    case ShapeFamily::MultiPoint:
        return 40 + 16 * points + (shapeTypeHasZ(shapeType) ? 16 + 8 * points : 0) + measures;
    case ShapeFamily::Poly:
        // The 44 bytes are the type (4), the box (32) and the two counts (8). One part with two
        // plain points gives 44 + 4 + 32 = 80 bytes, stored as a contentLength of 40 words.
        return 44 + 4 * parts + 16 * points + (shapeTypeHasZ(shapeType) ? 16 + 8 * points : 0) + measures;
    case ShapeFamily::MultiPatch:
        // Each part takes 8 bytes here, 4 for its start and 4 for its type, and the Z block is
        // always counted.
        return 44 + 8 * parts + 16 * points + 16 + 8 * points + measures;
    case ShapeFamily::None:
        break;
    }
    return 4;
}

void setBox(const OGRGeometry& geometry, double& xmin, double& ymin, double& xmax, double& ymax)
{
    OGREnvelope envelope;
    geometry.getEnvelope(&envelope);
    xmin = envelope.MinX;
    ymin = envelope.MinY;
    xmax = envelope.MaxX;
    ymax = envelope.MaxY;
}

// A dimension that the point lacks is stored as 0, so z and m hold a number whatever the type.
void fillPoint(ShapePoint* g, const OGRPoint& point)
{
    g->x = point.getX();
    g->y = point.getY();
    g->z = point.Is3D() ? point.getZ() : 0;
    g->m = point.IsMeasured() ? point.getM() : 0;
}

ShapeRecord* multiPointRecord(const OGRMultiPoint& multi, int shapeType)
{
    const int n = multi.getNumGeometries();
    // Z follows the record type, but M follows the geometry, because measures are optional in a Z
    // record.
    ShapeRecord* record = newShapeRecord(shapeType, 0, n, shapeTypeHasZ(shapeType), multi.IsMeasured());
    auto* g = static_cast<ShapeMultiPoint*>(record->geometry);
    for (int i = 0; i < n; ++i) {
        const OGRPoint* point = multi.getGeometryRef(i);
        g->points[i] = {point->getX(), point->getY()};
        // The array is null when the type has no Z, so its presence decides and the type need not
        // be tested again.
        if (g->zValues)
            g->zValues[i] = point->getZ();
        if (g->mValues)
            g->mValues[i] = point->getM();
    }
    setBox(multi, g->Xmin, g->Ymin, g->Xmax, g->Ymax);
    valueRange(g->zValues, n, g->Zmin, g->Zmax);
    valueRange(g->mValues, n, g->Mmin, g->Mmax);
    record->contentLength = contentBytes(shapeType, 0, n, g->mValues != nullptr) / 2;
    return record;
}

// A poly or multipatch record: every line string and ring of the geometry is a part.
template <typename Geometry>
ShapeRecord* partsRecord(const OGRGeometry& geometry, int shapeType)
{
    // Collecting and counting, which can throw, come before the allocation, so a refused geometry
    // leaves no record behind. Geometry must be the struct that newShapeRecord creates for
    // shapeType, as the untyped pointer is cast to it.
    std::vector<const OGRSimpleCurve*> curves;
    collectCurves(geometry, curves);
    const int n = totalPoints(curves);
    ShapeRecord* record = newShapeRecord(shapeType, int(curves.size()), n, shapeTypeHasZ(shapeType),
                                         geometry.IsMeasured());
    auto* g = static_cast<Geometry*>(record->geometry);
    // Without any vertex the part starts keep the zeros they were allocated with.
    if (n > 0)
        copyCurves(curves, {g->points, g->zValues, g->mValues}, g->parts);
    setBox(geometry, g->Xmin, g->Ymin, g->Xmax, g->Ymax);
    valueRange(g->zValues, n, g->Zmin, g->Zmax);
    valueRange(g->mValues, n, g->Mmin, g->Mmax);
    record->contentLength = contentBytes(shapeType, g->numParts, n, g->mValues != nullptr) / 2;
    return record;
}

ShapeRecord* geometryRecord(const OGRGeometry& geometry, int type)
{
    switch (shapeFamily(type)) {
    case ShapeFamily::Point: {
        // A point has no arrays, so the counts and flags are zero here; its measure matters only
        // for the content length below.
        ShapeRecord* record = newShapeRecord(type, 0, 0, false, false);
        fillPoint(static_cast<ShapePoint*>(record->geometry), *geometry.toPoint());
        record->contentLength = contentBytes(type, 0, 1, geometry.IsMeasured()) / 2;
        return record;
    }
    case ShapeFamily::MultiPoint:
        return multiPointRecord(*geometry.toMultiPoint(), type);
    case ShapeFamily::Poly:
        return partsRecord<ShapePoly>(geometry, type);
    case ShapeFamily::MultiPatch: {
        ShapeRecord* record = partsRecord<ShapeMultiPatch>(geometry, type);
        auto* g = static_cast<ShapeMultiPatch*>(record->geometry);
        // Part types are not taken from OGR: every collected curve is marked as a ring. Without
        // parts the pointer is null and the range empty.
        std::fill(g->partTypes, g->partTypes + g->numParts, 5);  // rings
        return record;
    }
    case ShapeFamily::None:
        break;
    }
    return newShapeRecord(kShapeNull, 0, 0, false, false);
}

// The shape type selects the struct behind the untyped geometry pointer, so the two must agree.
void setFirstPointId(ShapeRecord& record, int pointIndex)
{
    switch (shapeFamily(record.shapeType)) {
    case ShapeFamily::Point:
        static_cast<ShapePoint*>(record.geometry)->firstPointId = pointIndex;
        break;
    case ShapeFamily::MultiPoint:
        static_cast<ShapeMultiPoint*>(record.geometry)->firstPointId = pointIndex;
        break;
    case ShapeFamily::Poly:
        static_cast<ShapePoly*>(record.geometry)->firstPointId = pointIndex;
        break;
    case ShapeFamily::MultiPatch:
        static_cast<ShapeMultiPatch*>(record.geometry)->firstPointId = pointIndex;
        break;
    case ShapeFamily::None:
        break;
    }
}

ShapeRecord* newRecord(long long fid, const OGRGeometry* geometry, int headerType, int& pointIndex)
{
    // A missing geometry or an empty point becomes a null record. Other empty geometries keep
    // their type, with no points.
    const bool null = !geometry || (geometry->IsEmpty() && wkbFlatten(geometry->getGeometryType()) == wkbPoint);
    ShapeRecord* record = null ? newShapeRecord(kShapeNull, 0, 0, false, false)
                               : geometryRecord(*geometry, recordShapeType(headerType, *geometry));
    // OGR counts shapefile features from 0, record numbers start at 1.
    record->recordNumber = int(fid + 1);
    if (null) {
        // Two words, the 4 bytes of the shape type alone.
        record->contentLength = 2;
        return record;
    }
    // pointIndex runs through the whole file. Records with 4 points, none (null) and 3 points
    // leave it at 4, 4 and 7, so the third record's first point has index 4.
    setFirstPointId(*record, pointIndex);
    pointIndex += shapePointCount(*record);
    return record;
}

// GDAL datasets are released through GDALClose, not delete; unique_ptr skips the call for a null
// pointer.
struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};

// Features are handed back to GDAL, which allocated them.
struct FeatureDeleter {
    void operator()(OGRFeature* feature) const { OGRFeature::DestroyFeature(feature); }
};

// The records of the staged main file, chained; null with error set on failure.
ShapeRecord* readRecords(const std::string& stagedPath, int headerType, OgrErrorScope& scope, std::string& error)
{
    // Limiting the drivers keeps another GDAL driver from claiming the file.
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    std::unique_ptr<GDALDataset, DatasetCloser> dataset(GDALDataset::FromHandle(
        GDALOpenEx(stagedPath.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr)));
    OGRLayer* layer = dataset && dataset->GetLayerCount() == 1 ? dataset->GetLayer(0) : nullptr;
    if (!layer || scope.failed()) {
        error = scope.failed() ? scope.message() : "OGR cannot open the file as a shapefile";
        return nullptr;
    }
    ShapeRecord* first = nullptr;
    // tail points at the link to fill next, first itself at the start, so the first record needs
    // no special case. If newRecord throws, that link stays null and the chain can still be freed.
    ShapeRecord** tail = &first;
    int pointIndex = 0;
    try {
        layer->ResetReading();
        while (std::unique_ptr<OGRFeature, FeatureDeleter> feature{layer->GetNextFeature()}) {
            if (scope.failed())
                break;
            *tail = newRecord(feature->GetFID(), feature->GetGeometryRef(), headerType, pointIndex);
            tail = &(*tail)->next;
        }
    } catch (const std::bad_alloc&) {
        error = "not enough memory for the file's records";
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Asked again after the loop, because a read error can also end it by yielding no feature. A
    // reason caught from an exception is kept.
    if (scope.failed() && error.empty())
        error = scope.message();
    if (!error.empty()) {
        freeShapeChain(first);
        return nullptr;
    }
    // Null with an empty error means that the file has no records.
    return first;
}

}  // namespace

// Reversing twice restores the value, so one function serves both directions. A negative n is
// treated as 0.
void reverseBytes(void* bytes, int n)
{
    auto* b = static_cast<unsigned char*>(bytes);
    std::reverse(b, b + std::max(n, 0));
}

bool readShapeMainFile(const char* path, ShapeFileHeader** header, ShapeRecord** first, std::string* error)
{
    std::string reason;
    // Sets the optional error and returns false, so each failing exit is a single statement. The
    // output pointers are not touched on these paths.
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!path || !header || !first)
        return fail("no file given");

    // Every read goes through the staged parts: they are the files that were checked.
    ShapefileStaging staging;
    if (!staging.isReady())
        return fail("the file cannot be prepared for reading in the temporary folder");
    if (!staging.add(path, "shp"))
        return fail(whyNotOpened(path));
    const std::string main = staging.stagedPath("shp");
    ShapeFileHeader read{};
    if (!readHeader(main.c_str(), read, reason))
        return fail(reason);
    // The index is looked for beside the original file, since the staging folder holds only what
    // was added to it.
    const std::string index = findShapefileCompanion(path, "shx");
    if (!index.empty() && !staging.add(index, "shx"))
        return fail("its index: " + whyNotOpened(index.c_str()));
    // The rebuilt index takes the staged .shx name, where OGR expects it beside the main file. An
    // index that exists is used without this walk.
    if (index.empty() && !writeRebuiltIndex(main.c_str(), staging.stagedPath("shx"), reason))
        return fail(reason);

    // Declared after staging and so destroyed before it: the staged parts outlast the reading.
    OgrErrorScope scope;
    scope.setOption("OGR_ORGANIZE_POLYGONS", "SKIP");  // every ring as stored, in file order
    ShapeRecord* records = readRecords(staging.stagedPath("shp"), read.shapeType, scope, reason);
    // The reason is tested, not records, because a null chain is also the result for a file
    // without records.
    if (!reason.empty())
        return fail(reason);

    // Taken from malloc because the caller releases it with std::free. Both outputs are set only
    // after this succeeds, so a failure leaves them as given.
    auto* kept = static_cast<ShapeFileHeader*>(std::malloc(sizeof(ShapeFileHeader)));
    if (!kept) {
        freeShapeChain(records);
        return fail("not enough memory");
    }
    *kept = read;
    *header = kept;
    *first = records;
    return true;
}
