#pragma once

#include <QString>

class ZModflowPackage;

// The settings file a package's editors keep their places in: that of the tree item showing the
// package, else of its model's item; empty without either (nothing is kept).
QString packageSettingsFile(const ZModflowPackage* package);
