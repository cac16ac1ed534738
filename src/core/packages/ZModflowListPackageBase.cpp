/*
 * Runs list packages through the stress periods to write the input file, to write the PEST
 * template and to check the data. Both writers go through writePeriods, which puts out the header
 * with the largest record count and then loads, counts and writes one period at a time. A package
 * shapes the result through functions such as headerLine, loadPeriodForOutput and
 * writeOutputRecords, and these rely on that order. Periods are indexed from 0 here and shown from
 * 1 in texts.
 */
#include "packages/ZModflowListPackageBase.h"

#include "app/ApplicationInfo.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "packages/PackageFileSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>

namespace {

const QString kListRowsTable = QStringLiteral("ModelData");

}  // namespace

ZModflowListPackageBase::ZModflowListPackageBase(ZModflowData* model, ZItemLink* item)
    : ZModflowFlowPackage(model, item)
{
    CellDataVersion = kCurrentCellDataVersion;
    loadForDrawing = true;
    unloadAfterDrawing = true;
    recreateDisplay();  // the interface draws list packages record by record
}

QString ZModflowListPackageBase::periodLineComment(int period) const
{
    return QStringLiteral(" -- 5. ITMP NP. Stress Period %1").arg(period);
}

QString ZModflowListPackageBase::GetNameFileEntry()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    return ZModflowData::NameFileLine(fileType(), fileUnit(), m_qsOutputFileName);
}

QString ZModflowListPackageBase::unreadablePeriodText(int period)
{
    return QStringLiteral("The stored cells of stress period %1 cannot be read.").arg(period);
}

// A period without a status entry counts as not in use, and so does one whose data exist but are
// switched off.
bool ZModflowListPackageBase::PeriodInUse(int period) const
{
    const auto status = PeriodDataStatus.constFind(period);
    return status != PeriodDataStatus.constEnd() && status->ExistenceFlag > 0 && status->UseFlag > 0;
}

// The header needs the maximum before any period is written, so only the counts are read here, not
// the cells. Periods in use with 12 and 30 records give 30; one not in use adds nothing, and
// without a model the result is 0.
int ZModflowListPackageBase::GetSinkSourceCount()
{
    const int nper = model ? model->GetNumberOfStressPeriods() : 0;
    int largest = 0;
    for (int period = 0; period < nper; ++period) {
        if (!PeriodInUse(period))
            continue;
        bool found = false;
        largest = std::max(largest, ReadCellsHeader(period, found));
    }
    return largest;
}

// Returns false when the run is stopped and throws when a period in use cannot be loaded.
bool ZModflowListPackageBase::writePeriods(QTextStream& out, QTextStream* log, bool templateForm,
                                           const QStringList& pestNames)
{
    out << headerLine(GetSinkSourceCount());
    const int nper = model ? model->GetNumberOfStressPeriods() : 0;
    const QString progress = templateForm
                                 ? QStringLiteral("Building Template File for %1; Stress Period %2/%3\nPress Esc to Stop.")
                                 : QStringLiteral("Building Input File for %1; Stress Period %2/%3\nPress Esc to Stop.");
    for (int period = 0; period < nper; ++period) {
        progressText = progress.arg(m_qsDisplayName).arg(period + 1).arg(nper);
        // Remembered because a stopped template run must not pass for a stopped input file: the
        // old Status is put back and templateStatus takes the cancellation.
        const qint32 inputStatus = Status;
        if (StartWriteInputFile(log)) {
            if (templateForm) {
                Status = inputStatus;
                templateStatus = BuildCancelled;
            }
            return false;
        }
        // A negative ITMP makes the engine reuse the previous period, which the first period does
        // not have, so that one gets 0. Three periods of which only the second is in use, with 5
        // records, give 0, 5 and -1.
        if (!PeriodInUse(period)) {
            out << (period == 0 ? "0" : "-1") << " 0 " << periodLineComment(period + 1) << "\r\n";
            continue;
        }
        // Passing over the period would leave the file one ITMP line short, and the engine would
        // take each later period for the one before it.
        if (!loadPeriodForOutput(period))
            throw std::runtime_error(unreadablePeriodText(period + 1).toStdString());
        // The engine reads as many records as this line announces, so the count must agree with
        // what writeOutputRecords puts out next.
        out << outputRecordCount() << " 0 " << periodLineComment(period + 1) << "\r\n";
        writeOutputRecords(out, templateForm ? &pestNames : nullptr);
    }
    return true;
}

int ZModflowListPackageBase::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildInputFile)
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
        return writePeriods(out, log, false, {});
    });
}

int ZModflowListPackageBase::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    // Without PEST parameters there is nothing to substitute, so no template is built and -1 is
    // returned.
    if (SearchPestParameters(true).isEmpty())
        return -1;
    const QStringList pestNames = ZModflowUtility::getPestParameterNames(model);
    return PackageFileSteps::buildTemplateFile(*this, log, folder, [&](QTextStream& out) {
        // PEST requires this marker as the first line of a template; the character after it
        // delimits the parameter fields.
        out << "ptf !\r\n";
        out << QStringLiteral("#%1 Template File; Built by %2 %3\r\n")
                   .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
        return writePeriods(out, log, true, pestNames);
    });
}

// An unreadable period fails the check but the later ones are still examined, whereas a stop ends
// it at once with false.
bool ZModflowListPackageBase::CheckModelData(QTextStream* log)
{
    if (!log)
        return false;
    *log << m_qsDescription << "\r\n";
    const int nper = model ? model->GetNumberOfStressPeriods() : 0;
    bool passed = true;
    for (int period = 0; period < nper; ++period) {
        *log << "- Stress Period " << period + 1 << "\r\n";
        progressText = QStringLiteral("Checking data for %1; Stress Period %2/%3\nPress Esc to Stop.")
                           .arg(m_qsDisplayName)
                           .arg(period + 1)
                           .arg(nper);
        if (StartCheckModelData(log))
            return false;
        if (!PeriodInUse(period)) {
            *log << "  Data of the previous period will be used for simulation.\r\n";
            continue;
        }
        if (!loadPeriodForOutput(period)) {
            *log << "  [Error] " << unreadablePeriodText(period + 1) << "\r\n";
            passed = false;
            continue;
        }
        // The check stands left of && so that it runs even after an earlier failure; the other way
        // round, later periods would go unreported.
        passed = checkOutputRecords(*log) && passed;
    }
    return passed;
}

// Gives the position at which each cell's run of refined cells begins: counts of 2, 3 and 1 give
// 0, 2 and 5.
QList<int> ZModflowListPackageBase::refinedFirstIndices(const QList<int>& counts)
{
    QList<int> first;
    first.reserve(counts.size());
    int sum = 0;
    for (int count : counts) {
        first.append(sum);
        sum += count;
    }
    return first;
}

// The length of all runs together, 6 for counts of 2, 3 and 1, which is also the first index
// behind the last run.
int ZModflowListPackageBase::refinedTotal(const QList<int>& counts)
{
    int sum = 0;
    for (int count : counts)
        sum += count;
    return sum;
}

// Returns one value per cell, with layers and indices2D running in parallel, so indices2D needs at
// least as many entries as layers. An index outside the layer's array gives the initial value, as
// does an array that comes back empty.
QList<double> ZModflowListPackageBase::layerArrayValues(const QString& arrayName, const QList<int>& layers,
                                                        const QList<int>& indices2D, double initial) const
{
    QList<double> values;
    values.reserve(layers.size());
    QMap<int, QList<double>> arrays;
    for (int i = 0; i < layers.size(); ++i) {
        const int layer = layers.at(i);
        // Each layer's array is read once and kept for this call, so a thousand cells in one layer
        // cost a single read.
        auto array = arrays.find(layer);
        if (array == arrays.end()) {
            QList<double> stored;
            ZModflowUtility::readDoubleList(modelId(), kListRowsTable, arrayName, layer, -1, -1, stored);
            array = arrays.insert(layer, stored);
        }
        const int index = indices2D.at(i);
        values.append(index >= 0 && index < array->size() ? array->at(index) : initial);
    }
    return values;
}
