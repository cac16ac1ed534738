#pragma once

class QLineEdit;
class QWidget;

// The value checks the stream reach dialog and the stream vertex dialog share: a refused text
// shows its message over the dialog and leaves the field focused and selected (false).
class StreamReachChecks
{
public:
    // A number >= 0, or the whole number -1 (inflow from the tributaries).
    static bool segmentInflow(QWidget* dialog, QLineEdit* field);
    static bool stage(QWidget* dialog, QLineEdit* field);
    static bool conductance(QWidget* dialog, QLineEdit* field);
    static bool streambedTop(QWidget* dialog, QLineEdit* field);
    static bool streambedBottom(QWidget* dialog, QLineEdit* field);
    // The channel values count only while the stage is calculated; otherwise they pass.
    static bool width(QWidget* dialog, QLineEdit* field, bool calculated);
    static bool slope(QWidget* dialog, QLineEdit* field, bool calculated);
    static bool roughness(QWidget* dialog, QLineEdit* field, bool calculated);
};
