#include "gui/maps/ShapeLayerKinds.h"

#include "core/shapes/ZShapeData.h"

#include <cstring>

bool isPointShapeType(int type) { return type == kShapePoint || type == kShapePointZ || type == kShapePointM; }

bool isPolylineShapeType(int type)
{
    return type == kShapePolyLine || type == kShapePolyLineZ || type == kShapePolyLineM;
}

bool isPolygonShapeType(int type) { return type == kShapePolygon || type == kShapePolygonZ || type == kShapePolygonM; }

QString shapeFieldName(const DbaseFieldDescriptor& field)
{
    return QString::fromLatin1(field.name, int(strnlen(field.name, sizeof(field.name))));
}

int shapeFieldIndex(const ZShapeData& layer, const QString& name)
{
    for (int f = 0; f < layer.m_fieldDescriptors.size(); ++f)
        if (shapeFieldName(layer.m_fieldDescriptors[f]) == name)
            return f;
    return -1;
}

QString sectionIndicator(bool expanded)
{
    return expanded ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png");
}
