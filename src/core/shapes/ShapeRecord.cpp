#include "shapes/ShapeRecord.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

template <typename T>
T* copyArray(const T* source, int count)
{
    if (!source || count <= 0)
        return nullptr;
    T* copy = static_cast<T*>(std::malloc(sizeof(T) * size_t(count)));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, source, sizeof(T) * size_t(count));
    return copy;
}

template <typename T>
T* copyStruct(const void* source)
{
    T* copy = static_cast<T*>(std::malloc(sizeof(T)));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, source, sizeof(T));
    return copy;
}

void* copyGeometry(const ShapeRecord& record)
{
    const void* source = record.geometry;
    switch (shapeFamily(record.shapeType)) {
    case ShapeFamily::Point:
        return copyStruct<ShapePoint>(source);
    case ShapeFamily::MultiPoint: {
        auto* copy = copyStruct<ShapeMultiPoint>(source);
        const int n = copy->numPoints;
        copy->points = copyArray(copy->points, n);
        copy->zValues = copyArray(copy->zValues, n);
        copy->mValues = copyArray(copy->mValues, n);
        return copy;
    }
    case ShapeFamily::Poly: {
        auto* copy = copyStruct<ShapePoly>(source);
        const int n = copy->numPoints;
        copy->points = copyArray(copy->points, n);
        copy->parts = copyArray(copy->parts, copy->numParts);
        copy->zValues = copyArray(copy->zValues, n);
        copy->mValues = copyArray(copy->mValues, n);
        return copy;
    }
    case ShapeFamily::MultiPatch: {
        auto* copy = copyStruct<ShapeMultiPatch>(source);
        const int n = copy->numPoints;
        copy->points = copyArray(copy->points, n);
        copy->parts = copyArray(copy->parts, copy->numParts);
        copy->partTypes = copyArray(copy->partTypes, copy->numParts);
        copy->zValues = copyArray(copy->zValues, n);
        copy->mValues = copyArray(copy->mValues, n);
        return copy;
    }
    case ShapeFamily::None:
        break;
    }
    return nullptr;
}

void freeGeometry(int shapeType, void* geometry)
{
    if (!geometry)
        return;
    switch (shapeFamily(shapeType)) {
    case ShapeFamily::MultiPoint: {
        auto* g = static_cast<ShapeMultiPoint*>(geometry);
        std::free(g->points);
        std::free(g->zValues);
        std::free(g->mValues);
        break;
    }
    case ShapeFamily::Poly: {
        auto* g = static_cast<ShapePoly*>(geometry);
        std::free(g->points);
        std::free(g->parts);
        std::free(g->zValues);
        std::free(g->mValues);
        break;
    }
    case ShapeFamily::MultiPatch: {
        auto* g = static_cast<ShapeMultiPatch*>(geometry);
        std::free(g->points);
        std::free(g->parts);
        std::free(g->partTypes);
        std::free(g->zValues);
        std::free(g->mValues);
        break;
    }
    case ShapeFamily::Point:
    case ShapeFamily::None:
        break;
    }
    std::free(geometry);
}

}  // namespace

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

bool shapeTypeHasZ(int shapeType)
{
    return (shapeType > 10 && shapeType < 20) || shapeType == kShapeMultiPatch;
}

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

ShapeRecord* copyShapeRecord(const ShapeRecord& record)
{
    auto* copy = static_cast<ShapeRecord*>(std::calloc(1, sizeof(ShapeRecord)));
    if (!copy)
        throw std::bad_alloc();
    copy->recordNumber = record.recordNumber;
    copy->contentLength = record.contentLength;
    copy->shapeType = record.shapeType;
    try {
        copy->geometry = record.geometry ? copyGeometry(record) : nullptr;
    } catch (...) {
        std::free(copy);
        throw;
    }
    return copy;
}

void freeShapeRecord(ShapeRecord* record)
{
    if (!record)
        return;
    freeGeometry(record->shapeType, record->geometry);
    std::free(record);
}

void freeShapeChain(ShapeRecord* first)
{
    while (first) {
        ShapeRecord* next = first->next;
        freeShapeRecord(first);
        first = next;
    }
}
