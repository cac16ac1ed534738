#pragma once

#include "gui/model/PackageItemFactories.h"
#include "core/model/PackageKind.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "gui/packages/base/PropertyRowCaptions.h"

#include <functional>
#include <memory>

class MapView;
class QDialog;
class RecordFieldForms;
class QWidget;
class XItem;
class XPropertyTableWidget;
class ZModflowData;

// The interface of each package kind, one row per kind (the built rows are in
// PackageInterfaces.cpp): the editors of the kind's records and settings, the tree item of its
// packages, that item's setting table, and a solver's or output control's settings dialog. The
// record dialogs are the interface's own (PackageRecordEdits, which the rows' installers fill,
// on the packages' edit requests). InterfaceServices installs every row once at start-up.
class PackageInterfaces
{
public:
    using Kind = PackageKind;
    using Installer = std::function<void()>;
    using SettingTableFactory = std::function<XPropertyTableWidget*(QWidget* parent, XItem* item)>;
    // The dialog keeps its place in settingsFile.
    using DialogFactory =
        std::function<std::unique_ptr<QDialog>(QWidget* parent, ZModflowData* model, const QString& settingsFile)>;
    // The package's drawing; `view` is the map of a package whose model has no item yet.
    using DisplayFactory = std::function<std::unique_ptr<ZModflowPackageDisplay>(ZModflowPackage& package, MapView* view)>;

    struct Row {
        // The package's editor of cell values (for the kinds without cells, of its settings).
        Installer cellEditor;
        // The editor of a polygon's or a polyline vertex's values.
        Installer shapeEditor;
        PackageItemFactory treeItem;
        SettingTableFactory settingTable;
        // The dialog over the stored settings of a solver (the MODFLOW menu's "Solvers" entries)
        // or of output control.
        DialogFactory settingsDialog;
        // The kind's own drawing on the given map view; without one the packages get the common
        // one.
        DisplayFactory display;
        // How the interface names and shows the fields of the kind's records; null for a kind
        // without a record table, or whose record's fields still carry their own labels.
        const RecordFieldForms& (*fieldForms)() = nullptr;
        // How the property table names the header, instance and "None" rows the kind's packages
        // leave unnamed.
        PropertyRowCaptions propertyCaptions;
        // The words of the package's own values, outside its record table's fields, that its
        // property rows and data tools name by key; null for a kind whose model names them.
        const RecordFieldForms& (*valueWords)() = nullptr;
    };

    // The kind's row; an empty one for a kind without an interface.
    static const Row& of(Kind kind);
    // The row of the kind whose packages have the data type; null for another type.
    static const Row* ofType(int dataType);
    // Replaces the kind's row (a test's own interface; an empty row removes it).
    static void set(Kind kind, const Row& row);
    // The built rows, their installers run, and the model tree's restore of stored packages
    // through the rows' tree items.
    static void install();
};
