#pragma once

#include <QString>
#include <QStringList>

// Names and paths that come from a project file: a project passed on by someone else may carry
// any text where the program keeps a folder or file name, so a stored name is taken only as one
// plain name, and nothing is deleted or written outside the project folder.
namespace ProjectPaths {

// One name as a person gives a project, model or file, and that stays inside its folder: letters
// of any script (with their combining marks), digits, blanks and - _ . , ( ) [ ] { } + = & # @ ~;
// no separator, quote, wildcard, control or direction-changing character, no letter that shows
// as a blank or a dot (the Hangul fillers, the Lisu tone letters) or as nothing, neither a blank
// nor a dot at either end (so never "." or ".."), and no device name of Windows ("CON", "nul.txt",
// "COM1", "LPT9.dat"), and at most kMostNameBytes long.
bool isPlainName(const QString& name);
// The most a name may take in UTF-8: what file systems give one folder or file name. A longer
// model ID or file name could be stored, but no build could make its folder or file.
constexpr int kMostNameBytes = 255;
bool fitsNameLength(const QString& name);
// The stored name when it is a plain name, else the fallback (the object's own fixed name).
QString plainNameOr(const QString& stored, const QString& fallback);
// A plain name made from any text, for a name the program gives from what came from elsewhere (a
// model's ID from its name file's name): every character a plain name may not hold as "_", blanks,
// dots and marks that may not begin or end it dropped there, a device name of Windows followed by
// "_", and cut to whole characters within mostBytes of UTF-8 (at most kMostNameBytes). The
// fallback when nothing is left.
QString plainNameFrom(const QString& text, const QString& fallback, int mostBytes = kMostNameBytes);

// The names of the files the program itself writes in a model folder and its agent folders
// (letter case ignored, "*" standing for any text), in two kinds. The files that start, steer or
// list the others, which no stored name may ever take: the model command "modelrun.bat", the
// engine's answers "startit", "settings.fig", BeoPEST's and PESTCHEK's start files, PEST's
// control file, the name files, the GSFLOW control file, the build, import and inspection logs,
// the agent folders and the program's own folders ("binary", "tabfiles"), and the short names of
// Windows that may stand for one of them ("MODELR~1.BAT", "BEOPES~1.SH").
bool isProgramOnlyFileName(const QString& name);
// The names the program gives the files whose names it also stores, and those the engines give
// their own outputs: the package files ("modflow.*", the transport packages' "mt3d.*" and
// "seawat.*"), the transport engines' outputs ("MT3D001.UCN", "MT3D001S.UCN", ".OBS", ".MAS",
// "MT3D.CNF", MT3D-USGS's "MT3D_Ad_methane.UCN", SEAWAT's "mf2kerr.p00" and "modbatch.rpt"), the
// PEST templates and PEST's own files ("pest.*"), GSFLOW's ("gsflow*"), MODPATH's ("MODPATH-*",
// "mpath7.log") and ZONEBUDGET's ("zonebudget*"). Both kinds together are the program's own
// names.
bool isOwnFileName(const QString& name);
// The one rule a stored name passes before it names a file that a build, a run or a PEST build
// writes, or that the engine writes or reads on the build's word: why it may not, empty when it
// may. It is one plain name (isPlainName: no separator, no "..", so never a path, nor absolute),
// of at most kMostNameBytes bytes, never a program-only name, and one of the program's own
// names only where it is `ownName`, the name the program itself gives that very file (a package's
// own file name, its own template's): a lake's table never takes "modelrun.bat" or "modflow.wel".
QString fileNameProblem(const QString& name, const QString& ownName = QString());
// True when target, once its links are followed, lies below folder (itself excluded). A target
// that does not exist yet is judged by its nearest existing parent; one that names ".." is
// never inside, whatever its links would make of it.
bool liesInside(const QString& folder, const QString& target);
// True when a name of a file relative to a folder leads out of it, whatever the folder holds:
// an absolute path, or one with ".." among its parts ("../victim", "tabfiles/../../victim").
bool leadsOutOfFolder(const QString& name);
// "name (a link to target)": how a link is named to the person.
QString linkDescription(const QString& name, const QString& linkPath);
// The names, relative to folder, that lead through a link there: an entry of the folder that is a
// link (its name matched without regard to case, as an engine's file names are written in either;
// a name may be a wildcard pattern such as "pest.*"), or a link further down a name's path. Each
// as "name (a link to target)", in the order of the names.
QStringList linksAmong(const QString& folder, const QStringList& names);

}  // namespace ProjectPaths
