/*
 * Creates, copies and frees shape records, each of which is one zeroed memory block holding the
 * node, its geometry struct and all its arrays. newShapeRecord measures the pieces with
 * BlockLayout, allocates once and points the struct into the block, so a single free releases
 * everything and no array may be freed or resized by itself. shapeFamily decides which struct the
 * untyped geometry pointer refers to, and the other functions branch on it, so a record's
 * shapeType and geometry must stay in step. copyShapeRecord builds a new block and fills it from
 * the source.
 */
#include "core/shapes/ShapeRecord.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Places consecutive pieces in one block, each on an 8-byte boundary.
class BlockLayout
{
public:
    // Returns where the piece starts and rounds its size up to a multiple of 8: 12 bytes for three
    // ints take 16, so doubles placed after them stay aligned. A piece of 0 bytes takes no room
    // and shares its offset with the next one.
    size_t add(size_t bytes)
    {
        const size_t at = m_size;
        m_size += (bytes + 7) & ~size_t(7);
        return at;
    }
    size_t size() const { return m_size; }

private:
    size_t m_size = 0;
};

// An absent piece must give null, because its offset is that of the following piece or of the
// block's end.
template <typename T>
T* at(void* block, size_t offset, bool present)
{
    return present ? reinterpret_cast<T*>(static_cast<char*>(block) + offset) : nullptr;
}

// A type without geometry adds 0 bytes, which leaves just the node in the block.
size_t geometrySize(ShapeFamily family)
{
    switch (family) {
    case ShapeFamily::Point:
        return sizeof(ShapePoint);
    case ShapeFamily::MultiPoint:
        return sizeof(ShapeMultiPoint);
    case ShapeFamily::Poly:
        return sizeof(ShapePoly);
    case ShapeFamily::MultiPatch:
        return sizeof(ShapeMultiPatch);
    case ShapeFamily::None:
        break;
    }
    return 0;
}

// Does nothing when either array is missing or count is not positive. T must be a plain type, as
// its bytes are copied.
template <typename T>
void copyValues(T* target, const T* source, int count)
{
    if (target && source && count > 0)
        std::memcpy(target, source, sizeof(T) * size_t(count));
}

// The geometry's values without its array pointers, which stay those of the new block.
template <typename Geometry>
void copyScalars(Geometry* target, const Geometry* source)
{
    // Only the three pointers that the structs have in common are put back. Callers whose struct
    // also has parts or partTypes must save and restore those themselves, or the copy would point
    // into the source's block.
    Geometry arrays = *target;
    *target = *source;
    target->points = arrays.points;
    target->zValues = arrays.zValues;
    target->mValues = arrays.mValues;
}

}  // namespace

// Codes not listed count as having no geometry, the same as the null shape.
ShapeFamily shapeFamily(int shapeType)
{
    switch (shapeType) {
    case kShapePoint:
    case kShapePointZ:
    case kShapePointM:
        return ShapeFamily::Point;
    case kShapeMultiPoint:
    case kShapeMultiPointZ:
    case kShapeMultiPointM:
        return ShapeFamily::MultiPoint;
    case kShapePolyLine:
    case kShapePolygon:
    case kShapePolyLineZ:
    case kShapePolygonZ:
    case kShapePolyLineM:
    case kShapePolygonM:
        return ShapeFamily::Poly;
    case kShapeMultiPatch:
        return ShapeFamily::MultiPatch;
    default:
        return ShapeFamily::None;
    }
}

// Z types are the codes 11 to 19, and a multipatch always has Z: 13 gives true, 3 and 23 give
// false.
bool shapeTypeHasZ(int shapeType)
{
    return (shapeType > 10 && shapeType < 20) || shapeType == kShapeMultiPatch;
}

// A point counts as 1 although its struct has no point count. The geometry test matters because a
// record can keep a non-null type without having geometry.
int shapePointCount(const ShapeRecord& record)
{
    if (!record.geometry)
        return 0;
    switch (shapeFamily(record.shapeType)) {
    case ShapeFamily::Point:
        return 1;
    case ShapeFamily::MultiPoint:
        return static_cast<const ShapeMultiPoint*>(record.geometry)->numPoints;
    case ShapeFamily::Poly:
        return static_cast<const ShapePoly*>(record.geometry)->numPoints;
    case ShapeFamily::MultiPatch:
        return static_cast<const ShapeMultiPatch*>(record.geometry)->numPoints;
    case ShapeFamily::None:
        break;
    }
    return 0;
}

// Single points give null, since they keep x and y in the struct and have no array; so do records
// with no points. The array belongs to the record and may be written through, even though the
// record is passed as const.
ShapeXY* shapePoints(const ShapeRecord& record)
{
    if (!record.geometry)
        return nullptr;
    switch (shapeFamily(record.shapeType)) {
    case ShapeFamily::MultiPoint:
        return static_cast<ShapeMultiPoint*>(record.geometry)->points;
    case ShapeFamily::Poly:
        return static_cast<ShapePoly*>(record.geometry)->points;
    case ShapeFamily::MultiPatch:
        return static_cast<ShapeMultiPatch*>(record.geometry)->points;
    case ShapeFamily::Point:
    case ShapeFamily::None:
        break;
    }
    return nullptr;
}

// Throws std::bad_alloc when memory runs out and never returns null. The caller owns the result
// and releases it with freeShapeRecord.
ShapeRecord* newShapeRecord(int shapeType, int numParts, int numPoints, bool withZ, bool withM)
{
    const ShapeFamily family = shapeFamily(shapeType);
    const bool arrays = family != ShapeFamily::None && family != ShapeFamily::Point;
    // Counts that do not apply to the family are dropped and negative ones become 0, so the sizes
    // below cannot wrap from a negative number.
    const size_t parts = arrays && family != ShapeFamily::MultiPoint && numParts > 0 ? size_t(numParts) : 0;
    const size_t points = arrays && numPoints > 0 ? size_t(numPoints) : 0;
    if (parts > size_t(INT32_MAX) || points > size_t(INT32_MAX))
        throw std::bad_alloc();

    BlockLayout layout;
    // The node must come first: its address is then the block's address, which is what std::free
    // needs.
    layout.add(sizeof(ShapeRecord));
    const size_t geometryAt = layout.add(geometrySize(family));
    const size_t pointsAt = layout.add(points * sizeof(ShapeXY));
    const size_t partsAt = layout.add(parts * sizeof(int));
    const size_t partTypesAt = layout.add(family == ShapeFamily::MultiPatch ? parts * sizeof(int) : 0);
    const size_t zAt = layout.add(withZ ? points * sizeof(double) : 0);
    const size_t mAt = layout.add(withM ? points * sizeof(double) : 0);
    // Zeroed memory leaves the link, record number, content length, boxes and part starts at 0
    // until the caller sets them.
    void* block = std::calloc(1, layout.size());
    if (!block)
        throw std::bad_alloc();

    auto* record = static_cast<ShapeRecord*>(block);
    record->shapeType = shapeType;
    record->geometry = family == ShapeFamily::None ? nullptr : at<void>(block, geometryAt, true);
    ShapeXY* pointArray = at<ShapeXY>(block, pointsAt, points > 0);
    int* partArray = at<int>(block, partsAt, parts > 0);
    // Asking for Z or M without any points gives a null array, so a non-null array has at least
    // one value.
    double* z = at<double>(block, zAt, withZ && points > 0);
    double* m = at<double>(block, mAt, withM && points > 0);
    switch (family) {
    case ShapeFamily::MultiPoint: {
        auto* g = static_cast<ShapeMultiPoint*>(record->geometry);
        *g = {pointArray, 0, 0, 0, 0, 0, int(points), z, m, 0, 0, 0, 0};
        break;
    }
    case ShapeFamily::Poly: {
        auto* g = static_cast<ShapePoly*>(record->geometry);
        g->points = pointArray;
        g->parts = partArray;
        g->numParts = int(parts);
        g->numPoints = int(points);
        g->zValues = z;
        g->mValues = m;
        break;
    }
    case ShapeFamily::MultiPatch: {
        auto* g = static_cast<ShapeMultiPatch*>(record->geometry);
        g->points = pointArray;
        g->parts = partArray;
        g->partTypes = at<int>(block, partTypesAt, parts > 0);
        g->numParts = int(parts);
        g->numPoints = int(points);
        g->zValues = z;
        g->mValues = m;
        break;
    }
    case ShapeFamily::Point:
    case ShapeFamily::None:
        break;
    }
    return record;
}

// The copy is a record of its own: its link to a next record stays null, and its arrays lie in its
// own block.
ShapeRecord* copyShapeRecord(const ShapeRecord& source)
{
    // A source without geometry is built as a null shape, as there is no struct to read; its
    // original type is put back at the end.
    const int type = source.geometry ? source.shapeType : kShapeNull;
    ShapeRecord* copy = nullptr;
    switch (shapeFamily(type)) {
    case ShapeFamily::Point:
        copy = newShapeRecord(type, 0, 0, false, false);
        *static_cast<ShapePoint*>(copy->geometry) = *static_cast<const ShapePoint*>(source.geometry);
        break;
    case ShapeFamily::MultiPoint: {
        const auto* from = static_cast<const ShapeMultiPoint*>(source.geometry);
        // The source's Z and M pointers act as flags here: the copy gets an array only where the
        // source has one.
        copy = newShapeRecord(type, 0, from->numPoints, from->zValues, from->mValues);
        auto* to = static_cast<ShapeMultiPoint*>(copy->geometry);
        copyScalars(to, from);
        copyValues(to->points, from->points, from->numPoints);
        copyValues(to->zValues, from->zValues, from->numPoints);
        copyValues(to->mValues, from->mValues, from->numPoints);
        break;
    }
    case ShapeFamily::Poly: {
        const auto* from = static_cast<const ShapePoly*>(source.geometry);
        copy = newShapeRecord(type, from->numParts, from->numPoints, from->zValues, from->mValues);
        auto* to = static_cast<ShapePoly*>(copy->geometry);
        // Saved first, since copyScalars overwrites this pointer with the source's.
        int* parts = to->parts;
        copyScalars(to, from);
        to->parts = parts;
        copyValues(to->points, from->points, from->numPoints);
        copyValues(to->parts, from->parts, from->numParts);
        copyValues(to->zValues, from->zValues, from->numPoints);
        copyValues(to->mValues, from->mValues, from->numPoints);
        break;
    }
    case ShapeFamily::MultiPatch: {
        const auto* from = static_cast<const ShapeMultiPatch*>(source.geometry);
        copy = newShapeRecord(type, from->numParts, from->numPoints, from->zValues, from->mValues);
        auto* to = static_cast<ShapeMultiPatch*>(copy->geometry);
        // Both part arrays need saving here, as copyScalars restores neither of them.
        int* parts = to->parts;
        int* partTypes = to->partTypes;
        copyScalars(to, from);
        to->parts = parts;
        to->partTypes = partTypes;
        copyValues(to->points, from->points, from->numPoints);
        copyValues(to->parts, from->parts, from->numParts);
        copyValues(to->partTypes, from->partTypes, from->numParts);
        copyValues(to->zValues, from->zValues, from->numPoints);
        copyValues(to->mValues, from->mValues, from->numPoints);
        break;
    }
    case ShapeFamily::None:
        copy = newShapeRecord(kShapeNull, 0, 0, false, false);
        break;
    }
    // Set after the switch so that it holds for every family, including a source without geometry.
    copy->shapeType = source.shapeType;
    copy->recordNumber = source.recordNumber;
    copy->contentLength = source.contentLength;
    return copy;
}

// Releases the geometry and arrays too, as they share the block. The link is not followed, so a
// record inside a chain must be unlinked first.
void freeShapeRecord(ShapeRecord* record)
{
    std::free(record);
}

void freeShapeChain(ShapeRecord* first)
{
    while (first) {
        // The link lies inside the block about to be freed, so it is read beforehand. A null chain
        // is simply skipped.
        ShapeRecord* next = first->next;
        freeShapeRecord(first);
        first = next;
    }
}
