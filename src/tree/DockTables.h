#pragma once

#include <QString>

class QDockWidget;
class QWidget;
class XPropertyTableWidget;

// What the settings and properties docks share: their empty default table and the swap of the
// widget they show.
namespace DockTables {

XPropertyTableWidget* createDefaultTable(QWidget* parent, const QString& firstHeader);
// Hides `shown`, puts `next` (the default table for null) into the dock and shows it; returns
// the widget now shown.
QWidget* swapWidget(QDockWidget* dock, QWidget* shown, QWidget* next, XPropertyTableWidget* fallback);
void setUpDock(QDockWidget* dock);
void restartUpdateTimer();

}  // namespace DockTables
