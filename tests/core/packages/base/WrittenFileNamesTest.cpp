#include "core/formats/WrittenFileNames.h"

#include <gtest/gtest.h>

namespace {

QString entry(const char* type, int unit, const QString& name)
{
    return QStringLiteral("%1 %2 %3\r\n").arg(QLatin1String(type)).arg(unit).arg(name);
}

}  // namespace

// A build's names are held to the rule in one place: every entry of its name file, whatever
// package gave it, as its own file's name (a folder of the program's own allowed before it), two
// entries of one file, and the stored names the packages give it, each against the program's own
// name of its file.
TEST(WrittenFileNames, EveryEntryOfTheNameFileAndEveryStoredNameIsHeldToTheRule)
{
    const struct {
        const char* what;
        QString entries;
        QList<QPair<QString, QString>> stored;  // name, own name
        QStringList problems;
    } cases[] = {
        {"the program's own files and a stream table",
         entry("LIST", 101, "modflow.list") + entry("WEL", 126, "modflow.wel") +
             entry("DATA", 3001, "tabfiles/modflow.sfr2.tabfile_1"),
         {},
         {}},
        {"a stored table and output", entry("DATA", 40, "lak1b_bath.txt"), {{"lak1b_bath.txt", ""}, {"MNW1_QSUM.txt", ""}}, {}},
        {"an entry beside the model folder", entry("DATA", 320, "../victim"), {},
         {"the DATA entry of unit 320 of modflow.nam \"../victim\": it leads out of the model folder or into a folder of "
          "its own"}},
        {"an absolute entry", entry("DATA", 320, "/abs/victim"), {},
         {"the DATA entry of unit 320 of modflow.nam \"/abs/victim\": it leads out of the model folder or into a folder "
          "of its own"}},
        {"an entry out of the program's own folder", entry("DATA", 3001, "tabfiles/../../victim"), {},
         {"the DATA entry of unit 3001 of modflow.nam \"tabfiles/../../victim\": it leads out of the model folder or "
          "into a folder of its own"}},
        {"an entry in the working files' folder", entry("DATA", 40, "binary/x"), {},
         {"the DATA entry of unit 40 of modflow.nam \"binary/x\": it leads out of the model folder or into a folder of "
          "its own"}},
        {"an entry at the model command", entry("DATA", 40, "modelrun.bat"), {},
         {"the DATA entry of unit 40 of modflow.nam \"modelrun.bat\": it is a name of the program's own files"}},
        {"two entries of one file", entry("WEL", 126, "modflow.wel") + entry("DATA", 40, "MODFLOW.WEL"), {},
         {"the DATA entry of unit 40 of modflow.nam \"MODFLOW.WEL\": another entry names the same file"}},
        {"an entry at the name file", entry("DATA", 40, "modflow.nam"), {},
         {"the DATA entry of unit 40 of modflow.nam \"modflow.nam\": it is a name of the program's own files"}},
        {"a stored name of a package's file", entry("DATA", 40, "modflow.wel"), {{"modflow.wel", ""}},
         {"a stored name \"modflow.wel\": it is a name of the program's own files"}},
        {"a stored name under its own name", "", {{"modflow.linkmt3d", "modflow.linkmt3d"}}, {}},
    };
    for (const auto& c : cases) {
        WrittenFileNames names;
        names.addNameFile("modflow.nam", c.entries);
        for (const auto& [name, own] : c.stored)
            names.add(name, "a stored name", own);
        EXPECT_EQ(names.problems(), c.problems) << c.what;
    }
}
