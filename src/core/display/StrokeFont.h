#pragma once

#include <QString>
#include <QVector>

// One polyline of a glyph or text, in text heights.
struct Stroke
{
    QVector<double> x, y;
};

// Strokes of one glyph placed at the pen; advances penX. Codes outside 32 to 126 (taken as a
// signed 8-bit character) draw a box.
QVector<Stroke> getCharacterStrokes(char code, double& penX, double& penY);

// Strokes of a text with the pen starting at (0, 0). A backslash before the letter n moves the
// pen to the start of the next line down, before u to the next line up, and before a second
// backslash draws that one backslash.
QVector<Stroke> getTextStrokes(const QString& text);
