#pragma once

#include <functional>

struct EnginePaths;
struct Preferences;
struct PestRunSettings;
class QString;
class QWidget;
class ZModflowData;
class ZObservation;

// The windows the model item opens that belong to the areas above it: the observation charts
// and the PEST run dialog. Those areas install them at start-up; without them nothing opens.
struct ModelItemOpeners
{
    // Shows the line or scatter chart of one kind of observation; false when none was shown.
    std::function<bool(QWidget* parent, ZObservation* observations, const QString& kind, bool scatter)> chart;
    // The PEST run dialog of the model, which builds its PEST files for the run's programs and
    // settings, keeping its place in `settingsFile`; true when accepted.
    std::function<bool(QWidget* parent, const QString& settingsFile, ZModflowData* model, Preferences& preferences,
                       const EnginePaths& engines, const PestRunSettings& run)>
        pestRun;

    static ModelItemOpeners& installed();
};
