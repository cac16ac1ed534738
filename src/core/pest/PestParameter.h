#pragma once

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// One PEST parameter of the set-up, under PEST's own field names. Only active parameters reach
// the control file and the packages' templates.
class PestParameter
{
public:
    enum Transform { None = 0, Log = 1, Fixed = 2, Tied = 3 };

    virtual ~PestParameter() = default;

    // The attributes of the "PestParameter" element the reader stands on (of the next start
    // element when readNext); the reader is left at the element's end.
    bool readXML(QXmlStreamReader& reader, bool readNext);
    void writeXML(QXmlStreamWriter& writer) const;
    // The transform "pest.pst" gives it: a tied one (or one of a code past the four) that names
    // no parameter to follow ("none") is untransformed, one that names one is tied.
    int writtenTransform() const;

    double dataVersion = 1.0;
    QString Description;
    int isActive = 1;
    QString PARNME;
    int PARTRANS = None;
    int PARCHGLIM = 1;  // 0 relative, otherwise factor
    double PARVAL1 = 0.0;
    double PARLBND = 0.0;
    double PARUBND = 0.0;
    int PARGP = 1;  // group number, 1 to 500
    double SCALE = 1.0;
    double OFFSET = 0.0;
    int DERCOM = 1;
    QString PARTIED = QStringLiteral("none");
};
