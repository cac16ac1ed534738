#pragma once

class QIcon;
class QToolBar;

// Whether an icon draws anything at tool-bar size: a missing image file gives an icon that draws
// nothing.
bool iconShowsPicture(const QIcon& icon);

// A tool-bar button whose action has no picture shows the action's text instead of a blank face.
void showTextsWhereNoPicture(QToolBar& bar);
