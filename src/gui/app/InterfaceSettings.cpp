/*
 * Defines the interface's settings as static objects, each handed the shared table() together with
 * its key, scope, default and a short description. They are built during static initialisation, in
 * the order written here, so whatever a default is taken from has to be usable before main() runs.
 * Many preferences take their defaults from Preferences and EnginePaths, so those figures are
 * changed there and not here. A stored value is found by its key text, so a changed key leaves the
 * old value unread. Where a key holds %1 or %2, the code that uses the entry has to supply the
 * missing parts.
 */
#include "gui/app/InterfaceSettings.h"

#include "core/app/Preferences.h"
#include "core/app/SettingsTable.h"
#include "core/runs/EnginePaths.h"

namespace {

// Short names for the scopes. They are constants, so they have their values before the first entry
// below is built.
const SettingsScope kVersion = SettingsScope::Version;
const SettingsScope kLasting = SettingsScope::Lasting;
// Meant for a state that earlier settings files hold under the version's group and that has to be
// carried over. A new state with no such past takes kLasting.
const SettingsScope kFormerlyVersioned = SettingsScope::LastingFormerlyVersioned;

// Reading the defaults from Preferences keeps an absent key and a default-built preference at the
// same value; an entry that gives its own literal instead departs from that on purpose or has no
// counterpart.
const Preferences& preferred() { return Preferences::defaults(); }

const EnginePaths& programs()
{
    // Built when the first entry asks for a program path and then shared by the others. A
    // namespace-level object would do only as long as it stood above all the entries.
    static const EnginePaths defaults;
    return defaults;
}

}  // namespace

// Runs while each entry is being built. Because the table is a static inside the function, it is
// complete before the first entry that receives it, in whatever source file that entry stands, and
// it is destroyed after that entry. A plain static member would have no such order between source
// files.
SettingsTable& InterfaceSettings::table()
{
    static SettingsTable keys;
    return keys;
}

// ---- The preferences, as the settings file has always kept them ----

const SettingsEntry<int> InterfaceSettings::defaultCoordinateSystemId{
    table(), "MainWindow/DefaultCoordinateSystemID", kVersion, preferred().defaultCoordinateSystemId,
    "the coordinate system of a new project: 0 geographic, 1 Cartesian"};
// Key and member have different names. Settings files know only the key, so the member can be
// renamed freely and the key cannot.
const SettingsEntry<QString> InterfaceSettings::mostRecentProject{
    table(), "MainWindow/mostRecentGVPROJFile", kVersion, QString(), "the project saved or opened last"};
// LastFolder writes an absolute folder here and tests on reading that it still exists, so a value
// that has gone stale leads to the default folder.
const SettingsEntry<QString> InterfaceSettings::lastFolder{
    table(), "MainWindow/mostRecentPath", kVersion, QString(),
    "the folder the file dialogs start in (LastFolder; none: its default)"};

// The program entries from here on take their defaults from one EnginePaths object, the same type
// that shellEnginePaths() hands to the code that starts the programs.
const SettingsEntry<QString> InterfaceSettings::modflow2005{table(), "MainWindow/Modflow2005", kVersion,
                                                            programs().modflow2005, "the MODFLOW-2005 program"};
const SettingsEntry<QString> InterfaceSettings::modflowNwt{table(), "MainWindow/ModflowNWT", kVersion,
                                                           programs().modflowNwt, "the MODFLOW-NWT program"};
const SettingsEntry<QString> InterfaceSettings::gsflow{table(), "MainWindow/Gsflow", kVersion, programs().gsflow,
                                                       "the GSFLOW program"};
// MT3D-USGS has the plain MT3D key and MT3DMS has its own. Exchanging the two would make stored
// settings point each engine at the other's program.
const SettingsEntry<QString> InterfaceSettings::mt3dUsgs{table(), "MainWindow/MT3D", kVersion, programs().mt3dUsgs,
                                                         "the MT3D-USGS program"};
const SettingsEntry<QString> InterfaceSettings::mt3dms{table(), "MainWindow/MT3DMS", kVersion, programs().mt3dms,
                                                       "the MT3DMS program"};
const SettingsEntry<QString> InterfaceSettings::seawat{table(), "MainWindow/SEAWAT", kVersion, programs().seawat,
                                                       "the SEAWAT program"};
const SettingsEntry<QString> InterfaceSettings::pest{table(), "MainWindow/PEST", kVersion, programs().pest,
                                                     "the PEST program"};
const SettingsEntry<QString> InterfaceSettings::beopest{table(), "MainWindow/BeoPEST", kVersion, programs().beopest,
                                                        "the BeoPEST program"};
const SettingsEntry<QString> InterfaceSettings::pestchek{table(), "MainWindow/PESTCHEK", kVersion,
                                                         programs().pestchek, "the PESTCHEK program"};
const SettingsEntry<QString> InterfaceSettings::pestStop{table(), "MainWindow/PestStop", kVersion,
                                                         programs().pestStop,
                                                         "PEST's stop program (none: \"pstop\" beside BeoPEST)"};
const SettingsEntry<QString> InterfaceSettings::modpath{table(), "MainWindow/MODPATH", kVersion, programs().modpath,
                                                        "the MODPATH program"};
// Not an engine, but EnginePaths holds it with them, so it is also cleared when shellEnginePaths()
// has no application data to read.
const SettingsEntry<QString> InterfaceSettings::textEditor{table(), "MainWindow/TextEditor", kVersion,
                                                           programs().textEditor, "the text editor"};
const SettingsEntry<QString> InterfaceSettings::zoneBudget{table(), "MainWindow/ZoneBudget", kVersion,
                                                           programs().zoneBudget, "the ZONEBUDGET program"};
// Counted in seconds: a limit of two hours is stored as 7200. Since 0 switches the limit off, it
// must not be compared with the elapsed time like other values.
const SettingsEntry<int> InterfaceSettings::engineTimeoutSeconds{
    table(), "MainWindow/EngineTimeoutSeconds", kVersion, programs().timeoutSeconds,
    "a run still on after this many seconds is stopped (0: no limit)"};

// With eight logical processors, a first start therefore sets four agents. shellPestRunSettings()
// passes the preference on as the run's agent count.
const SettingsEntry<int> InterfaceSettings::numberOfAgents{
    table(), "MainWindow/NumberOfAgents", kVersion, preferred().numberOfAgents,
    "BeoPEST's agents (a first start counts half the logical processors)"};
// Reaches a run as PestRunSettings::version, so the numbers have to mean the same there as here.
const SettingsEntry<int> InterfaceSettings::pestVersion{table(), "MainWindow/PestVersion", kVersion,
                                                        preferred().pestVersion, "0 PEST, 1 BeoPEST"};
const SettingsEntry<int> InterfaceSettings::beopestPort{table(), "MainWindow/BeopestPort", kVersion,
                                                        preferred().beopestPort, "the port BeoPEST's master listens on"};
// The loopback address serves only agents on the same computer as the master. Agents on other
// machines need a name or address that leads to it from where they run.
const SettingsEntry<QString> InterfaceSettings::pestMasterHost{
    table(), "MainWindow/PestMasterHost", kVersion, preferred().pestMasterHost,
    "the host BeoPEST's agents reach their master at (127.0.0.1: this machine)"};
// A first start asks before a run whether to save (Preferences' own 0 saves without asking).
const SettingsEntry<int> InterfaceSettings::saveProjectFileOption{
    table(), "MainWindow/SaveProjectFileOption", kVersion, 2,
    "before a run: 0 save the project, 1 do not save, 2 ask"};
const SettingsEntry<int> InterfaceSettings::deleteModelFileOption{
    table(), "MainWindow/DeleteModelFileOption", kVersion, preferred().deleteModelFileOption,
    "a model's files when it is deleted: 0 delete, 1 keep, 2 ask"};
// Works beside the option above and does not replace it: that one says whether to ask, this one
// holds what was answered, so the question can open on the earlier choice.
const SettingsEntry<bool> InterfaceSettings::deleteModelFiles{table(), "MainWindow/deleteModelFiles", kVersion,
                                                              preferred().deleteModelFiles,
                                                              "the last answer to the model files' question"};
// The key has a small "of", unlike NumberOfAgents. It has to stay so to match the settings files
// already written.
const SettingsEntry<int> InterfaceSettings::numberOfBackups{table(), "MainWindow/NumberofBackups", kVersion,
                                                            preferred().numberOfBackups,
                                                            "the backups of the project file kept"};
// Significant digits, not decimals: with 4, the value 1234.567 becomes 1235 and 0.00123456 becomes
// 0.001235. Here the digits left out are missing from the exported values, whereas the display
// precision below touches only what is shown.
const SettingsEntry<int> InterfaceSettings::exportPrecision{table(), "MainWindow/exportPrecision", kVersion,
                                                            preferred().exportPrecision,
                                                            "the significant digits of exported values"};
const SettingsEntry<int> InterfaceSettings::displayPrecision{table(), "MainWindow/displayPrecision", kVersion,
                                                             preferred().displayPrecision,
                                                             "the significant digits of shown values"};
const SettingsEntry<bool> InterfaceSettings::startInFirstPeriod{
    table(), "MainWindow/StartInFirstPeriod", kVersion, preferred().startInFirstPeriod,
    "the data editor opens on the first stress period (else on the one the map shows)"};
const SettingsEntry<bool> InterfaceSettings::displayPackageOption{
    table(), "MainWindow/DisplayPackageOption", kVersion, preferred().displayPackageOption,
    "ask before a package's data editor opens"};
// An empty text is a choice of its own and not a missing value, so a reader must not put the
// default in its place.
const SettingsEntry<QString> InterfaceSettings::onlineCheckUrl{
    table(), "MainWindow/OnlineCheckURL", kVersion, QStringLiteral("https://tile.openstreetmap.org/"),
    "the address whose answer means the web services are reachable (empty: no check)"};

// The corners below default to 0.0, which is also a real coordinate. Only these flags tell a saved
// extent from none, so they have to be read before the corners.
const SettingsEntry<bool> InterfaceSettings::geographicExtentSaved{
    table(), "MainWindow/LastGeographicLocationSaved", kVersion, false,
    "a start extent of geographic projects was saved"};
const SettingsEntry<bool> InterfaceSettings::cartesianExtentSaved{
    table(), "MainWindow/LastCartesianLocationSaved", kVersion, false,
    "a start extent of Cartesian projects was saved"};
// Comes second in the order of reading: the geographic flag is tried first, and this one counts
// only when that is false. Its corners are found with "LastLocation" for %1.
const SettingsEntry<bool> InterfaceSettings::earlierExtentSaved{
    table(), "MainWindow/LastLocationSaved", kVersion, false,
    "the geographic start extent as earlier files kept it (read where the geographic one is not saved)"};
// These four entries serve all the start extents, because %1 takes the extent's name. With
// "LastCartesianLocation" this one becomes "MainWindow/LastCartesianLocationP1.X", next to the
// flag "MainWindow/LastCartesianLocationSaved".
const SettingsEntry<double> InterfaceSettings::extentP1X{table(), "MainWindow/%1P1.X", kVersion, 0.0,
                                                         "a start extent's first corner, x"};
const SettingsEntry<double> InterfaceSettings::extentP1Y{table(), "MainWindow/%1P1.Y", kVersion, 0.0,
                                                         "a start extent's first corner, y"};
const SettingsEntry<double> InterfaceSettings::extentP2X{table(), "MainWindow/%1P2.X", kVersion, 0.0,
                                                         "a start extent's second corner, x"};
const SettingsEntry<double> InterfaceSettings::extentP2Y{table(), "MainWindow/%1P2.Y", kVersion, 0.0,
                                                         "a start extent's second corner, y"};

// These numbers are the settings file's own and not those of QNetworkProxy::ProxyType, where 2 is
// NoProxy and 1 is Socks5Proxy. They have to be translated case by case and not cast.
const SettingsEntry<int> InterfaceSettings::proxyType{
    table(), "ProxySettings/proxyType", kVersion, preferred().proxyType,
    "0 no proxy, 1 the system's configuration, 2 SOCKS 5, 3 HTTP"};
const SettingsEntry<QString> InterfaceSettings::proxyHostname{table(), "ProxySettings/proxyHostname", kVersion,
                                                              preferred().proxyHostname, "the proxy's host"};
const SettingsEntry<int> InterfaceSettings::proxyPort{table(), "ProxySettings/proxyPort", kVersion,
                                                      preferred().proxyPort, "the proxy's port"};
const SettingsEntry<QString> InterfaceSettings::proxyUsername{table(), "ProxySettings/proxyUsername", kVersion,
                                                              preferred().proxyUsername, "the proxy's user name"};
// Plain and protected text have the same type here, so the compiler cannot tell them apart: the
// writer has to protect the password first, and the reader has to turn it back.
const SettingsEntry<QString> InterfaceSettings::proxyPassword{
    table(), "ProxySettings/proxyPassword", kVersion, preferred().proxyPassword,
    "the proxy's password, only ever in protected form (ProtectedData)"};

// ---- Outside every version ----

const SettingsEntry<QStringList> InterfaceSettings::recentFiles{
    table(), "recentFileList", kLasting, QStringList(),
    "the projects used last, most recent first (RecentFileList)"};
const SettingsEntry<QString> InterfaceSettings::webSite{table(), "HelpMenu/WebSite", kLasting,
                                                        QStringLiteral("https://www.vantrel.com/"),
                                                        "the site the Help menu opens"};

// ---- The windows' and tables' states: %1 is the window's or dialog's settings group ----

const SettingsEntry<QPoint> InterfaceSettings::windowPosition{
    table(), "%1/position", kFormerlyVersioned, QPoint(), "the top left corner of a window's frame"};
// QSize() is (-1, -1), which isValid() rejects, so an absent size is recognised by its value. The
// position's default, QPoint(), is (0, 0), a corner a frame can really have.
const SettingsEntry<QSize> InterfaceSettings::windowSize{table(), "%1/size", kFormerlyVersioned, QSize(),
                                                         "the size of a window's contents"};
const SettingsEntry<bool> InterfaceSettings::windowMaximized{table(), "%1/maximized", kFormerlyVersioned, false,
                                                             "the window was maximised"};
// Only a fallback: a window with a position of its own ignores it, so old bytes left in the file
// do not override the newer place.
const SettingsEntry<QByteArray> InterfaceSettings::windowGeometryEarlier{
    table(), "%1/geometry", kFormerlyVersioned, QByteArray(),
    "a window's place in the earlier form (Qt's saved geometry), read where no position is kept"};
const SettingsEntry<QByteArray> InterfaceSettings::mainWindowDocks{
    table(), "%1/state", kFormerlyVersioned, QByteArray(), "the main window's docks and tool bars"};

// Belongs with the header states below. A dialog whose tables change their columns needs a higher
// number, so that headers saved for the old columns can be told from those that fit.
const SettingsEntry<int> InterfaceSettings::tableStateVersion{
    table(), "%1/TableStateVersion", kFormerlyVersioned, 0,
    "the layout of a dialog's tables the header states were saved for (0: none saved)"};
// Takes two parts, the dialog's group and then the table's name: "Dialogs/Example" and "wells"
// give "Dialogs/Example/wells". The name shares the group with the dialog's other entries, so a
// table must not be called "Width", "spv0" or "TableStateVersion", or two states would use one
// key.
const SettingsEntry<QByteArray> InterfaceSettings::tableHeaderState{
    table(), "%1/%2", kLasting, QByteArray(),
    "the header (column order, widths, hidden columns) of a dialog's table %2 (XTableStateDialog)"};
// With the default of the second pane this makes 150 of 400, so the first pane starts with three
// eighths of the two.
const SettingsEntry<int> InterfaceSettings::splitterFirstSize{table(), "%1/spv0", kLasting, 150,
                                                              "the first pane of a dialog's splitter"};
const SettingsEntry<int> InterfaceSettings::splitterSecondSize{table(), "%1/spv1", kLasting, 250,
                                                               "the second pane of a dialog's splitter"};
const SettingsEntry<int> InterfaceSettings::cellWidth{table(), "%1/Width", kLasting, 80,
                                                      "the column width of a matrix or HRU table"};
// Carried over from the version's group, unlike the matrix tables' width above, which is looked
// for only outside it.
const SettingsEntry<int> InterfaceSettings::propertyColumnWidth{
    table(), "%1/columnWidth", kFormerlyVersioned, 160, "the name column of the model's property table"};
const SettingsEntry<int> InterfaceSettings::locationTab{table(), "%1/tabWidget", kLasting, 0,
                                                        "the Find Location dialog's tab"};
// The default 0 differs from the 1 of the stored layout, so it shows that no state of that layout
// is kept.
const SettingsEntry<int> InterfaceSettings::locationStateVersion{
    table(), "%1/StateVersion", kLasting, 0, "the Find Location dialog's stored layout (1)"};
// QDate() is an invalid date, so "none" cannot be mistaken for a day somebody chose.
const SettingsEntry<QDate> InterfaceSettings::particleReleaseDate{
    table(), "%1/date", kLasting, QDate(), "the release date of imported particles (none: the model's)"};
// QTime() is invalid and differs from midnight, QTime(0, 0), which is a release time like any
// other. Test with isValid(), not by comparing hours and minutes with zero.
const SettingsEntry<QTime> InterfaceSettings::particleReleaseTime{
    table(), "%1/time", kLasting, QTime(), "the release time of imported particles (none: the model's)"};
const SettingsEntry<int> InterfaceSettings::particleReleaseTimeOption{
    table(), "%1/ReleaseTimeOption", kLasting, 0, "how imported particles take their release time"};
// QColor() is invalid, although its components read as black. Only isValid() tells "none" from a
// chosen black.
const SettingsEntry<QColor> InterfaceSettings::particleColour{
    table(), "%1/color", kLasting, QColor(), "the colour of imported particles (none: the pathline's)"};
const SettingsEntry<int> InterfaceSettings::particleColourOption{table(), "%1/ColorOption", kLasting, 0,
                                                                 "how imported particles are coloured"};
// Kept as a name, and the printer may have been removed since, so it has to be looked up again
// before use.
const SettingsEntry<QString> InterfaceSettings::printer{table(), "%1/printer", kFormerlyVersioned, QString(),
                                                        "the printer chosen last"};
// Stored as the bare number of the enumerator, so its meaning rests on Qt's numbering of page
// sizes.
const SettingsEntry<int> InterfaceSettings::paperSize{table(), "%1/papersize", kFormerlyVersioned, 0,
                                                      "the paper (QPageSize's id)"};
const SettingsEntry<int> InterfaceSettings::paperOrientation{table(), "%1/orientation", kFormerlyVersioned, 0,
                                                             "0 portrait, 1 landscape"};
// Kept apart from the image below, so the logo can be switched off without giving up the picture.
const SettingsEntry<bool> InterfaceSettings::printLogoShown{table(), "%1/LogoOn", kFormerlyVersioned, false,
                                                            "the printed page shows the logo"};
const SettingsEntry<QByteArray> InterfaceSettings::printLogo{
    table(), "%1/Logo", kFormerlyVersioned, QByteArray(), "the logo of the printed page (PNG)"};
// QDataStream's format depends on the stream version, so the writer and the reader of these bytes
// have to set the same one.
const SettingsEntry<QByteArray> InterfaceSettings::printFont{
    table(), "%1/Font", kFormerlyVersioned, QByteArray(), "the caption's font (a QFont in a data stream)"};
const SettingsEntry<QString> InterfaceSettings::printCaption{table(), "%1/Caption", kFormerlyVersioned,
                                                             QString(), "the caption of the printed page"};
// The number is stored without its unit, so whoever reads it has to know which units are in force:
// 12.0 stands for 12 mm under metric units.
const SettingsEntry<double> InterfaceSettings::printCaptionHeight{
    table(), "%1/CaptionHeight_1", kFormerlyVersioned, 12.0,
    "the caption's height in millimetres (in inches where the units are imperial)"};
const SettingsEntry<int> InterfaceSettings::printMode{table(), "%1/printMode", kFormerlyVersioned, 0,
                                                      "0 resize the image to the page, 1 crop it"};
