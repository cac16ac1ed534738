#pragma once

// What SEAWAT wrote from two sets of files of one model, compared: the listing's flow budgets,
// the heads and cell budgets, and every species' concentrations, mass budget and observations.
#include "core/model/ModelResultFiles.h"
#include "engines/Mt3dOutputs.h"
#include "engines/RunOutputs.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace seawatoutputs {

using namespace testsupport;

inline void expectTheSameConcentrationRecords(const QString& expectedFile, const QString& actualFile)
{
    const QList<ConcentrationRecord> expected = concentrationRecords(expectedFile);
    const QList<ConcentrationRecord> actual = concentrationRecords(actualFile);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_EQ(actual.size(), expected.size());
    float largest = 0.0f;
    for (const ConcentrationRecord& record : expected)
        for (float c : record.values)
            largest = std::max(largest, std::fabs(c));
    for (int r = 0; r < expected.size(); ++r) {
        EXPECT_FLOAT_EQ(actual[r].time, expected[r].time) << "record " << r;
        ASSERT_EQ(actual[r].values.size(), expected[r].values.size()) << "record " << r;
        for (int i = 0; i < expected[r].values.size(); ++i)
            ASSERT_LE(std::fabs(actual[r].values[i] - expected[r].values[i]), 1e-6 * largest)
                << "record " << r << ", cell " << i << ": " << actual[r].values[i] << ", expected " << expected[r].values[i];
    }
}

// What SEAWAT wrote from the original's files and from the program's: the listing's flow budgets,
// the heads and cell budgets where the original saves them, and every species' concentrations (of
// the sorbed or immobile phase too, where saved), mass budget and observation points. Returns what was compared.
inline QString expectTheSameSeawatOutputs(const QString& original, const QString& written)
{
    QStringList compared;
    const QMap<QString, QStringList> theirs = nameFileEntries(original + "/seawat.nam");
    const QMap<QString, QStringList> ours = nameFileEntries(written + "/seawat.nam");
    const QVector<BudgetEntry> budgets = listingBudgets(original + "/" + theirs.value("LIST").value(0));
    EXPECT_FALSE(budgets.isEmpty());
    const QString budgetDifference = compareBudgets(budgets, listingBudgets(written + "/" + ours.value("LIST").value(0)));
    EXPECT_TRUE(budgetDifference.isEmpty()) << "listing budgets: " << budgetDifference.toStdString();
    compared << "flow budgets";
    for (const QString& file : theirs.value("DATA(BINARY)")) {
        if (file.endsWith(QLatin1String(".hds"), Qt::CaseInsensitive)) {
            const QString heads = compareHeadFiles(original + "/" + file, written + "/" + ModelResultFiles::headName, 1e-5, 1e-5);
            EXPECT_TRUE(heads.isEmpty()) << file.toStdString() << ": " << heads.toStdString();
            compared << "heads";
        } else if (file.endsWith(QLatin1String(".cbb"), Qt::CaseInsensitive)) {
            const QString cells = compareBinaryOutputs(original + "/" + file, written + "/" + ModelResultFiles::budgetName);
            EXPECT_TRUE(cells.isEmpty()) << file.toStdString() << ": " << cells.toStdString();
            compared << "cell budgets";
        }
    }
    const QStringList species =
        QDir(original).entryList({"MT3D0*.UCN"}, QDir::Files, QDir::Name).filter(QRegularExpression("^MT3D\\d{3}\\.UCN$"));
    EXPECT_FALSE(species.isEmpty());
    int sorbedFiles = 0;
    for (const QString& ucn : species) {
        SCOPED_TRACE(ucn.toStdString());
        expectTheSameConcentrationRecords(original + "/" + ucn, written + "/" + ucn);
        // The sorbed or immobile phase's concentrations where the run saves them (MT3D001S.UCN).
        const QString sorbed = QString(ucn).replace(".UCN", "S.UCN");
        if (QFile::exists(original + "/" + sorbed)) {
            SCOPED_TRACE(sorbed.toStdString());
            expectTheSameConcentrationRecords(original + "/" + sorbed, written + "/" + sorbed);
            ++sorbedFiles;
        }
        const QString mas = QString(ucn).replace(".UCN", ".MAS");
        const QString massBudget = massBudgetDifference(original + "/" + mas, written + "/" + mas);
        EXPECT_TRUE(massBudget.isEmpty()) << mas.toStdString() << ": " << massBudget.toStdString();
        const QString obs = QString(ucn).replace(".UCN", ".OBS");
        if (QFile::exists(original + "/" + obs)) {
            const QString observed = runoutputs::compareTextOutputs(original + "/" + obs, written + "/" + obs, 1e-5, 1e-6);
            EXPECT_TRUE(observed.isEmpty()) << obs.toStdString() << ": " << observed.toStdString();
        }
    }
    compared << QString("concentrations%1, mass budgets and observations of %2 species")
                    .arg(sorbedFiles > 0 ? " (their sorbed or immobile phase too)" : "")
                    .arg(species.size());
    return compared.join(", ");
}

}  // namespace seawatoutputs
