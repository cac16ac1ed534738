#pragma once

#include <QColor>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// How the particle-placing tool lays new particles into each chosen cell: counts on the six
// faces, inside the cell and on circles around its centre, the grid intervals of the chosen
// cells, and the colour and tag of the new particles. Counts whose product is 0 place nothing.
class AddParticleSetting
{
public:
    AddParticleSetting() = default;
    AddParticleSetting(const AddParticleSetting&) = default;
    AddParticleSetting& operator=(const AddParticleSetting&) = default;
    virtual ~AddParticleSetting() = default;

    bool operator==(const AddParticleSetting& other) const;

    // One element "AddParticleSetting" whose attributes hold the fields.
    bool writeXML(QXmlStreamWriter& writer) const;
    // Absent attributes keep the field, except "OptimizeDistribution", which then reads false.
    bool readXML(QXmlStreamReader& reader, bool readNext);

    double m_DataVersion = 1.0;
    bool onCellFace = true;
    int leftRow = 0;
    int leftLayer = 1;
    int rightRow = 0;
    int rightLayer = 1;
    int frontColumn = 0;
    int frontLayer = 1;
    int backColumn = 0;
    int backLayer = 1;
    int lowerRow = 0;
    int lowerColumn = 0;
    int upperRow = 0;
    int upperColumn = 0;
    bool withinCells = true;
    int layer = 1;
    int Row = 1;
    int column = 1;
    bool onCircles = true;
    int circleN = 0;
    int circleLayer = 1;
    double circleRadius = 20.0;
    QColor color = QColor(Qt::blue);
    QString tag;
    bool OptimizeDistribution = true;
    int rowInterval = 1;
    int columnInterval = 1;
};
