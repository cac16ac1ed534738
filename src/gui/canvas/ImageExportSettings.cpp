/*
 * Keeps one record of export choices for the whole run, shared by all callers and made at first
 * use.
 */
#include "gui/canvas/ImageExportSettings.h"

#include <algorithm>

namespace {

struct Remembered
{
    QString fileName;
    QString filter;
    int magnification = 1;
};

Remembered& remembered()
{
    static Remembered state;
    return state;
}

}  // namespace

QString ImageExportSettings::lastFileName()
{
    return remembered().fileName;
}

QString ImageExportSettings::lastFilter()
{
    return remembered().filter;
}

void ImageExportSettings::rememberSaved(const QString& fileName, const QString& filter)
{
    remembered().fileName = fileName;
    remembered().filter = filter;
}

int ImageExportSettings::magnification()
{
    return remembered().magnification;
}

ImageExportSettings::Magnified::Magnified(int magnification)
{
    // Zero and negative values become 1, so proportional drawing never scales by nothing.
    remembered().magnification = std::max(1, magnification);
}

ImageExportSettings::Magnified::~Magnified()
{
    // Returns to 1, not to an earlier value, so captures must not be nested.
    remembered().magnification = 1;
}
