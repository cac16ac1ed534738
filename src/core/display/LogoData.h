#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QImage>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// The on-map box of an object: its logo or legend, where it sits and how it is drawn.
class LogoData
{
public:
    LogoData() = default;
    virtual ~LogoData() = default;

    // Element "LogoData"; absent attributes give the defaults of readXML, not the constructor's.
    void writeXML(QXmlStreamWriter& writer) const;
    void readXML(QXmlStreamReader& reader, bool readNext);

    QString dataVerion;
    QImage image;
    ZPoint2D p1{10, 50};
    ZPoint2D p2{150, 150};
    double opacity = 80;
    int width = 15;
    bool isOn = false;
    bool isEnabled = true;
    bool ProportionalResizeOn = true;
    bool anchorLeft = true;
    bool anchorBottom = true;
};
