#pragma once

#include <initializer_list>

class QCheckBox;
class QWidget;

// Shared build steps of the check-box cell editors (a check box followed by a field).

// A check box without text, its box to the right, enabled only when the editor is editable.
QCheckBox* createFieldCheckBox(QWidget* owner, bool checked, bool readOnly);

// Lays out the check box and the field side by side (spacing 3, margin 1, vertically centred);
// the field is one text line plus 8 pixels high and takes the remaining width.
void layOutCheckAndField(QWidget* owner, QCheckBox* checkBox, QWidget* field);

// Takes the keyboard focus away from whichever of the widgets has it.
void dropFocus(std::initializer_list<QWidget*> widgets);
