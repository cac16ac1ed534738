/*
 * Keeps the sizes of a splitter's first two panes under one settings group. The one-argument
 * restore hands the keys' defaults to the other overload, which picks between file and defaults
 * for each pane.
 */
#include "gui/widgets/StoredSplitterSizes.h"

#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"

#include <QSplitter>

#include <utility>

StoredSplitterSizes::StoredSplitterSizes(QString settingsFile, QString group)
    : m_settingsFile(std::move(settingsFile)), m_group(std::move(group))
{
}

void StoredSplitterSizes::restore(QSplitter* splitter) const
{
    restore(splitter, {InterfaceSettings::splitterFirstSize.defaultValue(),
                       InterfaceSettings::splitterSecondSize.defaultValue()});
}

void StoredSplitterSizes::restore(QSplitter* splitter, const QList<int>& defaults) const
{
    if (m_settingsFile.isEmpty()) {
        // value() gives 0 for an index past the end, so a list with one entry, such as {300},
        // yields 300 and 0 instead of an invalid access.
        splitter->setSizes({defaults.value(0), defaults.value(1)});
        return;
    }
    SettingsFile settings(m_settingsFile);
    splitter->setSizes({settings.valueOr(InterfaceSettings::splitterFirstSize, defaults.value(0), m_group),
                        settings.valueOr(InterfaceSettings::splitterSecondSize, defaults.value(1), m_group)});
}

void StoredSplitterSizes::store(const QSplitter* splitter) const
{
    if (m_settingsFile.isEmpty())
        return;
    SettingsFile settings(m_settingsFile);
    const QList<int> sizes = splitter->sizes();
    settings.setValue(InterfaceSettings::splitterFirstSize, sizes.value(0), m_group);
    settings.setValue(InterfaceSettings::splitterSecondSize, sizes.value(1), m_group);
}
