#pragma once

class QXmlStreamReader;
class QXmlStreamWriter;

// One entry of a multiple-lake system: entry 0 is the center lake (its sill is not used), the
// further entries its sublakes with their sill elevations.
class ZLAKSubLake
{
public:
    ZLAKSubLake() = default;
    ZLAKSubLake(int lakeId, double sill) : m_LakeID(lakeId), m_Sillvt(sill) {}
    virtual ~ZLAKSubLake() = default;

    // The "Sublake" element; the reader takes the next start element's attributes, keeping the
    // present values for the ones missing, and always reports success.
    void writeXML(QXmlStreamWriter& writer) const;
    bool readXML(QXmlStreamReader& reader);

    bool operator==(const ZLAKSubLake& other) const { return m_LakeID == other.m_LakeID && m_Sillvt == other.m_Sillvt; }

    double m_DataVersion = 1.0;
    int m_LakeID = 0;  // lake number (ISUB), from 1
    double m_Sillvt = 0.0;
};
