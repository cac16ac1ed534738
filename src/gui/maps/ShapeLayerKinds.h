#pragma once

#include <QString>

struct DbaseFieldDescriptor;
class ZShapeData;

// Small facts about shapefile layers that their drawing, tree item and tables share.

bool isPointShapeType(int shapeType);
bool isPolylineShapeType(int shapeType);
bool isPolygonShapeType(int shapeType);
// The field's name: its bytes up to the first NUL.
QString shapeFieldName(const DbaseFieldDescriptor& field);
// Index of the layer's field of that name; -1 when there is none.
int shapeFieldIndex(const ZShapeData& layer, const QString& name);
// The section-row indicator of setting and property tables.
QString sectionIndicator(bool expanded);
