/*
 * Extracts flow data from the modflow.sfr2.list listing for the locations read from a second file,
 * and writes it to an output file. The listing, location file and output are opened in that order,
 * and a failure at one of them ends the call with false before the later ones are touched. The
 * parsing is left to SfrFlowExtraction, which gets step lengths, period ends and the cancel check
 * as callbacks.
 */
#include "core/model/ZModflowData.h"

#include "core/interaction/UserInteraction.h"
#include "core/exchange/SfrFlowExtraction.h"
#include "core/model/ZModflowDiscretization.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

QString translatedText(const char* text)
{
    return QCoreApplication::translate("ZModflowData", text);
}

int countLines(QFile& file)
{
    int lines = 0;
    while (!file.atEnd()) {
        file.readLine();
        ++lines;
    }
    // Rewinds the file so that the caller can read it again from the start without reopening it.
    file.seek(0);
    return lines;
}

}  // namespace

bool ZModflowData::ExtractFlowData(const QString& locationName, const QString& outputName,
                                   const std::function<bool(int, int)>& cancelled)
{
    QFile listing(GetModelFolderPath(true) + QStringLiteral("modflow.sfr2.list"));
    if (!listing.exists()) {
        UserInteraction::error(translatedText("The modflow.sfr2.list file does not exist.\n"));
        return false;
    }
    if (!listing.open(QIODevice::ReadOnly)) {
        UserInteraction::error(translatedText("Could not open the modflow.sfr2.list file for reading.\n"));
        return false;
    }
    if (locationName.trimmed().isEmpty())
        return false;
    QFile locationFile(locationName.trimmed());
    if (!locationFile.open(QIODevice::ReadOnly)) {
        UserInteraction::error(translatedText("Could not open the selected file for reading.\n"));
        return false;
    }
    if (outputName.trimmed().isEmpty())
        return false;
    QFile output(outputName);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::error(translatedText("Could not open the selected file for writing.\n"));
        return false;
    }
    QTextStream locationStream(&locationFile);
    const QList<SfrFlowExtraction::Location> locations = SfrFlowExtraction::readLocations(locationStream);
    locationFile.close();

    // Must come before the text stream is attached to the listing, because counting moves the
    // position of the same open file.
    const int lines = countLines(listing);
    WaitScope wait;
    SfrFlowExtraction extraction;
    const ZModflowDiscretization* dis = m_grid.discretization;
    extraction.stepLength = [dis](int period, int step) {
        // Periods and steps arrive counted from 1 while the discretization counts from 0, so
        // period 1, step 3 asks for (0, 2).
        return dis ? dis->GetTimeStepLength(period - 1, step - 1) : -1.0;
    };
    extraction.periodEnd = [dis](int period) { return dis ? dis->GetPeriodEndDateTime(period - 1) : QDateTime(); };
    if (cancelled)
        extraction.cancelled = [&](int line) { return cancelled(line, lines); };
    QTextStream in(&listing);
    QTextStream out(&output);
    return extraction.extract(in, locations, out);
}
