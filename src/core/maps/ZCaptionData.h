#pragma once

#include "core/tree/ZObjectData.h"
#include "core/geometry/ZPoint2D.h"

#include <QColor>
#include <QDateTime>
#include <QString>

class ZModflowData;

// A caption: text drawn over the map view in a frame placed in normalized viewport coordinates
// of the view (0 to 1, x to the right, y upward). The caption text is the description; it may
// hold placeholders for the model time ("{yyyy}", "{p}", ...) and the two characters "\n" for
// a line break. The font codes are VTK's: family 0 Arial, 1 Courier, 2 Times; alignment 0 left,
// 1 centred, 2 right.
class ZCaptionData : public ZObjectData
{
public:
    explicit ZCaptionData(ZItemLink* owner = nullptr);

    bool writeXML() override;
    bool readXML() override;
    QByteArray composeXML();
    // False with the reader's message in error; the values read so far stay.
    bool readDocument(const QByteArray& document, QString* error);

    // The text as shown for the date/time and the active model (none: null). placeholdersFound
    // tells whether the date/time was valid and the text held a placeholder; then every
    // placeholder with a value is replaced and those without one stay as typed.
    QString processedText(const QDateTime& when, const ZModflowData* activeModel, bool& placeholdersFound) const;

    // The placeholders in the order they are replaced.
    static const QStringList& placeholders();

    ZPoint2D p1 = ZPoint2D(0.02, 0.88);  // lower-left corner of the frame
    ZPoint2D p2 = ZPoint2D(0, 0);        // width and height of the frame
    QColor color = Qt::white;
    qint32 FontFamily = 0;
    qint32 FontWeight = 0;
    qint32 FontStyle = 0;
    qint32 TextAlignment = 0;
    bool TextShadow = false;
    bool initialized = false;
    bool isEnabled = true;
};
