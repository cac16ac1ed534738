// The multi-node well file of the MODFLOW-2005 model mnw1 through the program: imported, written,
// imported again and written again, the two written files are the same bytes, and the first keeps
// the file's node order, site labels and unlimited heads.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "support/FixtureCopies.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextStream>

using namespace testsupport;

namespace {

class MNW1FixtureFile : public ::testing::Test, protected ModelTestProject
{
protected:
    // The model's MNW1 file as the program writes it into `folder`, under the file's own name.
    QByteArray written(ZModflowData& model, const QString& folder)
    {
        auto* mnw = model.packageSet().packageAs<ZModflowMNW1Package>(PackageKind::MNW1);
        EXPECT_NE(mnw, nullptr);
        if (!mnw)
            return {};
        mnw->m_qsOutputFileName = QStringLiteral("mnw1.mnw");
        mnw->setRebuildWanted(true);
        QString log;
        QTextStream out(&log);
        EXPECT_EQ(mnw->WriteInputFile(&out, folder + "/"), 1) << log.toStdString();
        return readWholeFile(folder + "/mnw1.mnw");
    }

    BasicPackageClasses classes;
};

// Layer, row and column of each node line of a file (the lines that start with three whole
// numbers and a rate, but record 1), in file order.
QStringList nodePlaces(const QByteArray& file)
{
    static const QRegularExpression node(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+\\S+\\s"));
    QStringList places;
    for (const QString& line : QString::fromLatin1(file).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = node.match(line);
        if (match.hasMatch() && !line.contains(QLatin1String("REF"), Qt::CaseInsensitive))
            places << match.captured(1) + "," + match.captured(2) + "," + match.captured(3);
    }
    return places;
}

TEST_F(MNW1FixtureFile, WrittenImportedAndWrittenAgainIsTheSameFile)
{
    FixtureCopies copies = importFixtureCopies("mnw1", folder.path());
    ASSERT_TRUE(copies.model) << messages.join('\n').toStdString();
    const QByteArray first = written(*copies.model, copies.ours);
    ASSERT_FALSE(first.isEmpty());

    // The file's three listed periods in its order (ITMP -1 writes no nodes), its labels with
    // their case, and no node given a head limit of 1E26 where the file gives none.
    const QByteArray original = readWholeFile(copies.original + "/mnw1.mnw");
    EXPECT_EQ(nodePlaces(first), nodePlaces(original));
    EXPECT_EQ(nodePlaces(first).size(), 3 * 17);
    for (const char* label : {"SITE:Well-A", "SITE:Well-B", "SITE:Simple-C"})
        EXPECT_EQ(first.count(label), 3) << label;
    const QList<QByteArray> lines = first.split('\n');
    const QByteArray firstNode = lines.value(lines.indexOf(QByteArray("17\r")) + 2).trimmed();
    // The file gives no Href either: written beyond every head, which the engine reads as none.
    EXPECT_EQ(firstNode, QByteArray("1 3 3 0 395 0.5 1 1E26 1E+100 1 SITE:Well-A"));

    auto again = importFixtureModel(nameFileIn(copies.ours), "again_mnw1", folder.path());
    ASSERT_TRUE(again) << messages.join('\n').toStdString();
    const QString second = folder.filePath(QStringLiteral("second"));
    ASSERT_TRUE(QDir().mkpath(second));
    EXPECT_EQ(written(*again, second), first);
}

}  // namespace
