/*
 * Prepares a ZONEBUDGET run and reads the zones for it. Zone layers come from the model itself or,
 * through readZoneArrayFile, from a file in either of two layouts; writeZoneFile writes them out
 * and request bundles the program, folder and typed answers for the engine process. The functions
 * keep no state between calls: the names already used in a batch live in a set the caller holds.
 * They are tied together by fixed file names, so the names in standardInput, resultFiles and
 * request must change together. What goes wrong is reported as text for the user or as a status,
 * not by an exception.
 */
#include "core/runs/ZoneBudgetRunSteps.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/exchange/ArrayExchangeReading.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/packages/zonebudget/ZModflowZoneBudget.h"
#include "core/runs/ModflowRunSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace ZoneBudgetRunSteps {

QByteArray standardInput(bool batch)
{
    const QString title = QStringLiteral("ZoneBudget; Built by %1 %2")
                              .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    QByteArray answers;
    // ZONEBUDGET takes the answers in turn, one a line, so their order matters as much as their
    // text. The paths are relative to the folder it runs in.
    answers += "zonebudget ZBLST CSV CSV2\r\n";
    answers += batch ? "../modflow.flow\r\n" : "modflow.flow\r\n";
    answers += title.toUtf8() + "\r\n";
    answers += "zonebudget.zones\r\n";
    answers += "A\r\n";
    return answers;
}

QStringList resultFiles(const QString& folder)
{
    QStringList paths;
    for (const char* name : {"zonebudget.zblst", "zonebudget.csv", "zonebudget.2.csv"}) {
        const QString found = ModflowRunSteps::findResultFile(folder, QString::fromLatin1(name));
        // Always three paths in this order, which unwritableResultsMessage counts on. The name is
        // joined without a separator, hence the trailing one required of folder.
        paths << (found.isEmpty() ? folder + QString::fromLatin1(name) : found);
    }
    return paths;
}

QString unwritableResultsMessage(const QStringList& paths)
{
    // The three-argument arg replaces all places in one pass, so a "%2" within a path is left as
    // it is. value gives an empty text for a path not in the list.
    return QStringLiteral("Could not write to one or more of the following result files:\n%1\n%2\n%3\n"
                          "Are they read-only or opened by other applications?")
        .arg(paths.value(0), paths.value(1), paths.value(2));
}

QString missingExecutableMessage()
{
    return QStringLiteral("The executable file for ZoneBudget does not exist.\nPlease check File > Preferences");
}

QString budgetFileProblem(const ModelPackageSet& packages)
{
    // Without output settings for the OC package there is nothing to judge by, and no problem is
    // reported.
    const ZModflowPackageOutputs* outputs = packages.packageOutputs(PackageKind::OC);
    if (!outputs || outputs->saveBudgetFile())
        return QString();
    return QStringLiteral("ZoneBudget reads the cell-by-cell budget file, which the model's output control does not "
                          "save: check \"Save Flow\" in Output Control and run MODFLOW again.");
}

int writeZoneFile(ZModflowData& model, const QString& folder, QTextStream* log, const QList<QList<double>>* layers)
{
    ZModflowZoneBudget zones(XEnum::MDT_NumericZone, packagePartsOf(&model), nullptr, QStringLiteral("Numeric Zones"),
                             QStringLiteral("Numeric Zones [-]"), 1, 0, 1, 999);
    if (layers)
        zones.setZoneArrays(*layers);
    return zones.WriteInputFile(log, folder);
}

namespace {

// One layer of ZONEBUDGET's own zone file: "CONSTANT zone", or "INTERNAL" with a format (an old
// file's unused constant may stand before it) and a print flag, the rows following. False with
// the message for any other record or values that cannot be read.
bool readZoneBudgetLayer(QTextStream& in, int cells, QList<double>& zones, QString& message)
{
    const QString record = in.readLine();
    const QStringList fields = record.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString locat = fields.value(0).toUpper();
    if (locat == QLatin1String("CONSTANT")) {
        bool ok = false;
        const int zone = fields.value(1).toInt(&ok);
        if (!ok || zone < 0) {
            message = QStringLiteral("The zone file's record \"%1\" gives no zone number.").arg(record.trimmed());
            return false;
        }
        // With 6 cells, "CONSTANT 3" gives six threes; no rows follow such a record.
        zones = QVector<double>(cells, zone).toList();
        return true;
    }
    QString format;
    // The format is looked for in the second and third fields only: "INTERNAL (20I4) -1" has it in
    // the second, "INTERNAL 1 (20I4) -1" in the third.
    for (int i = 1; i < qMin(3, fields.size()) && format.isEmpty(); ++i)
        if (fields.at(i).startsWith(QLatin1Char('(')))
            format = fields.at(i);
    if (locat != QLatin1String("INTERNAL") || format.isEmpty()) {
        message = QStringLiteral("The zone file's record \"%1\" is not read: only CONSTANT and INTERNAL layers are.")
                      .arg(record.trimmed());
        return false;
    }
    // "()" has nothing between its brackets and means free format, which the reader wants spelled
    // out.
    if (format.mid(1, format.size() - 2).trimmed().isEmpty())
        format = QStringLiteral("(FREE)");
    std::vector<double> values(size_t(cells), 0.0);
    // The array reader reports bad values by throwing; here that becomes a message, as for the
    // other failures.
    try {
        ZModflowUtility::readArrayValues(in, values.data(), format, cells, 1.0, true);
    } catch (const std::exception&) {
        message = ArrayExchange::unreadableArrayMessage();
        return false;
    }
    zones = QList<double>(values.begin(), values.end());
    return true;
}

// ZONEBUDGET's own zone file: "NLAY NROW NCOL" on the first line, then its layers. False (the
// stream back at its start) when the first line does not give the model's grid in that order.
bool readZoneBudgetZoneFile(const ModelGrid& grid, QTextStream& in, QList<QList<double>>& layers,
                            QString& message, bool& isZoneBudgetFile)
{
    isZoneBudgetFile = false;
    in.seek(0);
    const QStringList size = in.readLine().simplified().split(QLatin1Char(' '));
    int mcol = 0, mrow = 0, mlay = 0;
    // A word that is not a number counts as 0. For 3 layers, 40 rows and 50 columns the line "3 40
    // 50" is accepted, while "50 40 3" sends the stream back to its start.
    if (size.size() < 3 || !grid.GetModelSize(mcol, mrow, mlay) || size.value(0).toInt() != mlay ||
        size.value(1).toInt() != mrow || size.value(2).toInt() != mcol) {
        in.seek(0);
        return false;
    }
    isZoneBudgetFile = true;
    layers.clear();
    for (int layer = 0; layer < mlay; ++layer) {
        QList<double> zones;
        // On failure layers holds those read so far, so a caller may use it only after true.
        if (!readZoneBudgetLayer(in, mcol * mrow, zones, message))
            return false;
        layers << zones;
    }
    return true;
}

}  // namespace

bool readZoneArrayFile(const ModelGrid& grid, ModflowFileModel& fileModel, const QString& path,
                       QList<QList<double>>& layers, QString& message)
{
    using namespace ArrayExchange;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        message = QStringLiteral("Could not open \n%1.").arg(path);
        return false;
    }
    QTextStream in(&file);
    // A 3-D array file gives NCOL NROW NLAY; ZONEBUDGET's own zone file NLAY NROW NCOL.
    if (!QString::fromLatin1(file.peek(4096)).contains(QLatin1String("#3DMODFLOWARRAY"), Qt::CaseInsensitive)) {
        bool isZoneBudgetFile = false;
        const bool read = readZoneBudgetZoneFile(grid, in, layers, message, isZoneBudgetFile);
        // A file without the marker that does not fit ZONEBUDGET's layout either is still tried as
        // an array file. Where a grid has as many columns as layers, both layouts have the same
        // first line, and ZONEBUDGET's is the one taken.
        if (isZoneBudgetFile)
            return read;
    }
    int ncol = 0, nrow = 0, nlay = 0;
    if (!readModflowArray3DHead(in, ncol, nrow, nlay, message))
        return false;
    int mcol = 0, mrow = 0, mlay = 0;
    // Columns and rows must match the model's; the number of layers need not.
    if (!grid.GetModelSize(mcol, mrow, mlay) || ncol != mcol || nrow != mrow) {
        message = modflowArray3DFormatMessage();
        return false;
    }
    layers.clear();
    // Of 5 layers in the file a model with 3 takes the first 3. A file with only 2 gives 2 lists
    // and still returns true, so callers must not count on one list for each model layer.
    for (int layer = 0; layer < std::min(nlay, mlay); ++layer) {
        ReadMatrix matrix;
        if (!readModflowArrayLayer(fileModel, in, ncol, nrow, matrix, message))
            return false;
        if (matrix.values.size() != ncol * nrow) {
            message = unreadableArrayMessage();
            return false;
        }
        layers << matrix.values;
    }
    return true;
}

QString batchFolder(const QString& modelFolder, const QString& zoneFile, QSet<QString>& usedNames)
{
    // Only the part before the first dot counts: "zones.v2.dat" and "zones.v3.dat" both give
    // "zones", and the second becomes "zones_2".
    const QString base = QFileInfo(zoneFile).fileName().section(QLatin1Char('.'), 0, 0);
    QString name = base;
    for (int n = 2; usedNames.contains(name.toLower()); ++n)
        name = QStringLiteral("%1_%2").arg(base).arg(n);
    // Names are compared in lower case, as "Zones" and "zones" are one folder on some file
    // systems. Made-up names are entered too: after "zones_2" has been given out, a file
    // "zones_2.dat" gets "zones_2_2".
    usedNames.insert(name.toLower());
    QString folder = modelFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}

// batch decides the budget file's place in the answers and in the file list alike. For a batch in
// "/m/zones" the files folder is cleaned from "/m/zones/.." to "/m".
EngineProcess::Request request(const QString& program, const QString& workingFolder, bool batch, int timeoutSeconds)
{
    EngineProcess::Request r;
    r.program = program;
    r.workingFolder = workingFolder;
    r.standardInput = standardInput(batch);
    r.files = QStringList{QStringLiteral("zonebudget*"), batch ? QStringLiteral("../modflow.flow") : QStringLiteral("modflow.flow")};
    // A batch's folder lies in the model folder, whose budget file it reads.
    if (batch)
        r.filesFolder = QDir::cleanPath(workingFolder + QStringLiteral("/.."));
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

}  // namespace ZoneBudgetRunSteps
