#pragma once

#include <QList>
#include <QString>

class QSplitter;

// The sizes of a dialog's two-pane splitter kept in the settings file under the dialog's group
// ("spv0" and "spv1", keys of InterfaceSettings). With no settings file (an empty path) nothing
// is stored and the sizes restored are the defaults.
class StoredSplitterSizes
{
public:
    StoredSplitterSizes(QString settingsFile, QString group);

    // The stored sizes, a pane the file has none for taking the keys' default.
    void restore(QSplitter* splitter) const;
    // The same with the dialog's own starting sizes in place of the keys' defaults.
    void restore(QSplitter* splitter, const QList<int>& defaults) const;
    void store(const QSplitter* splitter) const;

private:
    QString m_settingsFile;
    QString m_group;
};
