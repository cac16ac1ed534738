#pragma once

#include "core/tree/ZObjectData.h"
#include "core/geometry/ZComplexPolygon2D.h"

#include <QColor>
#include <QList>


// A saved view: a named outline of one or more closed parts on the map. Within a part, points
// alternate vertex and edge mid-point; a part of n vertices holds 2n points, the last being the
// mid-point of the closing edge.
class ZViewData : public ZObjectData
{
public:
    // An empty outline; the interface sets it from the current view.
    explicit ZViewData(ZItemLink* owner = nullptr);

    bool writeXML() override;
    bool readXML() override;
    // The stored document, without the database; false with the reader's message in error.
    QByteArray composeXML();
    bool readDocument(const QByteArray& document, QString* error);

    bool containsPoint(const ZPoint2D& p) const;
    // One ring per part with all of its points (vertices and mid-points), in order.
    QList<QList<ZPoint2D>> toPolygons() const;

    // Outline through four corners (lower left, upper left, upper right, lower right on screen).
    void setFromCorners(const ZPoint2D& a, const ZPoint2D& b, const ZPoint2D& c, const ZPoint2D& d);
    // Outline from plain vertices: mid-points are added after every vertex.
    void setFromPolygon(const ZComplexPolygon2D& polygon);
    bool insertVertexAt(int i);
    void removeVertexAt(int i);
    void moveVertex(int i, double x, double y);
    void removePart(int k);
    int partOfPoint(int i) const;
    int partPointCount(int k) const;

    QString name;
    QString comments;
    double zoomScale = 0;
    int showVertices = 1;
    QColor color = QColor(255, 255, 255, 255);
    ZComplexPolygon2D outline;

private:
    int partEnd(int k) const;
    // Part starts that come from a file: ascending, even, inside the points, the first 0.
    bool outlineIsConsistent() const;
    // Puts mid-point m back half-way between its two neighbouring vertices of its part.
    void recentre(int m);
};
