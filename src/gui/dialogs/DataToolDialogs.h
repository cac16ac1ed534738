#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class ZModflowPackage;
class ZViewData;

// What the data-tool dialogs (matrix, modify, import, copy, export, copy period, interpolate)
// share: their registration with the stress-period dialog, the saved-view look-up and shapefile
// column choice of the imports, and the list of areas they offer. The Data menu registers the
// first five itself (DataMenu::registerToolDialogs).
class DataToolDialogs
{
public:
    // Registers the two stress-period runners, and installs the saved-view finder and the
    // shapefile column chooser of the package imports, and the placement editor of shapefile
    // layers. The stress-period tools keep their place in settingsFile.
    static void install(const QString& settingsFile);

    // The saved views of the "Views" folder in folder order: display name and view data.
    static QList<QPair<QString, ZViewData*>> savedViews();
    // Fills an area box: the first entry (text, key), the package's polygons (name, id), then
    // the saved views (display name, id).
    static void fillAreas(QComboBox* box, const ZModflowPackage* package, const QString& firstText,
                          const QString& firstKey);

    // The bottom row of the dialogs: with progress, the "Progress:" label and a thin bar (shown
    // by the caller while it works), a stretch, "&OK" and "&Cancel" (not an auto-default).
    struct ButtonRow
    {
        QHBoxLayout* layout = nullptr;
        QLabel* progressLabel = nullptr;
        QProgressBar* progressBar = nullptr;
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
    };
    static ButtonRow buttonRow(bool withProgress);
};
