/*
 * Moves a map point through a translation, a uniform scaling and a rotation, in one of six orders.
 * The order number picks a row of steps, and each step changes the caller's x and y in place, so a
 * later step works on the result of the earlier ones. Nothing is stored between calls.
 */
#include "app/ZTransformationData.h"

#include <QStringList>
#include <cmath>

namespace {

// A coordinate absent from a short list counts as 0, so an empty centre means the origin. The
// index must not be negative.
double component(const QList<double>& values, int index)
{
    return index < values.size() ? values.at(index) : 0.0;
}

}  // namespace

ZTransformationData::ZTransformationData() = default;

ZTransformationData::~ZTransformationData() = default;

// A text's position is its order number, so this list must keep the same sequence as stepsByOrder
// in apply.
QStringList ZTransformationData::orderTexts()
{
    return {"Translate->Scale->Rotate", "Translate->Rotate->Scale", "Rotate->Translate->Scale",
            "Rotate->Scale->Translate", "Scale->Translate->Rotate", "Scale->Rotate->Translate"};
}

// Order matters: with translate (10, 0), scale 2 about the origin and no rotation, the point (1,
// 0) becomes (22, 0) in order 0 but (12, 0) in order 4.
void ZTransformationData::apply(double& x, double& y) const
{
    using Step = void (ZTransformationData::*)(double&, double&) const;
    const Step T = &ZTransformationData::applyTranslation;
    const Step S = &ZTransformationData::applyScaling;
    const Step R = &ZTransformationData::applyRotation;
    const Step stepsByOrder[6][3] = {{T, S, R}, {T, R, S}, {R, T, S}, {R, S, T}, {S, T, R}, {S, R, T}};
    // An unknown order number leaves the point unchanged.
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
    x = cx + m_scale * (x - cx);
    y = cy + m_scale * (y - cy);
}

void ZTransformationData::applyRotation(double& x, double& y) const
{
    // A positive angle turns counter-clockwise with y pointing up: 90 degrees about the origin
    // takes (1, 0) to (0, 1).
    const double cx = component(m_RotationCenter, 0);
    const double cy = component(m_RotationCenter, 1);
    const double radians = m_Angle * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Both offsets are taken before x is overwritten, because the new y still needs the old x.
    const double dx = x - cx;
    const double dy = y - cy;
    x = dx * c - dy * s + cx;
    y = dx * s + dy * c + cy;
}
