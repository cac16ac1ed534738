/*
 * Checks SettingsFile on an ini file in a temporary directory: values of each type, defaults, and
 * which keys belong to a version. The keys are static objects that enter themselves in
 * sampleTable. Tests write through SettingsFile and look at the result with plain QSettings, or
 * the other way round, so the stored key names are checked apart from what the class reports.
 * Where a block encloses a SettingsFile, that object is gone before the results are examined.
 */
#include "core/app/SettingsFile.h"
#include "core/app/SettingsTable.h"

#include <QColor>
#include <QDate>
#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// A small table of this test's own, one key of each scope and of each type the program keeps.
SettingsTable& sampleTable()
{
    // Created on first use, so the table is ready when the first key below is constructed and
    // outlives the keys at exit.
    static SettingsTable keys;
    return keys;
}

// Kept under the running version: 11.0.4 stores it as 11.0.4/Window/Backups.
const SettingsEntry<int> kBackups{sampleTable(), "Window/Backups", SettingsScope::Version, 3, "a preference"};
// Stored without a version, as in Dialogs/Table/width, but a value still found at
// 11.0.4/Dialogs/Table/width is taken over when 11.0.4 runs.
const SettingsEntry<int> kWidth{sampleTable(), "%1/width", SettingsScope::LastingFormerlyVersioned, 160,
                                "a state of the group %1"};
const SettingsEntry<QByteArray> kHeader{sampleTable(), "%1/%2", SettingsScope::Lasting, QByteArray("none"),
                                        "a table %2 of the group %1"};
const SettingsEntry<bool> kFlag{sampleTable(), "Flags/flag", SettingsScope::Lasting, true, ""};
const SettingsEntry<double> kRatio{sampleTable(), "Values/ratio", SettingsScope::Lasting, 0.25, ""};
const SettingsEntry<QString> kName{sampleTable(), "Values/name", SettingsScope::Lasting, QStringLiteral("unnamed"), ""};
const SettingsEntry<QStringList> kNames{sampleTable(), "Values/names", SettingsScope::Lasting, QStringList(), ""};
const SettingsEntry<QPoint> kCorner{sampleTable(), "Values/corner", SettingsScope::Lasting, QPoint(7, 8), ""};
const SettingsEntry<QSize> kSize{sampleTable(), "Values/size", SettingsScope::Lasting, QSize(30, 40), ""};
const SettingsEntry<QDate> kDate{sampleTable(), "Values/date", SettingsScope::Lasting, QDate(2001, 2, 3), ""};
const SettingsEntry<QTime> kTime{sampleTable(), "Values/time", SettingsScope::Lasting, QTime(4, 5, 6), ""};
const SettingsEntry<QColor> kColour{sampleTable(), "Values/colour", SettingsScope::Lasting, QColor(Qt::blue), ""};

class SettingsFileTest : public ::testing::Test
{
protected:
    QString raw(const QString& key) const { return QSettings(m_path, QSettings::IniFormat).value(key).toString(); }
    bool holds(const QString& key) const { return QSettings(m_path, QSettings::IniFormat).contains(key); }
    void writeRaw(const QString& key, const QVariant& value) const
    {
        // The temporary QSettings writes the change out when it is destroyed at the end of the
        // statement.
        QSettings(m_path, QSettings::IniFormat).setValue(key, value);
    }

    // Must stay declared before m_path, which is initialised from it.
    QTemporaryDir m_dir;
    const QString m_path = m_dir.filePath("vu11r.ini");
};

TEST_F(SettingsFileTest, EachTypeComesBackAsWrittenAndAMissingOrForeignValueGivesTheDefault)
{
    {
        SettingsFile settings(m_path, "11.0.4");
        EXPECT_EQ(settings.value(kFlag), true);
        EXPECT_EQ(settings.value(kCorner), QPoint(7, 8));
        EXPECT_EQ(settings.value(kColour), QColor(Qt::blue));
        EXPECT_EQ(settings.valueOr(kRatio, 0.5), 0.5) << "the caller's starting value in place of the default";
        // Asking with valueOr must not store the starting value.
        EXPECT_FALSE(settings.contains(kRatio));
        settings.setValue(kFlag, false);
        settings.setValue(kRatio, 1.0 / 3.0);
        // A leading "@" and a comma both have a meaning of their own in QSettings' ini format, so
        // they only survive if they are escaped.
        settings.setValue(kName, QStringLiteral("@at the start, and a comma"));
        // The comma inside the second name must not split the list into three.
        settings.setValue(kNames, QStringList{"a", "b,c"});
        settings.setValue(kCorner, QPoint(-5, 9));
        settings.setValue(kSize, QSize(640, 480));
        settings.setValue(kDate, QDate(2024, 12, 31));
        settings.setValue(kTime, QTime(23, 59, 58));
        settings.setValue(kColour, QColor(10, 20, 30));
        // The length is given explicitly and the last byte is not text, so this only comes back
        // whole if it is stored as bytes.
        settings.setValue(kHeader, QByteArray("\x01\x02\xff", 3), "Dialogs/Some", "TableState");
    }
    SettingsFile settings(m_path, "11.0.4");
    EXPECT_EQ(settings.value(kFlag), false);
    // An exact comparison: a ratio written with too few digits would fail here.
    EXPECT_EQ(settings.value(kRatio), 1.0 / 3.0);
    EXPECT_EQ(settings.value(kName), "@at the start, and a comma");
    EXPECT_EQ(settings.value(kNames), QStringList({"a", "b,c"}));
    EXPECT_EQ(settings.value(kCorner), QPoint(-5, 9));
    EXPECT_EQ(settings.value(kSize), QSize(640, 480));
    EXPECT_EQ(settings.value(kDate), QDate(2024, 12, 31));
    EXPECT_EQ(settings.value(kTime), QTime(23, 59, 58));
    EXPECT_EQ(settings.value(kColour), QColor(10, 20, 30));
    EXPECT_EQ(settings.value(kHeader, "Dialogs/Some", "TableState"), QByteArray("\x01\x02\xff", 3));
    // Another second part makes another key, which has no value yet.
    EXPECT_EQ(settings.value(kHeader, "Dialogs/Some", "OtherTable"), QByteArray("none"));

    // A value the file holds that is not of the key's type (edited by hand, or of another
    // program's) gives the default, not a zero.
    writeRaw("11.0.4/Window/Backups", "many");
    writeRaw("Values/ratio", "a third");
    writeRaw("Values/corner", "left");
    SettingsFile edited(m_path, "11.0.4");
    EXPECT_EQ(edited.value(kBackups), 3);
    // An unusable value counts as missing, so the caller's 9 is returned and not the key's own 3.
    EXPECT_EQ(edited.valueOr(kBackups, 9), 9);
    EXPECT_EQ(edited.value(kRatio), 0.25);
    EXPECT_EQ(edited.value(kCorner), QPoint(7, 8));
    // Tells only whether the key is present, even though its value cannot be used as a point.
    EXPECT_TRUE(edited.contains(kCorner));
}

TEST_F(SettingsFileTest, PreferencesStayWithTheirVersionStatesOutliveIt)
{
    {
        SettingsFile settings(m_path, "11.0.4");
        settings.setValue(kBackups, 7);
        settings.setValue(kWidth, 95, "Dialogs/Table");
        settings.setValue(kFlag, false);
    }
    EXPECT_EQ(raw("11.0.4/Window/Backups"), "7");
    EXPECT_EQ(raw("Dialogs/Table/width"), "95");
    EXPECT_FALSE(holds("11.0.4/Dialogs/Table/width"));

    // A later version opens the same file: the 7 stays out of its sight, while the width and the
    // flag carry over.
    SettingsFile upgraded(m_path, "11.1.0");
    EXPECT_EQ(upgraded.value(kBackups), 3) << "each version reads its own preferences";
    EXPECT_EQ(upgraded.value(kWidth, "Dialogs/Table"), 95);
    EXPECT_EQ(upgraded.value(kFlag), false);
    EXPECT_EQ(upgraded.keyInFile(kBackups, {}), "11.1.0/Window/Backups");
    EXPECT_EQ(upgraded.keyInFile(kWidth, {"Dialogs/Table"}), "Dialogs/Table/width");
}

TEST_F(SettingsFileTest, AStateKeptUnderTheVersionIsTakenOverOnce)
{
    // As the builds before kept them: under the version's group.
    writeRaw("11.0.4/Dialogs/Table/width", 110);
    // This group has both an old value, 111, and a lasting one, 120, to show which of them wins.
    writeRaw("11.0.4/Dialogs/Both/width", 111);
    writeRaw("Dialogs/Both/width", 120);
    // Belongs to a version that is not running, so it is neither used nor moved.
    writeRaw("10.9.1/Dialogs/Older/width", 130);
    writeRaw("11.0.4/Window/Backups", 6);
    {
        SettingsFile settings(m_path, "11.0.4");
        // Asked before the value is read, so contains has to find the old state by itself.
        EXPECT_TRUE(settings.contains(kWidth, "Dialogs/Table"));
        EXPECT_EQ(settings.value(kWidth, "Dialogs/Table"), 110);
        EXPECT_EQ(settings.value(kWidth, "Dialogs/Both"), 120) << "the lasting state wins";
        EXPECT_EQ(settings.value(kWidth, "Dialogs/Older"), 160) << "only the running version's states";
        EXPECT_EQ(settings.value(kBackups), 6);
    }
    EXPECT_EQ(raw("Dialogs/Table/width"), "110");
    // Both old entries must go, also the 111 that lost to the lasting value.
    for (const char* earlier : {"11.0.4/Dialogs/Table/width", "11.0.4/Dialogs/Both/width"})
        EXPECT_FALSE(holds(earlier)) << earlier;
    EXPECT_TRUE(holds("10.9.1/Dialogs/Older/width"));
    EXPECT_EQ(raw("11.0.4/Window/Backups"), "6") << "a preference is never moved";

    // Taken over, the state survives the next version; removed, it does not come back.
    SettingsFile upgraded(m_path, "11.1.0");
    // Version 11.1.0 never had a width of its own; the 110 comes from the lasting key that 11.0.4
    // moved it to.
    EXPECT_EQ(upgraded.value(kWidth, "Dialogs/Table"), 110);
    upgraded.remove(kWidth, "Dialogs/Table");
    EXPECT_FALSE(upgraded.contains(kWidth, "Dialogs/Table"));
    // This old state is removed without having been read. If remove cleared only the lasting key,
    // the last check would take over 140 instead of giving the default, 160.
    writeRaw("11.0.4/Dialogs/Gone/width", 140);
    {
        SettingsFile settings(m_path, "11.0.4");
        settings.remove(kWidth, "Dialogs/Gone");
    }
    EXPECT_EQ(SettingsFile(m_path, "11.0.4").value(kWidth, "Dialogs/Gone"), 160);
}

// Each key adds itself to its table; its parts are filled in as they are, a "%" in a part
// included.
TEST(SettingsKey, PartsFillThePlaceAsTheyAre)
{
    EXPECT_EQ(kHeader.partCount(), 2);
    EXPECT_EQ(kWidth.partCount(), 1);
    EXPECT_EQ(kFlag.partCount(), 0);
    // Filling the places one after the other would also replace the "%2" within the first part and
    // give "Dialogs/A50%/50%".
    EXPECT_EQ(kHeader.filled({"Dialogs/A%2", "50%"}), "Dialogs/A%2/50%");
    // An empty part still fills its place, and the slash after it stays.
    EXPECT_EQ(kWidth.filled({""}), "/width");
    const SettingsKey* const declared[] = {&kBackups, &kWidth, &kHeader, &kFlag, &kRatio, &kName,
                                           &kNames,   &kCorner, &kSize, &kDate, &kTime,  &kColour};
    for (const SettingsKey* key : declared)
        EXPECT_EQ(sampleTable().keys().count(key), 1) << key->place().toStdString();
}

}  // namespace
