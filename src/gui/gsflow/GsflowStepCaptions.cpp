/*
 * Builds the progress caption shown while the GSFLOW input files are written, from the step, its
 * name and, for observation data, the day reached. The name table is indexed by the value of
 * GsflowBuildStep, so its order has to follow that enumeration. Names are stored as marked source
 * texts and translated when a caption is asked for, not when the table is set up.
 */
#include "gui/gsflow/GsflowStepCaptions.h"

#include <QCoreApplication>

#include <array>

namespace {

// The steps' names, in their order.
const std::array<const char*, kGsflowBuildStepCount> kStepNames = {
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Control File"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Humidity Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Pan Evaporation Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Potential ET Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Precip Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Runoff Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Snow Depth Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Solrad Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Wind Speed Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Tmax Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Read Tmin Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Write Observation Data"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Dimension"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "GSFLOW Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Cascade Flow Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Precip Distribution Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Temperature Distribution Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Solar Radiation Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Potential ET Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Transpiration Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Interception Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Snow Computation Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Surface Runoff Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Surface Depression Storage Module"),
    QT_TRANSLATE_NOOP("GsflowStepCaptions", "Soil Zone Module"),
};

// The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the source text.
QString captionText(const char* source)
{
    return QCoreApplication::translate("GsflowStepCaptions", source);
}

}  // namespace

// A positive day replaces the step's name by the day count, while the step number stays. Day 3 of
// 365 gives "Observation Data (day 3/365)"; with day 0 or less, days is not used.
QString GsflowStepCaptions::caption(GsflowBuildStep step, int day, int days)
{
    const int index = int(step);
    // Guards the array access below: a step value outside the table gives an empty caption.
    if (index < 0 || index >= kGsflowBuildStepCount)
        return QString();
    const QString name = day > 0 ? captionText("Observation Data (day %1/%2)").arg(day).arg(days)
                                 : captionText(kStepNames[std::size_t(index)]);
    // Steps count from 0 and captions from 1, so step value 4 reads as step 5, "Read Precip
    // Observation Data". The name is filled in last, so a percent marker inside it could not be
    // taken for a later argument's place.
    return captionText("Building GSFLOW Input Files (%1 of %2): %3")
        .arg(index + 1)
        .arg(kGsflowBuildStepCount)
        .arg(name);
}
