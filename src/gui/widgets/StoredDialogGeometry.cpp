/*
 * Writes a dialog's position and size to an INI file and applies them again. Both directions use
 * the same group, whose name begins with the version text, so a place stored under another version
 * text is not found.
 */
#include "widgets/StoredDialogGeometry.h"

#include "app/ApplicationInfo.h"
#include "app/GAppData.h"

#include <QCoreApplication>
#include <QSettings>
#include <QWidget>

StoredDialogGeometry::StoredDialogGeometry(const QString& dialogName)
    : group(ApplicationInfo::versionText() + "/" + dialogName + "Geometry")
{
}

bool StoredDialogGeometry::restore(QWidget* dialog) const
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(group);
    for (const char* key : {"x", "y", "width", "height"})
        if (!settings.contains(key))
            return false;
    dialog->move(settings.value("x").toInt(), settings.value("y").toInt());
    dialog->resize(settings.value("width").toInt(), settings.value("height").toInt());
    return true;
}

void StoredDialogGeometry::store(const QWidget* dialog) const
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(group);
    // x() and y() include the window frame as move() does; width() and height() leave it out as
    // resize() does.
    settings.setValue("x", dialog->x());
    settings.setValue("y", dialog->y());
    settings.setValue("width", dialog->width());
    settings.setValue("height", dialog->height());
}
