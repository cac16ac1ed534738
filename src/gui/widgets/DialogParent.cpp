/*
 * Keeps one program-wide window pointer, without owning the window.
 */
#include "widgets/DialogParent.h"

namespace {
QWidget* s_dialogParent = nullptr;
}  // namespace

QWidget* dialogParent() { return s_dialogParent; }

void setDialogParent(QWidget* window) { s_dialogParent = window; }
