#pragma once

#include "core/tree/ZObjectData.h"

// An image laid over the map view at a place given in view pixels. The picture with its place,
// size, opacity and interaction switch lives in the inherited on-map box (m_LogoData); the
// description holds the path of the picture's source file.
class ZImageData : public ZObjectData
{
public:
    explicit ZImageData(ZItemLink* owner = nullptr);

    bool writeXML() override;
    bool readXML() override;
    QByteArray composeXML();
    // False with the reader's message in error; the values read so far stay.
    bool readDocument(const QByteArray& document, QString* error);

    QString m_qsUnused;
};
