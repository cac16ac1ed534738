#pragma once

#include "core/tree/ZObjectData.h"
#include "core/shapes/DbaseTable.h"
#include "core/shapes/ShapeRecord.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class OGRCoordinateTransformation;
class OGRSpatialReference;
class XDataStream;
class ZSymbolData;

// One shapefile layer of the map: its records in map coordinates, its attribute table as texts,
// its display settings and symbology. Everything, geometry and attributes included, is stored in
// the layer's project row, so a layer once added no longer needs its files.
class ZShapeData : public ZObjectData
{
public:
    explicit ZShapeData(ZItemLink* item = nullptr);
    ~ZShapeData() override;

    // The most attribute values (records × fields) a layer holds: each record has a text for
    // every field of the table, also past the table's end, so a small table of many fields beside
    // a main file of many records would take gigabytes. A million records of 16 fields; the
    // layer's stored document holds 4 bytes of each at least.
    static constexpr qint64 kMostAttributeValues = qint64(1) << 24;

    // Reads the shapefile of a ".shp" path (any case) with its ".dbf" (required) and, in a
    // geographic project with m_projectOnLoad set, its ".prj". False, after a message naming the
    // file, when either file cannot be read, its table holds more values than a layer may, or the
    // memory for it cannot be had; the layer is then empty.
    bool loadShapefile(const QString& path);
    void setFileNames(const QString& base);
    // The two halves of a load; false with the reason in error.
    bool readMainFile(QString* error = nullptr);
    bool readAttributeTable(QString* error = nullptr);
    void projectSourceShapes();
    bool transformPoint(double& x, double& y);

    void prepareData() override;
    void updateBounds() override;
    void computeBounds();
    void clearShapes();
    void clearSourceShapes();

    // Value of field `field` of record `record` (both from 0); empty outside the table.
    QString GetAttributeText(int field, int record) const;

    bool writeXML() override;
    bool readXML() override;
    QByteArray composeXML();
    // The document of a project row; false with the message in error (the reader's error, or
    // the embedded data's) and the layer empty when the embedded data is damaged.
    bool readDocument(const QByteArray& document, QString* error);

    QList<ShapeRecord*> m_sourceShapes;
    QList<ShapeRecord*> m_shapes;
    int shapeType = -1;
    unsigned int numberofShapes = 0;
    int NumberOfFields = 0;
    QVector<DbaseFieldDescriptor> m_fieldDescriptors;
    QStringList m_attributeValues;
    QString m_shpFileName;
    QString m_dbfFileName;
    QString m_prjFileName;
    OGRSpatialReference* m_spatialReference = nullptr;
    OGRCoordinateTransformation* m_transformation = nullptr;
    int m_projectOnLoad = 0;
    bool m_showLoadProgress = true;
    double m_extentArea = 0;
    ZSymbolData* m_symbolData;
    static const int m_symbolSizes[10];

    QColor ColorFill{255, 255, 0};
    QColor ColorOutline{255, 255, 255};
    int m_LineWidth = 1;
    int m_symbolNumber = 4;
    int m_symbolSize = 2;
    int m_identifyField = 0;
    bool FeatureData_Expanded = true;
    bool PointFeature_Expanded = true;
    bool PolylineFeature_Expanded = true;
    bool PolygonFeature_Expanded = true;
    int ShowLabel = 0;
    int LabelField = 0;
    int labelFontSize = 1;
    int polylineLabelDistance = 1;
    QColor labelColor{255, 255, 255};
    int labelingStyle = 0;
    bool m_fillPolygon = true;
    int ApproximationTolerance = 20;

private:
    void resetBox();
    void extendBox(double x, double y);
    void finishBox();
    void clearLayer();
    // A half of a load whose memory cannot be had fails with that reason, the layer emptied.
    bool readWithinMemory(const std::function<bool()>& read, QString& reason);
    void readProjection();
    void releaseProjection();
    QString attributeText(const DbaseTable& table, int field) const;
    void writeDetails(QXmlStreamWriter& writer) const;
    void readDetails(QXmlStreamReader& reader);
    QByteArray featureData() const;
    void readFeatureData(const QByteArray& encoded);
    ShapeRecord* readRecord(XDataStream& stream) const;
};
