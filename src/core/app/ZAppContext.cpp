#include "app/ZAppContext.h"

#include "geometry/PlaneRotation.h"

#include <cmath>

namespace {

const double kPi = 3.141592653589793;
ZAppContext* currentContext = nullptr;

}  // namespace

const double ZAppContext::worldLimit = 20037508.0;

ZAppContext* appContext() { return currentContext; }

void setAppContext(ZAppContext* context) { currentContext = context; }

ZAppContext::ZAppContext()
{
    if (!currentContext)
        currentContext = this;
}

ZAppContext::~ZAppContext()
{
    if (currentContext == this)
        currentContext = nullptr;
}

void ZAppContext::setMapRotation(double angle, const ZPoint2D& centre)
{
    rotationAngle = angle;
    rotationRadians = angle * kPi / 180.0;
    rotationSin = std::sin(rotationRadians);
    rotationCos = std::cos(rotationRadians);
    rotationSinNeg = std::sin(-rotationRadians);
    rotationCosNeg = std::cos(-rotationRadians);
    rotationCentre = centre;
}

ZPoint2D ZAppContext::viewToMap(const ZPoint2D& point) const { return viewToMapAbout(point, rotationCentre); }

void ZAppContext::viewToMap(double& x, double& y) const { viewToMapAbout(x, y, rotationCentre); }

ZPoint2D ZAppContext::viewToMapAbout(const ZPoint2D& point, const ZPoint2D& centre) const
{
    ZPoint2D result = point;
    viewToMapAbout(result.x, result.y, centre);
    return result;
}

void ZAppContext::viewToMapAbout(double& x, double& y, const ZPoint2D& centre) const
{
    if (rotationRadians == 0.0)
        return;
    rotatePoint(x, y, centre.x, centre.y, rotationSinNeg, rotationCosNeg, x, y);
}

ZPoint2D ZAppContext::mapToView(const ZPoint2D& point) const
{
    ZPoint2D result = point;
    mapToView(result.x, result.y);
    return result;
}

void ZAppContext::mapToView(double& x, double& y) const
{
    if (rotationRadians == 0.0)
        return;
    rotatePoint(x, y, rotationCentre.x, rotationCentre.y, rotationSin, rotationCos, x, y);
}
