#pragma once

// Records of a shapefile's main file as the layer keeps and draws them: plain structures on the
// C heap. A node is one block holding the node, its geometry and the geometry's arrays (made by
// newShapeRecord), so a layer of many small records costs one allocation per record; it belongs
// to whoever holds it and goes with freeShapeRecord. An absent array is a null pointer.

// Shape type codes of the main file.
enum ShapeTypeCode {
    kShapeNull = 0,
    kShapePoint = 1,
    kShapePolyLine = 3,
    kShapePolygon = 5,
    kShapeMultiPoint = 8,
    kShapePointZ = 11,
    kShapePolyLineZ = 13,
    kShapePolygonZ = 15,
    kShapeMultiPointZ = 18,
    kShapePointM = 21,
    kShapePolyLineM = 23,
    kShapePolygonM = 25,
    kShapeMultiPointM = 28,
    kShapeMultiPatch = 31
};

struct ShapeXY
{
    double x;
    double y;
};

struct ShapeFileHeader
{
    double Xmin, Ymin, Xmax, Ymax, Zmin, Zmax, Mmin, Mmax;
    int fileCode;    // 9994
    int fileLength;  // in 16-bit words
    int version;
    int shapeType;
};

// firstPointId in every geometry: the number of points of all earlier records of the file.
struct ShapePoint
{
    double x, y;
    int firstPointId;
    bool outsideView, drawn;
    double z;  // PointZ
    double m;  // PointZ and PointM
};

struct ShapeMultiPoint
{
    ShapeXY* points;
    double Xmin, Ymin, Xmax, Ymax;
    int firstPointId;
    int numPoints;
    double* zValues;
    double* mValues;
    double Zmin, Zmax, Mmin, Mmax;
};

// PolyLine and Polygon with their Z and M forms; parts[i] is the index in points of part i's
// first point.
struct ShapePoly
{
    ShapeXY* points;
    int* parts;
    double labelScale;
    double Xmin, Ymin, Xmax, Ymax;
    int firstPointId;
    int numParts;
    int numPoints;
    bool outsideView, drawn;
    double* zValues;
    double* mValues;
    double Zmin, Zmax, Mmin, Mmax;
};

struct ShapeMultiPatch
{
    ShapeXY* points;
    int* parts;
    int* partTypes;
    double* zValues;
    double* mValues;
    double Xmin, Ymin, Xmax, Ymax, Zmin, Zmax, Mmin, Mmax;
    int firstPointId;
    int numParts;
    int numPoints;
};

struct ShapeRecord
{
    void* geometry;  // the structure of shapeType's family; null for a Null record
    ShapeRecord* next;
    int recordNumber;
    int contentLength;  // in 16-bit words, without the 8-byte record header
    int shapeType;
};

enum class ShapeFamily { None, Point, MultiPoint, Poly, MultiPatch };

// The structure a shape type fills; None for Null and unknown types.
ShapeFamily shapeFamily(int shapeType);
bool shapeTypeHasZ(int shapeType);

// Points of a record that has geometry (a point record counts one).
int shapePointCount(const ShapeRecord& record);
// The x, y array of a multipoint, poly or multipatch record; null for points and Null records.
ShapeXY* shapePoints(const ShapeRecord& record);

// A new zeroed node of the type with its geometry and arrays in place: for every family but the
// point, points and parts (and part types for a multipatch) of the given counts, z values when
// withZ, m values when withM; the counts are set. A Null or unknown type gets no geometry.
// Throws std::bad_alloc.
ShapeRecord* newShapeRecord(int shapeType, int numParts, int numPoints, bool withZ, bool withM);
// A new node with the same numbers and a deep copy of the geometry (absent arrays stay absent);
// next is null.
ShapeRecord* copyShapeRecord(const ShapeRecord& record);
// Releases the node with its geometry and arrays (not the rest of the chain).
void freeShapeRecord(ShapeRecord* record);
// Releases the whole chain that starts at first.
void freeShapeChain(ShapeRecord* first);
