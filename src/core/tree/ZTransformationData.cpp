/*
 * Moves a point through translation, scaling and rotation, each a private step that updates x and
 * y in place, in the sequence a stored code selects from a table. The result of one step is the
 * input of the next, so the order matters. One settings table serves both writing and reading,
 * which keeps the stored attributes the same in both directions.
 */
#include "core/tree/ZTransformationData.h"

#include "core/values/SettingTable.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

double component(const QList<double>& values, int index)
{
    // A list shorter than two entries counts its missing components as 0 instead of being read
    // past its end.
    return index < values.size() ? values.at(index) : 0.0;
}

// The stored parameters, in written order; an absent one keeps its member.
const SettingTable<ZTransformationData>& transformationSettings()
{
    using T = ZTransformationData;
    static const SettingTable<T> table{
        {"translate", &T::translate},
        {"m_scale", &T::m_scale},
        {"m_ScalingCenter", &T::m_ScalingCenter},
        {"m_Angle", &T::m_Angle},
        {"m_RotationCenter", &T::m_RotationCenter},
        {"m_RotationAxis", &T::m_RotationAxis},
        {"m_transformationOrder", &T::m_transformationOrder},
    };
    return table;
}

}  // namespace

ZTransformationData::ZTransformationData() = default;

ZTransformationData::~ZTransformationData() = default;

QStringList ZTransformationData::orderTexts()
{
    return {"Translate->Scale->Rotate", "Translate->Rotate->Scale", "Rotate->Translate->Scale",
            "Rotate->Scale->Translate", "Scale->Translate->Rotate", "Scale->Rotate->Translate"};
}

void ZTransformationData::apply(double& x, double& y) const
{
    using Step = void (ZTransformationData::*)(double&, double&) const;
    const Step T = &ZTransformationData::applyTranslation;
    const Step S = &ZTransformationData::applyScaling;
    const Step R = &ZTransformationData::applyRotation;
    // Row n belongs to order code n and must match orderTexts(). With a translation of 10, scale 2
    // about 0 and no rotation, x = 1 gives 22 under code 0, but 12 under code 4.
    const Step stepsByOrder[6][3] = {{T, S, R}, {T, R, S}, {R, T, S}, {R, S, T}, {S, T, R}, {S, R, T}};
    if (m_transformationOrder < 0 || m_transformationOrder >= 6)
        return;
    for (Step step : stepsByOrder[m_transformationOrder])
        (this->*step)(x, y);
}

void ZTransformationData::applyTranslation(double& x, double& y) const
{
    x += component(translate, 0);
    y += component(translate, 1);
}

void ZTransformationData::applyScaling(double& x, double& y) const
{
    const double cx = component(m_ScalingCenter, 0);
    const double cy = component(m_ScalingCenter, 1);
    // The centre stays fixed: with cx = 10 and scale 2, x = 13 becomes 16.
    x = cx + m_scale * (x - cx);
    y = cy + m_scale * (y - cy);
}

void ZTransformationData::applyRotation(double& x, double& y) const
{
    const double cx = component(m_RotationCenter, 0);
    const double cy = component(m_RotationCenter, 1);
    const double radians = m_Angle * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Both offsets are taken before x is overwritten, because the new y also needs the old x.
    const double dx = x - cx;
    const double dy = y - cy;
    x = dx * c - dy * s + cx;
    y = dx * s + dy * c + cy;
}

void ZTransformationData::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("Transformation");
    transformationSettings().write(writer, *this);
    writer.writeEndElement();
}

void ZTransformationData::readXML(QXmlStreamReader& reader, bool readNext)
{
    transformationSettings().read(RecordXml::startReading(reader, readNext), *this);
    // Moves to the end of the element, so the caller can go on with its next sibling.
    reader.skipCurrentElement();
}
