/*
 * Builds the pop-up menus for the polygons and polylines of a model package. generalMenu and
 * pickMenu choose by the shape kind checked in ToolMenu, polygon before polyline, and return null
 * when no menu applies, so a caller has to test the result. Building a menu changes nothing in the
 * package; the work happens when a triggered action calls the package slot that addEntry connected
 * to it. The caller owns the returned menu, and the actions are destroyed with it.
 */
#include "model/PackageShapeMenus.h"

#include "common/XMenu.h"
#include "menus/ToolMenu.h"
#include "model/ZModflowPackage.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

#include <algorithm>

namespace PackageShapeMenus {

namespace {

using Slot = void (ZModflowPackage::*)();

// The menu owns the new action, so the returned pointer is valid only as long as the menu lives.
QAction* addEntry(QMenu* menu, ZModflowPackage& package, const QString& text, const QString& icon, Slot slot,
                  bool enabled = true, const QString& toolTip = QString())
{
    QAction* action = menu->addAction(text);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setEnabled(enabled);
    // The package is the context object of the connection, so Qt drops the connection when the
    // package is destroyed and the captured reference is not used after that.
    QObject::connect(action, &QAction::triggered, &package, [&package, slot] { (package.*slot)(); });
    return action;
}

// An empty list gives false, which greys out the export entries.
template <typename Shape>
bool anyOn(const QList<Shape>& shapes)
{
    return std::any_of(shapes.begin(), shapes.end(), [](const Shape& s) { return s.isOn; });
}

// The entries of a general menu: its shape kind's names and slots.
struct GeneralMenu
{
    QString shape;
    QString shapes;
    // Callers fill these by position and all have the same type, so two swapped slots would
    // compile and silently run the wrong command.
    Slot add, load, save, exportShapefile, manage, deleteAll;
};

// Export needs a shape that is switched on, while managing and deleting need only a shape in the
// list. With three polygons that are all off, both export entries are disabled but Manage and
// Delete All stay enabled.
template <typename Shape>
std::unique_ptr<QMenu> generalShapeMenu(ZModflowPackage& p, const QList<Shape>& list, const GeneralMenu& m)
{
    auto menu = std::make_unique<QMenu>();
    const bool on = anyOn(list);
    const bool any = !list.isEmpty();
    addEntry(menu.get(), p, QObject::tr("Add %1").arg(m.shape), ":/images/add.png", m.add);
    menu->addSeparator();
    addEntry(menu.get(), p, QObject::tr("Import %1").arg(m.shapes), ":/images/import.png", m.load);
    addEntry(menu.get(), p, QObject::tr("Export %1").arg(m.shapes), ":/images/export.png", m.save, on);
    addEntry(menu.get(), p, QObject::tr("Export %1 to Shapefile").arg(m.shapes), ":/images/export.png",
             m.exportShapefile, on);
    menu->addSeparator();
    addEntry(menu.get(), p, QObject::tr("Manage %1").arg(m.shapes), ":/images/gv/manage.png", m.manage, any);
    menu->addSeparator();
    addEntry(menu.get(), p, QObject::tr("Delete All %1").arg(m.shapes), ":/images/delete.png", m.deleteAll, any);
    return menu;
}

std::unique_ptr<QMenu> polygonMenu(ZModflowPackage& p)
{
    return generalShapeMenu(p, p.polygons,
                            {QStringLiteral("Polygon"), QStringLiteral("Polygons"), &ZModflowPackage::AddPolygon,
                             &ZModflowPackage::LoadPolygons, &ZModflowPackage::SavePolygons,
                             &ZModflowPackage::exportPolygonsToShapefile, &ZModflowPackage::ManagePolygons,
                             &ZModflowPackage::DeleteAllPolygons});
}

std::unique_ptr<QMenu> polylineMenu(ZModflowPackage& p)
{
    return generalShapeMenu(p, p.polylines,
                            {QStringLiteral("Polyline"), QStringLiteral("Polylines"), &ZModflowPackage::AddPolyline,
                             &ZModflowPackage::LoadPolylines, &ZModflowPackage::SavePolylines,
                             &ZModflowPackage::exportPolylinesToShapefile, &ZModflowPackage::ManagePolylines,
                             &ZModflowPackage::DeleteAllPolylines});
}

// Compares the exact runtime class name, so a class derived from one of these two does not match
// by inheritance.
bool offersCellStatistics(const ZModflowPackage& p)
{
    const QString name = QString::fromLatin1(p.metaObject()->className());
    return (name == QLatin1String("ZModflowAquiferProperty") || name == QLatin1String("ZModflowAquiferPropertyEditWraper"))
        && providesSlot(p, "DisplayPolygonStatistics()");
}

// Returns null when the picked vertex belongs to no polygon.
std::unique_ptr<QMenu> polygonPickMenu(ZModflowPackage& p)
{
    int local = -1;
    const ZPolygon2D* polygon = p.GetPolygonByVertex(p.pickedVertex, local, true);
    if (!polygon)
        return nullptr;
    // An even local index is a real vertex: 4 is one, 5 is not.
    const bool realVertex = local % 2 == 0;
    auto menu = std::make_unique<XMenu>();
    if (providesSlot(p, "EditPolygonData()"))
        addEntry(menu.get(), p, QObject::tr("Edit Polygon Data"), ":/images/pen.png", &ZModflowPackage::EditPolygonData);
    addEntry(menu.get(), p, QObject::tr("Clear Polygon Data"), ":/images/clear_vertex_data.png",
             &ZModflowPackage::Clear_Polygon_Data);
    menu->addSeparator();
    menu->addSeparator();
    if (offersCellStatistics(p)) {
        menu->addSeparator();
        addEntry(menu.get(), p, QObject::tr("Cell Statistics"), ":/images/gv/redinfo64.png",
                 &ZModflowPackage::DisplayPolygonStatistics, true,
                 QObject::tr("Display simple statistics of cell values\nwithin the polygon"));
    }
    // A polygon with 7 points gets no Remove Vertex entry, one with 8 does.
    if (realVertex && polygon->points.size() > 7) {
        menu->addSeparator();
        addEntry(menu.get(), p, QObject::tr("Remove Vertex"), ":/images/delete_vertex.png",
                 &ZModflowPackage::Remove_Polygon_Vertex);
    }
    menu->addSeparator();
    // The cast names the overload without arguments, which is the form Slot can hold.
    addEntry(menu.get(), p, QObject::tr("Delete Polygon"), ":/images/delete.png",
             static_cast<Slot>(&ZModflowPackage::DeletePolygon));
    return menu;
}

std::unique_ptr<QMenu> polylinePickMenu(ZModflowPackage& p)
{
    int local = -1;
    const ZBaseline2D* polyline = p.GetPolylineByVertex(p.pickedVertex, local, true);
    if (!polyline)
        return nullptr;
    auto menu = std::make_unique<XMenu>();
    // The vertex entries appear only for an even index; a pick with an odd one offers just Delete
    // Polyline.
    if (local % 2 == 0) {
        if (providesSlot(p, "EditPolylineVertexData()"))
            addEntry(menu.get(), p, QObject::tr("Edit Vertex Data"), ":/images/pen.png",
                     &ZModflowPackage::EditPolylineVertexData);
        addEntry(menu.get(), p, QObject::tr("Clear Vertex Data"), ":/images/clear_vertex_data.png",
                 &ZModflowPackage::Clear_Polyline_VertexData);
        menu->addSeparator();
        menu->addSeparator();
        // Greyed out rather than left out when too few vertices remain: disabled at 3, enabled at
        // 4.
        addEntry(menu.get(), p, QObject::tr("Remove Vertex"), ":/images/delete_vertex.png",
                 &ZModflowPackage::Remove_Polyline_Vertex, polyline->vertices.size() > 3);
        menu->addSeparator();
    }
    addEntry(menu.get(), p, QObject::tr("Delete Polyline"), ":/images/delete.png",
             static_cast<Slot>(&ZModflowPackage::DeletePolyline));
    return menu;
}

}  // namespace

std::unique_ptr<QMenu> generalMenu(ZModflowPackage& package)
{
    if (ToolMenu::isPolygonChecked())
        return polygonMenu(package);
    if (ToolMenu::isPolylineChecked())
        return polylineMenu(package);
    return nullptr;
}

std::unique_ptr<QMenu> pickMenu(ZModflowPackage& package)
{
    // Blank picked text counts as nothing picked, so pickedVertex is not looked at.
    if (package.pickedText.trimmed().isEmpty())
        return nullptr;
    if (ToolMenu::isPolygonChecked())
        return polygonPickMenu(package);
    if (ToolMenu::isPolylineChecked())
        return polylinePickMenu(package);
    return nullptr;
}

// True when a subclass declares the method itself. Method indexes run from the base class upwards,
// so an index at or above the base's method count belongs to a subclass, while a method declared
// only in the base lies below it and an unknown one gives -1. The signature must be in Qt's
// normalized form, without spaces or parameter names.
bool providesSlot(const ZModflowPackage& package, const char* signature)
{
    const int index = package.metaObject()->indexOfMethod(signature);
    return index >= ZModflowPackage::staticMetaObject.methodCount();
}

}  // namespace PackageShapeMenus
