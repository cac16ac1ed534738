#pragma once

// What the tools offer while a package of one kind is edited from the MODFLOW menu: a column of
// the interface's rows of the package kinds (PackageKindSeenTable.cpp), read by the menu's
// package entries.
struct PackageEditTools {
    // The Package sub-menu of the Tools menu: enabled, and which of "&Append Wells...",
    // "&Remove Wells...", "Import && &Append Package..." and "&Auto Layer Number..." show;
    // replacePackage is -1 (leave), 0 (disable) or 1 (enable "Import && &Replace Package...").
    struct PackageMenu {
        bool enabled = true;
        bool appendWells = false;
        bool removeWells = false;
        bool appendPackage = false;
        bool autoLayer = false;
        int replacePackage = -1;
    };
    // The Data menu's entries that stay enabled.
    enum DataEntry : unsigned { DataEdit = 1, DataMatrix = 2, DataCopy = 4 };
    // The drawing tools the edit turns off.
    enum Tool : unsigned { Polygon = 1, Polyline = 2, CopyLayer = 4, Sections = 8 };
    // The status bar's data-type text: the package's own, "[2D, Time-independent cell
    // locations]", or "[3D, Stress Period n]" whatever the package says.
    enum class Status { Package, CellLocations, AlwaysPeriod };

    PackageMenu packageMenu;
    unsigned dataEntries = 0;
    unsigned toolsOff = 0;
    Status status = Status::Package;
};
