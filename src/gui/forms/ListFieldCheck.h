#pragma once

#include <QString>

#include <limits>

class QLineEdit;
class QWidget;

// The check the list packages' cell and shape dialogs make on a value field: a text that is no
// number from min to the largest double shows the message over the dialog and leaves the field
// focused and selected.
class ListFieldCheck
{
public:
    static constexpr double kLargest = std::numeric_limits<double>::max();

    static bool inRange(QWidget* dialog, QLineEdit* field, double min, const QString& message);
    // The message; the field focused and selected; false.
    static bool refuse(QWidget* dialog, QLineEdit* field, const QString& message);
};
