#pragma once

#include <QString>

class QWidget;

// A dialog's place and size kept in the settings file under "<version>/<name>Geometry"
// ("x", "y", "width", "height").
class StoredDialogGeometry
{
public:
    explicit StoredDialogGeometry(const QString& dialogName);

    // Moves and sizes the dialog as stored; false (dialog untouched) unless all four are stored.
    bool restore(QWidget* dialog) const;
    void store(const QWidget* dialog) const;

private:
    QString group;
};
