#pragma once

#include <QString>

class QAction;

// The Tools menu's actions as the map layers need them, found by their text in the menu the
// main window publishes (toolMenuPointer); null and no-ops before it exists.

QAction* toolMenuAction(const QString& text);
// Disables "Modpath Tool" and, when it was the checked tool, returns to "Pan Tool".
void disableModpathTool();
