/*
 * Walks the keys of the core and interface settings tables as one list, so that a clash between
 * the tables is found as well as one inside a table. Places are compared as SettingsFile spells
 * them, after the variable parts of a key have been filled in.
 */
#include "core/app/ApplicationInfo.h"
#include "core/app/CoreSettings.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "core/app/SettingsTable.h"

#include <QMetaType>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Names for the variable parts of a key, counted from 1: two parts give Part1 and Part2, none
// gives an empty list.
QStringList partsOf(const SettingsKey& key)
{
    QStringList parts;
    for (int i = 1; i <= key.partCount(); ++i)
        parts << QStringLiteral("Part%1").arg(i);
    return parts;
}

// The keys of both libraries: each place once in the file, with a description, and of a type the
// settings file keeps (SettingsFileTest reads each type back).
TEST(SettingsTables, EveryKeyOnceWithADefaultOfItsType)
{
    const QList<const SettingsKey*> keys = CoreSettings::table().keys() + InterfaceSettings::table().keys();
    const QSet<int> kept{QMetaType::Int,       QMetaType::Bool,  QMetaType::Double, QMetaType::QString,
                         QMetaType::QStringList, QMetaType::QByteArray, QMetaType::QPoint, QMetaType::QSize,
                         QMetaType::QDate,     QMetaType::QTime, QMetaType::QColor};
    QTemporaryDir dir;
    const QString path = dir.filePath("vu11r.ini");
    QSet<QString> places;
    for (const SettingsKey* key : keys) {
        const QString where = SettingsFile(path).keyInFile(*key, partsOf(*key));
        SCOPED_TRACE(where.toStdString());
        EXPECT_FALSE(places.contains(where));
        places.insert(where);
        EXPECT_TRUE(kept.contains(key->type())) << QMetaType::typeName(key->type());
        EXPECT_GT(qstrlen(key->description()), 0u);
    }
    // Two known places check the spelling itself: one begins with the program version, the other
    // with a filled-in part and no version.
    EXPECT_TRUE(places.contains(ApplicationInfo::versionText() + "/MainWindow/NumberofBackups"));
    EXPECT_TRUE(places.contains("Part1/position"));
}

}  // namespace
