#pragma once

class QWidget;

// Height of the text "X" laid out as one line in the widget's font: the unit that the cell
// editors size their fields and buttons by.
int singleLineTextHeight(const QWidget* widget);
