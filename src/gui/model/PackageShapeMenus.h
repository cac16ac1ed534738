#pragma once

#include <QString>

#include <memory>

class QMenu;
class QWidget;
class XToolMenu;
class ZModflowPackage;

// The map's menus of a package while its shapes are edited: the general menu of the checked
// Polygon or Polyline Tool and the menu of a picked vertex. They are built here and shown by the
// package, so that a test can read and trigger the entries without a modal loop.
namespace PackageShapeMenus {

// The polygon menu with the Polygon Tool of `tools` checked, else the polyline menu with its
// Polyline Tool checked, else none (none without the menu); none for a package without shapes
// (ZModflowPackage::shapes). The dialogs its entries open stand over `window`.
std::unique_ptr<QMenu> generalMenu(ZModflowPackage& package, const XToolMenu* tools, QWidget* window);

// The menu of the package's picked vertex (pickedText, pickedVertex) under the checked tool;
// none when the text is blank or no shown shape holds the vertex. The shape becomes current.
std::unique_ptr<QMenu> pickMenu(ZModflowPackage& package, const XToolMenu* tools, QWidget* window);

}  // namespace PackageShapeMenus
