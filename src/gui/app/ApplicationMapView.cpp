#include "gui/app/ApplicationMapView.h"

ApplicationMapView::Maker& ApplicationMapView::maker()
{
    static Maker installed;
    return installed;
}
