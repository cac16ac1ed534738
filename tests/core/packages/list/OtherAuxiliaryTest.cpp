// Auxiliary variables a list file declares beyond the package's own fields (IFACE, which
// MODPATH reads): the well and river packages keep their names and every record's values, store
// them with the records and write them again; the other list packages say that they leave them.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/values/XDataStream.h"
#include "core/packages/list/OtherAuxiliary.h"
#include "core/packages/drt/ZModflowDRTCell.h"
#include "core/packages/fhb/ZModflowFHBCell.h"
#include "core/packages/ghb/ZModflowGHBCell.h"
#include "core/packages/res/ZModflowRESCell.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/StreamBytes.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

using namespace testsupport;

namespace {

// The value of the named auxiliary variable on every record line of a MODFLOW-2005 list file
// of one stress period whose records carry `valueCount` reals after the cell.
QList<double> auxiliaryColumn(const QString& path, const QString& name, int valueCount)
{
    const QStringList lines = QString::fromLatin1(readWholeFile(path)).split('\n');
    int start = 0;
    while (start < lines.size() && lines.at(start).trimmed().startsWith('#'))
        ++start;
    QStringList words = lines.value(start).toUpper().simplified().split(' ');
    QStringList declared;
    for (int i = 0; i + 1 < words.size(); ++i)
        if (words.at(i) == "AUX" || words.at(i) == "AUXILIARY")
            declared << words.at(i + 1);
    const int column = 3 + valueCount + declared.indexOf(name);
    QList<double> values;
    const int count = lines.value(start + 1).simplified().section(' ', 0, 0).toInt();
    for (int k = 0; k < count; ++k)
        values << lines.value(start + 2 + k).simplified().split(' ').value(column).toDouble();
    return values;
}

template <class Package>
QList<QList<double>> keptValues(Package& package)
{
    bool found = false;
    QList<QList<double>> values;
    for (const auto& record : package.LoadCells(0, found))
        values << record.otherAuxiliary;
    return values;
}

class OtherAuxiliaryTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(OtherAuxiliaryTest, WellsAndRiversKeepEveryDeclaredColumnThroughOurFiles)
{
    const QString copy = folder.filePath("ex01");
    ASSERT_TRUE(copyFixtureFolder("mp7/ex01_mf2005", copy));
    auto model = importFixtureModel(copy + "/ex01_mf2005.nam", "ex01", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* wells = model->packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL);
    auto* rivers = model->packageSet().packageAs<ZModflowRIVPackage>(PackageKind::RIV);
    ASSERT_TRUE(wells && rivers);

    struct Case
    {
        ZModflowListPackageBase* package;
        const char* file;
        int valueCount;
        std::function<QList<QList<double>>()> kept;
    };
    const Case cases[] = {
        {wells, "ex01_mf2005.wel", 1, [&] { return keptValues(*wells); }},
        {rivers, "ex01_mf2005.riv", 3, [&] { return keptValues(*rivers); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QList<double> original = auxiliaryColumn(copy + "/" + c.file, "IFACE", c.valueCount);
        ASSERT_FALSE(original.isEmpty());
        QList<QList<double>> expected;
        for (double value : original)
            expected << QList<double>{value};
        c.package->loadOtherAuxiliaryNames();
        EXPECT_EQ(c.package->otherAuxiliaryNames, QStringList{"IFACE"});
        EXPECT_EQ(c.kept(), expected);

        // Our file declares the column and gives every record its value; read back, it keeps them.
        c.package->m_qsOutputFileName = QString("ours_") + c.file;
        c.package->setRebuildWanted(true);
        QString logText;
        QTextStream log(&logText);
        ASSERT_EQ(c.package->WriteInputFile(&log, copy + "/"), 1) << logText.toStdString();
        const QString ours = copy + "/ours_" + c.file;
        EXPECT_TRUE(QString::fromLatin1(readWholeFile(ours)).section('\n', 1, 1).contains(" AUX IFACE"));
        EXPECT_EQ(auxiliaryColumn(ours, "IFACE", c.valueCount), original);
        ASSERT_TRUE(c.package->ImportModflowFile(log, ours, 1, false)) << logText.toStdString();
        EXPECT_EQ(c.kept(), expected);
    }
}

TEST_F(OtherAuxiliaryTest, PackagesThatDoNotKeepThemSayWhichTheyLeave)
{
    const QString copy = folder.filePath("ex01");
    ASSERT_TRUE(copyFixtureFolder("mp7/ex01_mf2005", copy));
    QString riv = QString::fromLatin1(readWholeFile(copy + "/ex01_mf2005.riv"));
    // The same records as drains (stage and conductance), IFACE still declared.
    QStringList lines = riv.split('\n');
    for (int i = 2; i < lines.size(); ++i) {
        QStringList f = lines[i].simplified().split(' ');
        if (f.size() == 7)
            lines[i] = QStringList({f[0], f[1], f[2], f[3], f[4], f[6]}).join("  ");
    }
    ASSERT_TRUE(writeWholeFile(copy + "/ex01_mf2005.drn", lines.join('\n').toLatin1()));
    QString nameFile = QString::fromLatin1(readWholeFile(copy + "/ex01_mf2005.nam"));
    nameFile.replace(QRegularExpression("RIV\\s+14\\s+ex01_mf2005.riv"), "DRN 14 ex01_mf2005.drn");
    ASSERT_TRUE(writeWholeFile(copy + "/ex01_mf2005.nam", nameFile.toLatin1()));
    auto model = importFixtureModel(copy + "/ex01_mf2005.nam", "ex01drn", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    const QString log = QString::fromLatin1(readWholeFile(model->GetModelFolder(false) + "/modflow_import_log.txt"));
    EXPECT_TRUE(log.contains("the auxiliary variable IFACE is not kept; the file is written without it")) << log.toStdString();
    EXPECT_TRUE(log.contains("The auxiliary variable IFACE is kept with the records.")) << "the well's";
}

// Stored records: one without other values keeps its own version and bytes; one with them reads
// back whole, and the record after it too.
TEST(OtherAuxiliaryStoredForm, ValuesFollowTheRecordAndLeaveOthersAlone)
{
    ZModflowRIVCell plain(0, 2, 1, 10, 5, 8, 0);
    ZModflowRIVCell withValues = plain;
    withValues.otherAuxiliary = {6, -2.5};
    QByteArray plainBytes, bothBytes;
    {
        XDataStream out(&plainBytes, QIODevice::WriteOnly);
        out << plain;
    }
    {
        XDataStream out(&bothBytes, QIODevice::WriteOnly);
        out << withValues << plain;
    }
    EXPECT_TRUE(bothBytes.endsWith(plainBytes)) << "a record without them is stored as before";
    XDataStream in(bothBytes);
    ZModflowRIVCell first, second;
    in >> first >> second;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(first.otherAuxiliary, withValues.otherAuxiliary);
    EXPECT_EQ(first.DataVersion, plain.DataVersion);
    EXPECT_EQ(first.Stage, 10);
    EXPECT_TRUE(second.otherAuxiliary.isEmpty());
    EXPECT_EQ(second.Rbot, 8);

    ZModflowWELCell well;
    well.Q = -150000;
    well.otherAuxiliary = {0};
    QByteArray wellBytes;
    {
        XDataStream out(&wellBytes, QIODevice::WriteOnly);
        out << well;
    }
    ZModflowWELCell back;
    XDataStream wellIn(wellBytes);
    wellIn >> back;
    EXPECT_EQ(back.otherAuxiliary, QList<double>{0});
    EXPECT_EQ(back.Q, -150000);
}

// Each record kind with species slots: the default slots, shared or an equal copy, are stored as a
// count alone and read back as the shared default; a list with one slot given is stored in full.
template <class Record>
void checkConcentrationSlots(const char* kind)
{
    SCOPED_TRACE(kind);
    const Record plain;
    Record copied = plain;
    copied.conc = QList<double>(plain.conc.begin(), plain.conc.end());  // equal, not shared
    ASSERT_FALSE(copied.conc.isSharedWith(plain.conc));
    Record given = plain;
    given.conc[7] = 0.25;
    const QByteArray plainBytes = bytesOf(plain);
    EXPECT_EQ(bytesOf(copied), plainBytes);
    EXPECT_EQ(bytesOf(given).size(), plainBytes.size() + 100 * 8);
    QDataStream::Status plainStatus = QDataStream::ReadCorruptData, givenStatus = QDataStream::ReadCorruptData;
    EXPECT_TRUE(readBack<Record>(plainBytes, &plainStatus).conc.isSharedWith(plain.conc));
    EXPECT_EQ(readBack<Record>(bytesOf(given), &givenStatus).conc, given.conc);
    EXPECT_EQ(plainStatus, QDataStream::Ok);
    EXPECT_EQ(givenStatus, QDataStream::Ok);
}

TEST(ConcentrationStoredForm, DefaultSlotsAreStoredAsACountAloneAndOtherListsInFull)
{
    checkConcentrationSlots<ZModflowWELCell>("well");
    checkConcentrationSlots<ZModflowRIVCell>("river");
    checkConcentrationSlots<ZModflowGHBCell>("general head");
    checkConcentrationSlots<ZModflowDRTCell>("drain return");
    checkConcentrationSlots<ZModflowRESCell>("reservoir");
    checkConcentrationSlots<ZModflowFHBCell>("specified flow");

    // Lists that are not species slots keep their values: an empty time list stays empty and
    // auxiliary values equal to the default slots are not taken for them.
    ZModflowFHBCell noTimes;
    ASSERT_TRUE(noTimes.var.isEmpty());
    EXPECT_TRUE(readBack<ZModflowFHBCell>(bytesOf(noTimes)).var.isEmpty());
    ZModflowFHBCell times = noTimes;
    times.var = {0.0, 2.5};
    EXPECT_EQ(readBack<ZModflowFHBCell>(bytesOf(times)).var, times.var);
    ZModflowRIVCell withDefaultLikeValues;
    withDefaultLikeValues.otherAuxiliary = ZModflowRIVCell().conc;
    const QByteArray auxiliaryBytes = bytesOf(withDefaultLikeValues);
    EXPECT_EQ(auxiliaryBytes.size(), bytesOf(ZModflowRIVCell()).size() + 4 + 100 * 8);
    EXPECT_EQ(readBack<ZModflowRIVCell>(auxiliaryBytes).otherAuxiliary.size(), 100);
}

}  // namespace
