/*
 * Builds the menus for editing a package's polygons and polylines on the map and wires their
 * entries to the package, its PackageShapes or an editor. The two public functions choose the
 * shape kind from the checked tool and hand over to a builder for that kind; the general builders
 * fill a GeneralMenu and leave the layout to generalShapeMenu. Entries are enabled or left out by
 * the state at build time, so a menu must be built afresh after the shapes change. The entries
 * keep references to the package and its shapes and the bare window pointer, so all of these must
 * outlive the menu.
 */
#include "gui/model/PackageShapeMenus.h"

#include "gui/widgets/FileChoices.h"
#include "gui/widgets/XMenu.h"
#include "core/interaction/UserInteraction.h"
#include "gui/app/XToolMenu.h"
#include "core/model/ModelGrid.h"
#include "gui/model/PackageRecordEdits.h"
#include "core/model/PackageShapes.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowPackage.h"
#include "gui/shapes/ShapeManagers.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

#include <algorithm>
#include <functional>

namespace PackageShapeMenus {

namespace {

using Slot = void (ZModflowPackage::*)();

// Loading and saving share this filter, so a file saved under *.polygon shows up under the first
// filter when polygons are loaded.
QString polygonFilter()
{
    return QObject::tr("Polygon Files (*.polygon);;All files (*)");
}

QString polylineFilter()
{
    return QObject::tr("Polyline Files (*.polyline);;All files (*)");
}

// The package is the context object of the connection: Qt drops the connection when the package is
// destroyed, so `run` is not called with a dangling reference to it. An empty icon or tool tip
// text leaves the action without one.
QAction* addEntry(QMenu* menu, ZModflowPackage& package, const QString& text, const QString& icon,
                  const std::function<void()>& run, bool enabled = true, const QString& toolTip = QString())
{
    QAction* action = menu->addAction(text);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &package, run);
    return action;
}

// Lets a caller name a package method instead of a function: the pointer is bound to this package
// and passed on to the overload above. A lambda fits only that overload and a method pointer only
// this one, so the calls stay unambiguous.
QAction* addEntry(QMenu* menu, ZModflowPackage& package, const QString& text, const QString& icon, Slot slot,
                  bool enabled = true, const QString& toolTip = QString())
{
    return addEntry(menu, package, text, icon, [&package, slot] { (package.*slot)(); }, enabled, toolTip);
}

template <typename Shape>
bool anyOn(const QList<Shape>& shapes)
{
    // False for an empty list too, so entries that depend on it are grey both with no shapes and
    // with all of them off.
    return std::any_of(shapes.begin(), shapes.end(), [](const Shape& s) { return s.isOn; });
}

// Shape values reach the cells of a model's grid through the loaded layer; a boundary package's
// shapes make its cell records, which need the grid only.
bool canApply(ZModflowPackage& p, PackageShapes& shapes)
{
    // These two conditions rule out applying for both kinds of package. Callers then leave the
    // apply entries out instead of showing them disabled.
    if (!p.modelServices().belongsToModel() || !p.grid().discretization)
        return false;
    return shapes.makesCellRecords() || !p.currentValues().isEmpty();
}

// The eight operations of "Apply All Polygons" and "Apply Polygon", by operation code.
void addPolygonOperations(XMenu* menu, ZModflowPackage& p, const std::function<void(int code)>& apply, bool enabled)
{
    namespace A = ShapeValueApplication;
    // The three lists are read with one index, so a new operation needs its entry at the same
    // position in each. Index 2, for instance, joins Subtract with its text and with the tip about
    // cell data minus polygon data.
    const QList<int> codes{A::Replace, A::Add, A::Subtract, A::Multiply, A::Divide, A::Minimum, A::Maximum, A::Average};
    const QStringList texts{QObject::tr("Replace"), QObject::tr("Add"), QObject::tr("Subtract"), QObject::tr("Multiply"),
                            QObject::tr("Divide"), QObject::tr("Minimum"), QObject::tr("Maximum"), QObject::tr("Average")};
    const QStringList tips{QObject::tr("cell data = polygon data."), QObject::tr("cell data = cell data + polygon data."),
                           QObject::tr("cell data = cell data - polygon data."),
                           QObject::tr("cell data = cell data * polygon data"),
                           QObject::tr("cell data = cell data / polygon data"),
                           QObject::tr("cell data = minimum(cell data, polygon data)"),
                           QObject::tr("cell data = maximum(cell data, polygon data)"),
                           QObject::tr("cell data = average(cell data, polygon data)")};
    // `apply` and `code` are captured by value because the entry is triggered after this loop and
    // its caller have ended.
    for (int i = 0; i < texts.size(); ++i)
        addEntry(menu, p, texts.at(i), QString(), [apply, code = codes.at(i)] { apply(code); }, enabled, tips.at(i));
}

using FileStep = bool (ZModflowPackage::*)(const QString&);

// A shape file named in a dialog, then read or written by the package.
std::function<void()> loadFile(ZModflowPackage& p, const QString& title, const QString& filter, FileStep load)
{
    // Title, filter and method pointer are copied into the function because it runs on the click,
    // when the builder's temporaries are gone; only the package is held by reference.
    return [&p, title, filter, load] {
        const QString name = UserInteraction::current().openFileName(title, filter);
        // An empty name means that no file was chosen, and the package is left untouched.
        if (!name.isEmpty())
            (p.*load)(name);
    };
}

// Works like loadFile but asks for a name to write to. Both take a FileStep, so handing a load
// method to this function would compile and read the file instead of writing it.
std::function<void()> saveFile(ZModflowPackage& p, const QString& title, const QString& filter, FileStep save)
{
    return [&p, title, filter, save] {
        const QString name = UserInteraction::current().saveFileName(title, filter);
        if (!name.isEmpty())
            (p.*save)(name);
    };
}

// The shapefile writers return nothing and so do not fit FileStep. The name comes from
// FileChoices, which is why no title or filter is passed.
std::function<void()> exportShapefile(ZModflowPackage& p, void (ZModflowPackage::*write)(const QString&))
{
    return [&p, write] {
        const QString name = FileChoices::saveShapefile();
        if (!name.isEmpty())
            (p.*write)(name);
    };
}

// The entries of a general menu: its shape kind's names and slots.
struct GeneralMenu
{
    // The builders fill these members by position. add, load, save, exportShapefile and manage
    // have the same type, so swapping two of them still compiles but puts the wrong action behind
    // an entry.
    QString shape;
    QString shapes;
    std::function<void()> add;
    std::function<void()> load, save, exportShapefile, manage;
    Slot deleteAll;
    // The entries that write the shapes' values into the cells (enabled when any shape is on).
    std::function<void(QMenu*, bool on)> applyEntries;
};

// Lays out the general menu for either shape kind. The list gives two enabling rules: export and
// apply need a shape that is on, while managing and deleting need only that a shape exists. With
// three polygons that are all off, `on` is false and `any` is true, so the exports are grey but
// Manage and Delete All can be used. Adding and importing stay enabled even with an empty list.
template <typename Shape>
std::unique_ptr<QMenu> generalShapeMenu(ZModflowPackage& p, PackageShapes& shapes, const QList<Shape>& list,
                                        const GeneralMenu& m)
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
    if (canApply(p, shapes)) {
        // This call runs while the menu is being built, not on a click: it adds the entries and
        // binds their actions. The separator after it is skipped along with them.
        m.applyEntries(menu.get(), on);
        menu->addSeparator();
    }
    addEntry(menu.get(), p, QObject::tr("Manage %1").arg(m.shapes), ":/images/gv/manage.png", m.manage, any);
    menu->addSeparator();
    addEntry(menu.get(), p, QObject::tr("Delete All %1").arg(m.shapes), ":/images/delete.png", m.deleteAll, any);
    return menu;
}

std::unique_ptr<QMenu> polygonMenu(ZModflowPackage& p, PackageShapes& shapes, QWidget* window)
{
    // The lambdas below copy this local because they run after the function has returned. The copy
    // still refers to `shapes`, which must exist for as long as the entries can be triggered.
    const auto applyAll = [&shapes](int code) { shapes.ApplyAllPolygonData(code); };
    return generalShapeMenu(p, shapes, p.polygons,
                            {QStringLiteral("Polygon"), QStringLiteral("Polygons"), [&shapes] { shapes.AddPolygon(); },
                             loadFile(p, QObject::tr("Load Polygons"), polygonFilter(), &ZModflowPackage::LoadPolygonsFromFile),
                             saveFile(p, QObject::tr("Save Polygons"), polygonFilter(), &ZModflowPackage::SavePolygonsToFile),
                             exportShapefile(p, &ZModflowPackage::exportPolygonsToShapefile),
                             [&p, window] { ShapeManagers::managePolygons(p, window); },
                             &ZModflowPackage::DeleteAllPolygons, [&p, &shapes, applyAll](QMenu* menu, bool on) {
                                 // A boundary package's polygons carry its records: they replace.
                                 if (shapes.makesCellRecords()) {
                                     addEntry(menu, p, QObject::tr("Apply all Polygons"), ":/images/apply.png",
                                              [applyAll] { applyAll(ShapeValueApplication::Replace); }, on,
                                              QObject::tr("Replace the cell data with the data of all polygons."));
                                     return;
                                 }
                                 // addMenu does not take ownership of a submenu, so `menu` is
                                 // passed as its parent and deletes it along with itself.
                                 auto* apply = new XMenu(QObject::tr("Apply All Polygons"), menu);
                                 menu->addMenu(apply);
                                 addPolygonOperations(apply, p, applyAll, on);
                             }});
}

// Differs from the polygon menu in how values are applied: polylines get a single replacing entry,
// whether or not the package makes cell records, and no choice of operations.
std::unique_ptr<QMenu> polylineMenu(ZModflowPackage& p, PackageShapes& shapes, QWidget* window)
{
    return generalShapeMenu(p, shapes, p.polylines,
                            {QStringLiteral("Polyline"), QStringLiteral("Polylines"), [&shapes] { shapes.AddPolyline(); },
                             loadFile(p, QObject::tr("Load Polylines"), polylineFilter(), &ZModflowPackage::LoadPolylinesFromFile),
                             saveFile(p, QObject::tr("Save Polylines"), polylineFilter(), &ZModflowPackage::SavePolylinesToFile),
                             exportShapefile(p, &ZModflowPackage::exportPolylinesToShapefile),
                             [&p, window] { ShapeManagers::managePolylines(p, window); },
                             &ZModflowPackage::DeleteAllPolylines, [&p, &shapes](QMenu* menu, bool on) {
                                 addEntry(menu, p, QObject::tr("Apply all Polylines"), ":/images/apply.png",
                                          [&shapes] { shapes.ApplyAllPolylineData(true); }, on,
                                          QObject::tr("Replace the cell data with the data of all polylines."));
                             }});
}

// Packages edit their shapes through the interface's shape editor of their kind, the shared
// template or an editor of their own.
bool editsShapeValues(const ZModflowPackage& p, const PackageShapes& shapes)
{
    // Either source is enough to show the Edit entry. The entry itself calls
    // PackageRecordEdits::editShape in both cases.
    return PackageRecordEdits::editsShapes(p) || shapes.editsValues();
}

// The polygon is looked up by the picked vertex first, and without one there is no menu. The slots
// behind Clear, Remove and Delete receive neither vertex nor shape, so they depend on what the
// package itself holds as picked.
std::unique_ptr<QMenu> polygonPickMenu(ZModflowPackage& p, PackageShapes& shapes, QWidget* window)
{
    int local = -1;
    const ZPolygon2D* polygon = p.GetPolygonByVertex(p.pickedVertex(), local, true);
    if (!polygon)
        return nullptr;
    // Even local indices count as real vertices and odd ones do not: 4 passes, 5 fails. The
    // starting value -1 leaves a remainder of -1 and fails as well.
    const bool realVertex = local % 2 == 0;
    auto menu = std::make_unique<XMenu>();
    if (editsShapeValues(p, shapes))
        addEntry(menu.get(), p, QObject::tr("Edit Polygon Data"), ":/images/pen.png",
                 [&p, window] { PackageRecordEdits::editShape(p, true, window); });
    addEntry(menu.get(), p, QObject::tr("Clear Polygon Data"), ":/images/clear_vertex_data.png",
             &ZModflowPackage::Clear_Polygon_Data);
    menu->addSeparator();
    menu->addSeparator();
    const auto applyPicked = [&shapes](int code) { shapes.ApplyPolygonData(code); };
    // The test for cell records has to come first, because canApply holds for those packages too
    // and they would otherwise be offered the eight operations. When canApply is false neither
    // form is added.
    if (canApply(p, shapes) && shapes.makesCellRecords()) {
        // A boundary package's polygon replaces the records of its cells.
        addEntry(menu.get(), p, QObject::tr("Apply Polygon"), ":/images/applysingle.png",
                 [applyPicked] { applyPicked(ShapeValueApplication::Replace); }, true,
                 QObject::tr("Replace the cell data with the data of the current polygon."));
    } else if (canApply(p, shapes)) {
        auto* apply = new XMenu(QObject::tr("Apply Polygon"), menu.get());
        menu->addMenu(apply);
        // Enabled without the anyOn test of the general menu, since the operations concern only
        // the polygon just found.
        addPolygonOperations(apply, p, applyPicked, true);
    }
    if (shapes.offersCellStatistics()) {
        menu->addSeparator();
        addEntry(menu.get(), p, QObject::tr("Cell Statistics"), ":/images/gv/redinfo64.png",
                 [&shapes] { shapes.DisplayPolygonStatistics(); }, true,
                 QObject::tr("Display simple statistics of cell values\nwithin the polygon"));
    }
    // Here the entry is left out, not greyed, when its condition fails. At index 4 of a polygon
    // with eight points it appears; with seven points, or at index 5, it does not.
    if (realVertex && polygon->points.size() > 7) {
        menu->addSeparator();
        addEntry(menu.get(), p, QObject::tr("Remove Vertex"), ":/images/delete_vertex.png",
                 &ZModflowPackage::Remove_Polygon_Vertex);
    }
    menu->addSeparator();
    // The cast settles on the form without arguments that Slot describes, should the name have
    // other overloads.
    addEntry(menu.get(), p, QObject::tr("Delete Polygon"), ":/images/delete.png",
             static_cast<Slot>(&ZModflowPackage::DeletePolygon));
    return menu;
}

std::unique_ptr<QMenu> polylinePickMenu(ZModflowPackage& p, PackageShapes& shapes, QWidget* window)
{
    int local = -1;
    const ZBaseline2D* polyline = p.GetPolylineByVertex(p.pickedVertex(), local, true);
    if (!polyline)
        return nullptr;
    auto menu = std::make_unique<XMenu>();
    // Stricter than the polygon menu: at an odd index everything except Delete Polyline is left
    // out, applying included.
    if (local % 2 == 0) {
        if (editsShapeValues(p, shapes))
            addEntry(menu.get(), p, QObject::tr("Edit Vertex Data"), ":/images/pen.png",
                     [&p, window] { PackageRecordEdits::editShape(p, false, window); });
        addEntry(menu.get(), p, QObject::tr("Clear Vertex Data"), ":/images/clear_vertex_data.png",
                 &ZModflowPackage::Clear_Polyline_VertexData);
        menu->addSeparator();
        if (canApply(p, shapes))
            addEntry(menu.get(), p, QObject::tr("Apply Polyline"), ":/images/applysingle.png",
                     [&shapes] { shapes.ApplyPolylineData(true); }, true,
                     QObject::tr("Replace the cell data with the data of the current polyline."));
        menu->addSeparator();
        // Unlike its polygon counterpart, this entry is shown but grey when it cannot be used:
        // disabled with three vertices, enabled with four.
        addEntry(menu.get(), p, QObject::tr("Remove Vertex"), ":/images/delete_vertex.png",
                 &ZModflowPackage::Remove_Polyline_Vertex, polyline->vertices.size() > 3);
        menu->addSeparator();
    }
    addEntry(menu.get(), p, QObject::tr("Delete Polyline"), ":/images/delete.png",
             static_cast<Slot>(&ZModflowPackage::DeletePolyline));
    return menu;
}

}  // namespace

// Null is an ordinary answer that the caller has to test for. The Polygon Tool is asked first and
// so wins if both tools are checked. A returned menu belongs to the caller.
std::unique_ptr<QMenu> generalMenu(ZModflowPackage& package, const XToolMenu* tools, QWidget* window)
{
    PackageShapes* shapes = package.shapes();
    if (!shapes || !tools)
        return nullptr;
    if (tools->polygonAction->isChecked())
        return polygonMenu(package, *shapes, window);
    if (tools->polylineAction->isChecked())
        return polylineMenu(package, *shapes, window);
    return nullptr;
}

std::unique_ptr<QMenu> pickMenu(ZModflowPackage& package, const XToolMenu* tools, QWidget* window)
{
    PackageShapes* shapes = package.shapes();
    // Text made only of spaces counts as no pick, so pickedVertex is not consulted then.
    if (!shapes || !tools || package.pickedText().trimmed().isEmpty())
        return nullptr;
    // The checked tool decides which kind of shape is searched for the vertex, so a vertex held
    // only by a polyline gives no menu here.
    if (tools->polygonAction->isChecked())
        return polygonPickMenu(package, *shapes, window);
    if (tools->polylineAction->isChecked())
        return polylinePickMenu(package, *shapes, window);
    return nullptr;
}

}  // namespace PackageShapeMenus
