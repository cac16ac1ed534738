/*
 * Compares stream segment records and stores them as attributes of an XML element. Reading and
 * writing go through one shared table of settings, so the two directions cannot drift apart in
 * their names or order.
 */
#include "core/packages/str/ZModflowSTRSegment.h"

#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// The stored attributes, in written order; an absent tributary reads as none.
const SettingTable<ZModflowSTRSegment>& segmentSettings()
{
    using S = ZModflowSTRSegment;
    using Setting = SettingTable<S>::Setting;
    // Stops the build if the number of slots changes, because the ten keys below are listed by
    // hand.
    static_assert(S::kTributaries == 10, "one tributary key per slot");
    static const SettingTable<S> table{
        {"m_DataVersion", &S::m_DataVersion},
        {"SegmentNumber", &S::SegmentNumber},
        {"Iupseg", &S::Iupseg},
        {"name", &S::name},
        Setting::element("tribs0", &S::tribs, 0, 0),
        Setting::element("tribs1", &S::tribs, 1, 0),
        Setting::element("tribs2", &S::tribs, 2, 0),
        Setting::element("tribs3", &S::tribs, 3, 0),
        Setting::element("tribs4", &S::tribs, 4, 0),
        Setting::element("tribs5", &S::tribs, 5, 0),
        Setting::element("tribs6", &S::tribs, 6, 0),
        Setting::element("tribs7", &S::tribs, 7, 0),
        Setting::element("tribs8", &S::tribs, 8, 0),
        Setting::element("tribs9", &S::tribs, 9, 0),
    };
    return table;
}

}  // namespace

bool ZModflowSTRSegment::operator==(const ZModflowSTRSegment& o) const
{
    // Tributaries are compared slot by slot, so the same numbers in another order make the records
    // unequal.
    return m_DataVersion == o.m_DataVersion && SegmentNumber == o.SegmentNumber && Iupseg == o.Iupseg
           && std::equal(std::begin(tribs), std::end(tribs), std::begin(o.tribs)) && name == o.name;
}

void ZModflowSTRSegment::writeXML(QXmlStreamWriter& w) const
{
    w.writeStartElement(QStringLiteral("Segment"));
    segmentSettings().write(w, *this);
    w.writeEndElement();
}

void ZModflowSTRSegment::readXML(QXmlStreamReader& reader)
{
    // Only attributes are read; the reader stays on the start element and the caller must move
    // past it.
    segmentSettings().read(reader.attributes(), *this);
}
