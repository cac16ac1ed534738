#pragma once

#include "core/tree/ExchangeFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ZModflowData;
class ZModflowPackage;

// What the model knows of a package kind without its class: one row of the package-kind table
// (PackageKindTable). A new package kind is one row there; what a person sees of it (tree
// caption, menu entry, edit tools) is a row of the interface's own table.
struct PackageKindInfo {
    // Makes a package of the kind for the model; the package registers itself.
    using Factory = std::function<ZModflowPackage*(ZModflowData&)>;

    int dataType = 0;  // the XEnum::ModelDataType of the kind's packages
    // The model document's existence flag ("iBasicPackage", "iBCFPackage", "iLPFPackage",
    // "iUPWPackage", "iOCPackage", "iWettingPackage"): reading a document with the flag set
    // makes the package again, which restores its own stored settings, whether the package was
    // made by an import, a menu or a default. Empty for the kinds whose tree item restores them.
    QString flag;
    // The input file: its name-file type ("WEL") and unit (126), and its default file name
    // ("modflow.wel"), for every kind that writes one.
    QString fileType;
    int fileUnit = 0;
    QString defaultFileName;
    // The name of the kind's packages in the model's logs and progress texts ("Well (WEL)"), and
    // their description, which heads their sections of the build and import logs ("Modflow Well
    // Package"); empty for a kind whose package names itself (the wetting settings). The model's
    // own words, not translated: the packages are kept in the order of their names.
    QString name;
    QString description;
    // The PEST template the kind writes beside its input file ("pest.wel"); empty for a kind
    // without one.
    QString templateFileName;
    // The name-file types (lower case) whose entries the import reads into this kind, and
    // whether the kind is a solver (its import selects it as the model's solver).
    QStringList importTypes;
    bool solver = false;
    // Places in the model's ordered lists, from 1; 0 leaves the kind out: the boundary
    // packages the data inspection checks, and the tree items of imported packages (the
    // order in which an import adds them).
    int inspectionPlace = 0;
    int treePlace = 0;
    // Grid refinement: refined once (data that do not depend on the period), period by
    // period, and loaded again afterwards.
    bool refinedOnce = false;
    bool refinedPerPeriod = false;
    bool reloadedAfterRefinement = false;
    // Drawn on the cross sections as boundary cells.
    bool sectionOverlay = false;
    // An edit of the kind's own data type (its cells or arrays) outdates its input file,
    // and for lakes and streams the gage file as well.
    bool outdatedByOwnData = false;
    bool outdatesGage = false;
    // The kind's flows carry solute into or out of the transport model (a model holding such
    // a package needs the sink/source mixing package); an edit of the kind's data outdates
    // the mixing package's input file, and for streams the stream-transport file too.
    bool sinkSource = false;
    bool outdatesTransportMixing = false;
    bool outdatesStreamTransport = false;
    // The kind's source type (ITYPE) in the mixing file's point-source list (0: its
    // concentrations are areal arrays), and whether its cells keep the concentrations the
    // mixing file's import reads for that type.
    int sinkSourceType = 0;
    bool concentrationPerCell = false;
    // The place of an internal flow package (LPF, BCF, UPW) in the order of the model's
    // PrimaryFlowPackage, from 1; 0 for the other kinds.
    int flowPackagePlace = 0;
    // An internal flow package whose file carries the wetting settings (BCF, LPF).
    bool flowRewetting = false;
    QString flowPackageName;  // "Block-Centered Flow Package"
    // The kind's packages are areal arrays over the grid's top (recharge, evapotranspiration,
    // the unsaturated zone): they keep their period status in their stored settings, and the
    // keys of their arrays begin with the kind's data-type key ("MDT_RCH_RECH").
    bool arealArrays = false;
    // The kind's packages are boundary packages (ZModflowFlowPackage), whose stress-period cells
    // the Package menu imports from a MODFLOW input file.
    bool boundary = false;
    // The kind's packages are edited with drawn polygons and polylines (ZModflowPackage::shapes):
    // the boundary kinds and the wetting thresholds' array.
    bool takesShapes = false;
    // The data tools' "Modify Data" offers a choice of period for the kind's packages.
    bool modifyOffersPeriod = false;
    // A list package's data-tool name of whole records ("Wells"), and the whole numbers of
    // item 2 before its options in its file; the type of its file's list parameters ("Q"), and
    // the name of item 2's first count ("MXACTW"), the most records ("wells") a stress period
    // holds active.
    QString cellsEntryName;
    int importHeaderCountFields = 0;
    QString listParameterType;
    QString activeCountName;
    QString activeRecords;
    // The fields of a list record (from 1: layer, row, column, then its values; a barrier's
    // factor is its sixth) that the SFAC of a list scales; 0 for a kind whose lists the engine
    // reads without OPEN/CLOSE, EXTERNAL or SFAC records.
    int firstScaledListField = 0;
    int lastScaledListField = 0;
    // A list package's cell file, the data tools' export and import of its records: the title
    // its first line starts with, whose upper case the import looks for in the header
    // ("#DrainCells"), what its count line counts ("drain cell instances"), the refusal of a file
    // without the title (translated in its context at use), the comment after the first data line
    // where it is not made of the record's fields, and the name of a package option written on
    // the line after the version ("IsReturnFlowActivated"; none when empty).
    QString cellFileTitle;
    QString cellFileCounted;
    const char* cellFileRefusalContext = nullptr;
    const char* cellFileRefusal = nullptr;
    QString cellFileColumns;
    QString cellFileOption;
    // The subject and patterns of the file filters of the kind's record file, the data tools'
    // export and import of whole records ("Drain Cells", "*.DRNCells"): a list package's cell
    // file, the streams' reach file, the reservoirs' cell file; and whether a file of the current
    // layer's records is offered too (the list packages).
    QString cellFileSubject;
    QString cellFilePatterns;
    bool layerCellFile = false;
    // The array formats the data tools offer to export the kind's arrays to, in their order (a
    // format the array does not fit is left out: ArrayExchangeFormats::ExportFit); empty for a
    // kind whose packages offer the model's default array formats (ZModflowPackage) or what
    // they import (the boundary packages).
    QList<ExchangeFormat::Kind> exportFormats;
    Factory create;
};
