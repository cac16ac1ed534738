#pragma once

#include "core/tree/ZObjectData.h"
#include "core/geometry/ZPoint2D.h"
#include "core/model/ModelGeoreference.h"
#include "core/model/ModelUnits.h"

#include <QDateTime>
#include <QList>

// Base of the finite-difference model objects: units, date-time display format, georeference
// and the engines' run time stamps, stored in the model document's element "ZFDModelDetails".
// Its common-data pair writes and reads that element; the shared "CommonData" is written by
// calling the data-object base's versions directly.
class ZFDModel : public ZObjectData
{
public:
    explicit ZFDModel(ZItemLink* item = nullptr);
    ~ZFDModel() override;

    void writeCommonDataXML(QXmlStreamWriter& writer) override;
    void readCommonDataXML(QXmlStreamReader& reader, bool readNext) override;

    int lengthUnit = 1;          // 0 foot, 1 meter, 2 centimeter
    int timeUnit = 0;            // 0 second, 1 minute, 2 hour, 3 day, 4 year
    int massUnit = 0;
    int concentrationUnit = 1;
    int datetimeFormat = 1;
    double GridLongitude = 0;
    double GridLatitude = 0;
    double GridAzimuth = 90;
    QList<ZPoint2D> Corners;
    int GeoreferencingMethod = 0;
    double ActualGridAzimuth = 90;
    QDateTime ModflowTimeStampStart;
    QDateTime ModflowTimeStamp;
    QDateTime MT3DMSTimeStamp;
    QDateTime PHT3DTimeStamp;
    QDateTime PESTTimeStamp;
    QDateTime SEAWATTimeStamp;

    // The units and the georeference above, as values.
    ModelUnits units() const;
    ModelGeoreference georeference() const;
};
