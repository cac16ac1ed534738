/*
 * Turns particles into the text of a particle file and reads such a file back into an instance's
 * starting points. The text holds comment lines with a marker, a version line, a count line and
 * one line per particle, with cell numbers from 1 that become 0-based on reading. A missing marker
 * or a bad count ends the read with a status, while a bad particle line is just passed over. The
 * elapsed times of exported end points come back as release times, so one run can start where
 * another ended.
 */
#include "core/modpath/ParticleFile.h"

#include "core/formats/ModflowInputReader.h"

#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/modpath/ZModflowPathline.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kColumnComment =
    QStringLiteral(", -- layer row column localX localY localZ elapsedTime status color tag");

QStringList fieldsOf(const QString& line)
{
    // Runs of separators count as one, because empty parts are dropped: "2 -- Particle Count"
    // gives 2, --, Particle and Count.
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

QString particleLine(const Particle& p, bool endPoint, bool first)
{
    const double time = endPoint ? p.elapsedTime : p.releaseElapsedTime;
    // The strings go in with one multi-argument call that replaces %4 to %11 in a single pass, so
    // a tag that itself contains text such as %5 stays as it is.
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10%11\r\n")
        .arg(p.cell.layer + 1)
        .arg(p.cell.row + 1)
        .arg(p.cell.column + 1)
        .arg(QString::number(p.local.x, 'g', 6), QString::number(p.local.y, 'g', 6),
             QString::number(p.local.z, 'g', 6), QString::number(time, 'G', 15), QString::number(p.status),
             p.color.name(), p.tag, first ? kColumnComment : QString());
}

// A particle line's particle; false when the line is to be skipped.
bool particleOfLine(const QStringList& f, const ZModflowPathline& instance, const ParticleFile::ImportOptions& options,
                    Particle& p)
{
    if (f.size() < 7)
        return false;
    bool ok[7] = {};
    p.color = instance.particleColor;
    p.trackingDirection = instance.trackingDirection;
    // The file gives layer, row, column, while ZCell3D takes column, row, layer: "1,2,3" becomes
    // column 2, row 1, layer 0.
    p.cell = ZCell3D(f[2].toInt(&ok[2]) - 1, f[1].toInt(&ok[1]) - 1, f[0].toInt(&ok[0]) - 1);
    p.local = ZPoint3D(f[3].toDouble(&ok[3]), f[4].toDouble(&ok[4]), f[5].toDouble(&ok[5]));
    // Preset because field 6 is not converted when the options supply the time; it must still be
    // present to make up the seven fields.
    ok[6] = true;
    p.releaseElapsedTime = options.useReleaseTime ? options.releaseTime : f[6].toDouble(&ok[6]);
    bool statusOk = true;
    if (f.size() > 7)
        p.status = f[7].toInt(&statusOk);
    p.elapsedTime = p.releaseElapsedTime;
    // The option wins over the file; a file colour that is missing or not valid leaves the
    // instance's particleColor set above.
    if (options.useColor)
        p.color = options.color;
    else if (f.size() > 8 && QColor::isValidColor(f[8]))
        p.color = QColor(f[8]);
    if (f.size() > 9)
        p.tag = f[9];
    return std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) && statusOk && p.status <= 1;
}

// A cell that MODPATH can take: the model's grid bounds the file's cell numbers.
bool cellInGrid(const ZModflowDiscretization& dis, const ZCell3D& cell)
{
    return cell.column >= 0 && cell.row >= 0 && cell.layer >= 0 && cell.column < dis.NCOL && cell.row < dis.NROW
        && cell.layer < dis.NLAY;
}

}  // namespace

QByteArray ParticleFile::compose(const QList<Particle>& particles, bool endPoints, const QString& programName,
                                 const QString& programVersion)
{
    QString text = QStringLiteral("#KELVO Particle File; Built by %1 %2\r\n").arg(programName, programVersion);
    text += QStringLiteral("#PARTICLE aka #STARTINGLOCATION\r\n");
    text += QStringLiteral("1.0 -- File Version\r\n");
    text += QString::number(particles.size()) + QStringLiteral(" -- Particle Count \r\n");
    for (int i = 0; i < particles.size(); ++i)
        text += particleLine(particles[i], endPoints, i == 0);
    return text.toUtf8();
}

QList<Particle> ParticleFile::startingPoints(const ZModflowPathline& instance)
{
    return instance.Particles.values();
}

QList<Particle> ParticleFile::finishedEndPoints(const ZModflowPathline& instance)
{
    QList<Particle> selected;
    // The same status limit as in particleOfLine, so no end point selected here is skipped for its
    // status when it is read back.
    for (const Particle& p : instance.EndPoints)
        if (p.status <= 1)
            selected << p;
    return selected;
}

double ParticleFile::clampedReleaseTime(const ZModflowPathline& instance, double modelTime)
{
    const ZModflowDiscretization* dis = instance.grid() ? instance.grid()->discretization : nullptr;
    const double length = dis ? dis->GetSimulationLength() : 0.0;
    // std::clamp needs a lower bound no greater than the upper one, hence the inner max. With a
    // length of 365, a time of 400 becomes 365 and -5 becomes 0; without a discretization the
    // result is 0.
    return std::clamp(modelTime, 0.0, std::max(0.0, length));
}

ParticleFile::ReadStatus ParticleFile::read(const QString& path, ZModflowPathline& instance,
                                            const ImportOptions& options, int* added, QString* refusal)
{
    if (added)
        *added = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ReadStatus::NotReadable;
    QTextStream in(&file);
    ModflowInputReader lines(in, file.fileName());
    in.setCodec("UTF-8");
    QString line;
    bool marker = false;
    // The line starts out empty, which lets the loop take the first line. It stops at the first
    // line that is neither blank nor a comment, so the marker must stand above that line; upper
    // case makes it match in either case.
    while ((line.simplified().isEmpty() || line.simplified().startsWith(QLatin1Char('#'))) && !lines.atEnd()) {
        line = lines.nextOrEmpty().toUpper();
        if (line.contains(QLatin1String("#STARTINGLOCATION")) || line.contains(QLatin1String("#PARTICLE")))
            marker = true;
    }
    if (!marker)
        return ReadStatus::NoMarker;
    // The current line is the version line; the count line follows (a file that ends before it
    // holds no particles).
    const bool counted = !lines.atEnd();
    const QString countField = fieldsOf(lines.nextOrEmpty()).value(0);
    int count = 0;
    if (counted && (!ModflowInputReader::toInteger(countField, count) || count < 0)) {
        if (refusal)
            *refusal = ModflowInputReader::locationAt(in) + QStringLiteral(": ")
                       + (count < 0 ? QStringLiteral("the number of particles %1 is negative").arg(count)
                                    : ModflowInputReader::notANumber(countField, QStringLiteral("the number of particles")));
        return ReadStatus::Refused;
    }
    const ZModflowDiscretization* dis = instance.grid() ? instance.grid()->discretization : nullptr;
    const double length = dis ? dis->GetSimulationLength() : 0.0;
    // The count is an upper limit that skipped lines use up too: with a count of 3 and one bad
    // line, at most two particles are added.
    for (int i = 0; i < count && !lines.atEnd(); ++i) {
        Particle p;
        if (!particleOfLine(fieldsOf(lines.nextOrEmpty()), instance, options, p))
            continue;
        if (!dis || !cellInGrid(*dis, p.cell))
            continue;
        ZModflowDiscretization& grid = *instance.grid()->discretization;
        // With a non-zero direction the tracking time runs back from the end of the simulation:
        // length 100 and elapsed time 30 give 70.
        p.trackingTime = instance.trackingDirection != 0 ? length - p.elapsedTime : p.elapsedTime;
        const ZPoint2D point = grid.GetPointInCell(p.cell.column, p.cell.row, p.local.x, p.local.y);
        const double bottom = grid.GetCellBottom(p.cell);
        p.global = ZPoint3D(point.x, point.y, bottom + p.local.z * (grid.GetCellTop(p.cell) - bottom));
        // p drew a new id when it was constructed, so reading the same file twice adds its
        // particles again instead of replacing them.
        instance.Particles.insert(p.m_id, p);
        if (added)
            ++*added;
    }
    instance.m_bChanged = true;
    return ReadStatus::Read;
}
