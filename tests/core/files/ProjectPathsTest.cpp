/*
 * Holds ProjectPaths to tables of names with their expected answers: which names it accepts, which
 * it refuses and with what reason, and what it makes of text that breaks the rules. The rules
 * build on each other. The bound of 255 UTF-8 bytes is part of what makes a name plain, a stored
 * file name must be plain and also clear of the program's own files, and a name made from other
 * text has to pass the same plain rule. The tests of names work on strings alone; the test of
 * links builds a small folder tree on disk and asks about that.
 */
#include "core/files/ProjectPaths.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Lets the tables give characters by number, so that the ones a listing does not show, or shows
// like another, can be told apart in the source. The points are taken in order and nothing is
// normalized or dropped, which the rows with marks, joiners and fillers depend on.
QString fromCodePoints(std::initializer_list<char32_t> points)
{
    // Character by character: a conversion from UTF-32 would take U+FEFF for a byte order mark.
    QString text;
    for (const char32_t c : points) {
        // A QString holds UTF-16, so a point from 0x10000 up needs two units. 0x1D4DC becomes
        // 0xD835 followed by 0xDCDC.
        if (QChar::requiresSurrogates(c)) {
            // The high half has to come first: the two halves the other way round are two lone
            // surrogates, not one letter.
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            // The cast loses nothing, as a point that needs no surrogates fits in 16 bits.
            text += QChar(char16_t(c));
        }
    }
    return text;
}

}  // namespace

// What a hydrogeologist names a project, a model or a file passes, in any script; what could
// leave the folder, hide in a listing or look like another name does not.
TEST(ProjectPaths, APlainNameIsOneAPersonWouldGive)
{
    // The rows are filled by position, so a new field goes at the end or into each row. The DEL
    // row is split into two adjacent literals because a hex escape takes in as many hex digits as
    // follow: in one literal the b would become part of the number.
    const struct {
        // Printed with a failure; several of the names hold characters that do not show, so the
        // name itself would not tell which row failed.
        const char* what;
        // ASCII literals convert by themselves, other scripts go through fromUtf8 or
        // fromCodePoints. The lone surrogate is put together from a QChar, since UTF-8 has no
        // valid form for it.
        QString name;
        // For device names the part before the first dot decides, without the blanks at its end:
        // "con.tar.gz" and "con .txt" are refused, while "model.con" and "my con" pass. That part
        // must match whole, so "COM1" is refused but "COM10" and "CONFINED" are not. The accepted
        // rows matter as much as the refused ones, because they stop a rule from being widened
        // until it turns away ordinary names.
        bool plain;
    } cases[] = {
        {"letters and digits", "Basin2024", true},
        {"blanks inside", "Model 1 steady state", true},
        {"punctuation people use", "Rhine-Meuse_v2.1 (calibrated) [final] {a}, R&D +10 =x #3 @site ~old", true},
        {"an engine file name", "modflow.sfr2.tabfile_1", true},
        {"a key of the program", "-aB_cD3eF4gH5iJ6kL7mN8o", true},
        {"accented letters", QString::fromUtf8("Grundwasser Höhe Ödland Ñandú"), true},
        {"Greek", QString::fromUtf8("Υδροφόρος"), true},
        {"Cyrillic", QString::fromUtf8("Водоносный горизонт"), true},
        {"Chinese", QString::fromUtf8("地下水模型"), true},
        {"Arabic", QString::fromUtf8("المياه الجوفية"), true},
        {"Hindi, ending with a vowel sign", QString::fromUtf8("भूजल पानी"), true},
        {"Persian with a zero-width non-joiner", fromCodePoints({0x645, 0x6CC, 0x200C, 0x62E, 0x648, 0x627, 0x647, 0x645}), true},
        {"a letter outside the basic plane", fromCodePoints({'m', 0x1D49C, '1'}), true},
        {"Arabic-Indic digits", QString::fromUtf8("نموذج ١٢٣"), true},
        {"empty", "", false},
        {"one dot", ".", false},
        {"two dots", "..", false},
        {"a leading dot", ".hidden", false},
        {"a trailing dot", "model.", false},
        {"a leading blank", " model", false},
        {"a trailing blank", "model ", false},
        {"a tab", "a\tb", false},
        {"a line break", "a\nb", false},
        {"a slash", "../victim", false},
        {"a backslash", "a\\b", false},
        {"a colon", "c:model", false},
        {"a double quote", "a\"b", false},
        {"a single quote", "a'b", false},
        {"a back quote", "a`id`b", false},
        {"a dollar", "a$(id)b", false},
        {"a percent", "%PATH%", false},
        {"an exclamation mark", "a!b", false},
        {"a caret", "a^b", false},
        {"a semicolon", "a;b", false},
        {"a wildcard", "a*b", false},
        {"a question mark", "a?b", false},
        {"angle brackets", "a<b>", false},
        {"a pipe", "a|b", false},
        {"DEL", "a\x7f" "b", false},
        {"a C1 control", fromCodePoints({'a', 0x85, 'b'}), false},
        {"a C1 control (CSI)", fromCodePoints({'a', 0x9B, 'b'}), false},
        {"a right-to-left override", fromCodePoints({'a', 0x202E, 'b'}), false},
        {"a left-to-right mark", fromCodePoints({'a', 0x200E, 'b'}), false},
        {"a bidi isolate", fromCodePoints({'a', 0x2067, 'b'}), false},
        {"a no-break space", fromCodePoints({'a', 0xA0, 'b'}), false},
        {"an ideographic space", fromCodePoints({'a', 0x3000, 'b'}), false},
        {"a zero-width space", fromCodePoints({'a', 0x200B, 'b'}), false},
        {"a byte order mark", fromCodePoints({0xFEFF, 'a'}), false},
        {"a zero-width no-break space", fromCodePoints({'a', 0xFEFF, 'b'}), false},
        {"a leading joiner", fromCodePoints({0x200D, 'a'}), false},
        {"a leading combining mark", fromCodePoints({0x301, 'a'}), false},
        {"a lone surrogate", QString(QChar(0xD800)) + "a", false},
        {"a private-use character", fromCodePoints({'a', 0xE000}), false},
        {"a full-width slash", fromCodePoints({'a', 0xFF0F, 'b'}), false},
        {"a division slash", fromCodePoints({'a', 0x2215, 'b'}), false},
        // Windows' device names, in any case, with or without a file type.
        {"CON", "CON", false},
        {"nul", "nul", false},
        {"aux in mixed case", "aUx", false},
        {"prn with a file type", "prn.dis", false},
        {"con with two file types", "con.tar.gz", false},
        {"con with a blank before the dot", "con .txt", false},
        {"COM1", "COM1", false},
        {"com9 with a file type", "com9.bas", false},
        {"COM0", "COM0", false},
        {"lpt1", "lpt1", false},
        {"LPT9 with a file type", "LPT9.wel", false},
        {"a device name with a superscript digit", fromCodePoints({'C', 'O', 'M', 0xB9}), false},
        {"a name that begins with a device name", "CONFINED", true},
        {"a device name inside", "model.con", true},
        {"a device name after a blank", "my con", true},
        {"COM10", "COM10", true},
        {"a device name with an underscore", "nul_1", true},
        {"a device name of full-width letters", fromCodePoints({0xFF23, 0xFF2F, 0xFF2E}), true},
        // Letters that show as a blank, a dot or nothing.
        {"the Hangul filler alone", fromCodePoints({0x3164}), false},
        {"the Hangul filler inside", fromCodePoints({'a', 0x3164, 'b'}), false},
        {"the Hangul choseong filler", fromCodePoints({'a', 0x115F, 'b'}), false},
        {"the Hangul jungseong filler", fromCodePoints({'a', 0x1160, 'b'}), false},
        {"the half-width Hangul filler", fromCodePoints({'a', 0xFFA0, 'b'}), false},
        {"the Khitan filler", fromCodePoints({'a', 0x16FE4, 'b'}), false},
        {"the braille blank", fromCodePoints({'a', 0x2800, 'b'}), false},
        {"the ideographic space alone", fromCodePoints({0x3000}), false},
        {"two Lisu dots", fromCodePoints({0xA4F8, 0xA4F8}), false},
        {"a Lisu comma", fromCodePoints({'a', 0xA4F9, 'b'}), false},
        {"the Lisu two dots", fromCodePoints({0xA4FA}), false},
        {"a Lisu colon", fromCodePoints({'a', 0xA4FD, 'b'}), false},
        {"a one-dot leader", fromCodePoints({0x2024, 0x2024}), false},
        {"a two-dot leader", fromCodePoints({0x2025}), false},
        {"an ellipsis", fromCodePoints({'a', 0x2026}), false},
        {"a small full stop", fromCodePoints({0xFE52, 0xFE52}), false},
        {"a full-width full stop", fromCodePoints({0xFF0E, 0xFF0E}), false},
        {"a middle dot", fromCodePoints({'a', 0xB7, 'b'}), false},
        {"a Canadian syllabics middle dot", fromCodePoints({'a', 0x1427, 'b'}), false},
        {"a sinological dot", fromCodePoints({'a', 0xA78F, 'b'}), false},
        {"a triangular colon", fromCodePoints({'a', 0x2D0, 'b'}), false},
        {"a combining grapheme joiner", fromCodePoints({'a', 0x34F, 'b'}), false},
        {"a Khmer inherent vowel", fromCodePoints({0x1780, 0x17B4}), false},
        {"a variation selector", fromCodePoints({0x6C34, 0xFE00}), false},
        {"a supplementary variation selector", fromCodePoints({0x6C34, 0xE0100}), false},
        {"a Mongolian variation selector", fromCodePoints({0x1820, 0x180B, 0x1821}), false},
        {"Hangul syllables", QString::fromUtf8("지하수 모델"), true},
        {"Lisu letters", fromCodePoints({0xA4D0, 0xA4EC}), true},
        {"Khmer", QString::fromUtf8("ទឹកក្រោមដី"), true},
        {"Mongolian", QString::fromUtf8("ᠤᠰᠤ"), true},
    };
    // EXPECT_EQ goes on after a mismatch, so one run reports all the rows that a changed rule
    // affects.
    for (const auto& c : cases)
        EXPECT_EQ(ProjectPaths::isPlainName(c.name), c.plain) << c.what;
}

// A stored name becomes the name of a file a build writes only when it is one plain name within
// the file systems' 255 bytes that is none of the program's own files (or the very file the
// program gives that name): never a path, a start file, the model command, a name file or
// another package's file.
TEST(ProjectPaths, AStoredFileNameIsOnePlainNameOfNoneOfTheProgramsFiles)
{
    // One byte for each letter, so this sits exactly on the bound and must pass.
    const QString longest = QString(255, QLatin1Char('a'));
    // Only 255 UTF-16 units, so a check of QString::size() would let it through. The plain name
    // rule refuses 256 bytes as well, yet the row below expects the message about the length:
    // fileNameProblem has to report the length ahead of the general "not one plain name".
    const QString tooLong = QString(254, QLatin1Char('a')) + QString::fromUtf8("ö");  // 256 bytes in UTF-8
    // The program's names are matched without regard to case, as "MODELRUN.BAT" and "mt3d012s.ucn"
    // show. A shared beginning is not enough for the transport engines: "mt3d.btn" is refused and
    // "mt3d_link.ftl" passes.
    const struct {
        const char* what;
        // The rows with a tilde are judged by whether Windows could have made them from one of the
        // program's names. "MODELR~1.BAT" fits modelrun.bat by its first six letters and its
        // extension and is refused; "MODELR~1.TXT" differs in the extension and "MODELR~X.BAT" has
        // no number, so both pass. "MO1A2B~1.BAT" keeps only two letters of the name before four
        // hex digits and still counts as a match.
        QString name;
        // The name the program itself gives to this very file, empty where there is none. It lifts
        // the refusal for that one name only: with "pest.wel" here, "pest.wel" passes and
        // "pest.lpf" does not. For a start file such as "modelrun.bat" it lifts nothing.
        QString ownName;
        const char* problem;  // empty: the name may be written
    } cases[] = {
        {"an output name the program gives", "MNW1_BYNODE.txt", "", ""},
        {"an imported table's name", "lak1b_bath.txt", "", ""},
        {"a name with blanks", "wells by node.txt", "", ""},
        {"a base name", "hru", "", ""},
        {"letters of another script", QString::fromUtf8("Brunnen Öl.txt"), "", ""},
        {"255 bytes", longest, "", ""},
        {"beside the model folder", "../victim", "", "it is not one plain name"},
        {"two folders up", "../../victim", "", "it is not one plain name"},
        {"an absolute path", "/abs/victim", "", "it is not one plain name"},
        {"a folder below", "tabfiles/victim", "", "it is not one plain name"},
        {"a backslash", "..\\victim", "", "it is not one plain name"},
        {"a hidden file", ".profile", "", "it is not one plain name"},
        {"a line end", "a\r\nFILE:b", "", "it is not one plain name"},
        {"256 bytes", tooLong, "", "it is longer than 255 bytes"},
        {"the model command", "modelrun.bat", "", "it is a name of the program's own files"},
        {"the model command in capitals", "MODELRUN.BAT", "", "it is a name of the program's own files"},
        {"the engine's answers", "startit", "", "it is a name of the program's own files"},
        {"the agent's shell file", "beopest_agent.sh", "", "it is a name of the program's own files"},
        {"BeoPEST's batch file", "beopest.bat", "", "it is a name of the program's own files"},
        {"PEST's control file", "pest.pst", "", "it is a name of the program's own files"},
        {"a PEST template", "pest.wel", "", "it is a name of the program's own files"},
        {"the name file", "modflow.nam", "", "it is a name of the program's own files"},
        {"a package's file", "modflow.wel", "", "it is a name of the program's own files"},
        {"the transport name file", "mt3d.nam", "", "it is a name of the program's own files"},
        {"GSFLOW's control file", "gsflow.control", "", "it is a name of the program's own files"},
        {"an agent folder", "PestAgent1", "", "it is a name of the program's own files"},
        {"a build log", "modflow_build_log.txt", "", "it is a name of the program's own files"},
        {"the working files' folder", "binary", "", "it is a name of the program's own files"},
        {"the link file under its own name", "modflow.linkmt3d", "modflow.linkmt3d", ""},
        {"a template under its own name", "pest.wel", "pest.wel", ""},
        {"another package's template", "pest.lpf", "pest.wel", "it is a name of the program's own files"},
        {"a start file, even as its own name", "modelrun.bat", "modelrun.bat", "it is a name of the program's own files"},
        // Windows opens a file by its short name too.
        {"the model command's short name", "MODELR~1.BAT", "", "it is a name of the program's own files"},
        {"the agent's shell file's short name", "BEOPES~1.SH", "", "it is a name of the program's own files"},
        {"a short name in small letters", "modelr~2.bat", "", "it is a name of the program's own files"},
        {"a shorter stem", "MODE~123.BAT", "", "it is a name of the program's own files"},
        {"a hashed short name", "MO1A2B~1.BAT", "", "it is a name of the program's own files"},
        {"the answers' short name", "STARTI~1", "", "it is a name of the program's own files"},
        {"the settings' short name", "SETTIN~1.FIG", "", "it is a name of the program's own files"},
        {"an agent folder's short name", "PESTAG~1", "", "it is a name of the program's own files"},
        {"a short name of another extension", "MODELR~1.TXT", "", ""},
        {"a short name of the person's file", "LAK1B_~1.TXT", "", ""},
        {"a tilde without a number", "MODELR~X.BAT", "", ""},
        // Of the transport engines' names only those they write: FloPy names a link file so.
        {"FloPy's link file", "mt3d_link.ftl", "", ""},
        {"a name beginning as SEAWAT's files", "seawat_notes.txt", "", ""},
        {"a transport package's file", "mt3d.btn", "", "it is a name of the program's own files"},
        {"the transport engines' concentrations", "MT3D001.UCN", "", "it is a name of the program's own files"},
        {"their sorbed concentrations, in small letters", "mt3d012s.ucn", "", "it is a name of the program's own files"},
        {"their observations", "MT3D003.OBS", "", "it is a name of the program's own files"},
        {"their mass budget", "MT3D001.MAS", "", "it is a name of the program's own files"},
        {"their grid file", "MT3D.CNF", "", "it is a name of the program's own files"},
        {"MT3D-USGS's methane", "MT3D_Ad_methane.UCN", "", "it is a name of the program's own files"},
        {"SEAWAT's error file", "mf2kerr.p00", "", "it is a name of the program's own files"},
        {"MODPATH's log", "mpath7.log", "", "it is a name of the program's own files"},
        {"GSFLOW's own water balance", "gsflow_sum.wbal", "", "it is a name of the program's own files"},
    };
    // The whole message is compared, so a new wording in ProjectPaths has to be carried into the
    // table. An empty problem matches a null QString as well as an empty one.
    for (const auto& c : cases)
        EXPECT_EQ(ProjectPaths::fileNameProblem(c.name, c.ownName), QLatin1String(c.problem)) << c.what;
}

// A name of an engine's files leads out of the working folder as a path does, whatever the folder
// holds.
TEST(ProjectPaths, ANameLeadsOutOfItsFolderByItsPathAlone)
{
    // What counts is where the path ends up, step by step: "tabfiles/../../victim" goes down one
    // folder and up two, so it ends one above the start. An absolute path leads out at once, and a
    // backslash separates folders here on any system.
    for (const char* name : {"../victim", "../../victim", "/abs/victim", "tabfiles/../../victim", "..\\victim", ".."})
        EXPECT_TRUE(ProjectPaths::leadsOutOfFolder(name)) << name;
    // Two dots lead upward only as a whole part of the path. "..victim", "victim.." and "a..b"
    // merely contain them, so a search for ".." in the text would refuse names that stay inside.
    for (const char* name : {"modflow.list", "tabfiles/modflow.sfr2.tabfile_1", "..victim", "victim..", "a..b"})
        EXPECT_FALSE(ProjectPaths::leadsOutOfFolder(name)) << name;
}

// The run's refusal names every file an engine would reach through a link: an entry of the
// folder matched without regard to case, by pattern, or a link further down a name's path.
TEST(ProjectPaths, LinksAmongAnEnginesFilesAreNamedWithWhatTheyLeadTo)
{
    // Removes the tree with its links when the test ends, also after a failed ASSERT.
    QTemporaryDir dir;
    // One level below the temporary folder, so that "outside" can lie beside it: out of the model
    // folder, but still removed with the rest.
    const QString folder = dir.filePath("model");
    // mkpath makes "model" on the way to "tabfiles", so the files and links below have a folder to
    // go into.
    ASSERT_TRUE(QDir().mkpath(folder + "/tabfiles"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("outside")));
    // A real file among the links: asking for it must report nothing.
    ASSERT_TRUE(testsupport::writeWholeFile(folder + "/modflow.nam", "LIST 2 modflow.list\n"));
    // Matches the pattern "pest.*" just as the link pest.rec does, so that row shows that a
    // pattern picks out the links and not whatever it matches.
    ASSERT_TRUE(testsupport::writeWholeFile(folder + "/pest.pst", "pcf\n"));
    // Nothing is ever written at this path, so the links to it lead nowhere. They must be found
    // all the same, since an engine that writes through such a link would create the file outside.
    // A check with QFile::exists would miss them, as it follows the link and answers false.
    const QString target = dir.filePath("outside/x");
    for (const char* link : {"modflow.list", "MT3D001.UCN", "pest.rec", "tabfiles/modflow.sfr2.tabfile_1", "notes.txt"})
        ASSERT_TRUE(QFile::link(target, folder + "/" + link)) << link;
    // A link to a folder. In the row that asks for "output/heads.hds" the file does not exist; the
    // link is met at the first part of the path, and that part is what gets reported.
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), folder + "/output"));

    // Filled after the links are made, because the expected texts hold the temporary folder's
    // path, which differs from run to run.
    const struct {
        const char* what;
        // Names as an engine's input might give them: in other letters, as a pattern, or with a
        // leading "./". The link notes.txt is asked for in no row, so it must turn up in no
        // answer.
        QStringList names;
        // Each entry is the path within the folder as it stands on disk, then the link's target:
        // "mt3d001.ucn" is answered with "MT3D001.UCN", and "./tabfiles/..." without its "./".
        QStringList found;
    } cases[] = {
        {"plain files", {"modflow.nam", "pest.pst", "modflow.head"}, {}},
        {"a link by its name", {"modflow.nam", "modflow.list"}, {"modflow.list (a link to " + target + ")"}},
        {"a name in other letters", {"mt3d001.ucn"}, {"MT3D001.UCN (a link to " + target + ")"}},
        {"a pattern", {"pest.*"}, {"pest.rec (a link to " + target + ")"}},
        {"a link on the way", {"output/heads.hds"}, {"output (a link to " + dir.filePath("outside") + ")"}},
        {"a link below a real folder", {"./tabfiles/modflow.sfr2.tabfile_1"},
         {"tabfiles/modflow.sfr2.tabfile_1 (a link to " + target + ")"}},
        {"a link the engine does not use", {"modflow.dis"}, {}},
        {"no names", {}, {}},
    };
    // The comparison of lists minds their order, but no row expects more than one entry, so the
    // order of several links is not settled here.
    for (const auto& c : cases)
        EXPECT_EQ(ProjectPaths::linksAmong(folder, c.names), c.found) << c.what;
}

// A name is judged by its bytes in UTF-8, as a file system takes it: the longest folder or file
// name passes, one byte more does not, in any script.
TEST(ProjectPaths, APlainNameTakesAtMostTheBytesOfOneFileName)
{
    // One UTF-16 unit, so 85 of them make 255 bytes in only 85 units.
    const QString water = QString::fromUtf8("水");  // three bytes
    const QString moon = fromCodePoints({0x1D4DC});  // four bytes, two UTF-16 units
    // The letters are all allowed, so only the length can decide. 63 * 4 + 3 = 255 passes and 64 *
    // 4 = 256 fails, though the latter is just 128 UTF-16 units: a limit counted in units would
    // accept it.
    const struct {
        const char* what;
        QString name;
        bool plain;
    } cases[] = {
        {"255 letters", QString(255, 'a'), true},
        {"256 letters", QString(256, 'a'), false},
        {"85 three-byte letters (255 bytes)", water.repeated(85), true},
        {"85 three-byte letters and one more byte", water.repeated(85) + "a", false},
        {"63 four-byte letters and three bytes (255 bytes)", moon.repeated(63) + "abc", true},
        {"64 four-byte letters (256 bytes)", moon.repeated(64), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectPaths::fitsNameLength(c.name), c.plain) << c.what;
        // The same answer is expected from the full rule, which shows that isPlainName includes
        // the bound and callers need not ask for it separately.
        EXPECT_EQ(ProjectPaths::isPlainName(c.name), c.plain) << c.what;
    }
}

// A name the program gives from text of elsewhere (a name file's name) is a plain name, as near
// to the text as the rule allows, in any script, and never longer than asked.
TEST(ProjectPaths, APlainNameIsMadeFromAnyText)
{
    const QString water = QString::fromUtf8("水");  // three bytes
    const QString moon = fromCodePoints({0x1D4DC});  // four bytes, two UTF-16 units
    // Blanks and dots are stripped from the ends, while a refused character elsewhere becomes one
    // underscore: "../x/y\z" loses its two dots and then turns three separators into "_x_y_z". A
    // mark with no letter before it is dropped, not replaced.
    const struct {
        const char* what;
        QString text;
        // The cut falls between whole letters, so the result can be shorter than the limit. With
        // 244 bytes, 81 three-byte letters take 243 and an 82nd would need 246; with 255, 63
        // four-byte letters take 252.
        int mostBytes;
        // A device name gets its underscore before the first dot: "nul.txt" becomes "nul_.txt",
        // because in "nul.txt_" the part before the dot would still be the device.
        QString made;
    } cases[] = {
        {"a plain name", "site A (2024)", 255, "site A (2024)"},
        {"a separator of commands", "a;b", 255, "a_b"},
        {"separators of paths", "../x/y\\z", 255, "_x_y_z"},
        {"quotes and a dollar", "it's \"$HOME\"", 255, "it_s __HOME_"},
        {"a line end and a tab", "a\nb\tc", 255, "a_b_c"},
        {"blanks and dots at the ends", "  .hidden. ", 255, "hidden"},
        {"letters that look like dots", fromCodePoints({0xA4F8, 0xA4F8}), 255, "__"},
        {"a letter that looks blank between letters", fromCodePoints({'a', 0x3164, 'b'}), 255, "a_b"},
        {"a mark with no letter before it", fromCodePoints({0x0301, 'a'}), 255, "a"},
        {"a direction override", fromCodePoints({'a', 0x202E, 'b'}), 255, "a_b"},
        {"a device name of Windows", "CON", 255, "CON_"},
        {"a device name before a dot", "nul.txt", 255, "nul_.txt"},
        {"300 letters", QString(300, 'a'), 255, QString(255, 'a')},
        {"300 letters within 244 bytes", QString(300, 'a'), 244, QString(244, 'a')},
        {"three-byte letters cut at a whole one", water.repeated(100), 244, water.repeated(81)},
        {"four-byte letters cut at a whole one", moon.repeated(100), 255, moon.repeated(63)},
        {"a letter of four bytes cut in half", moon.left(1), 255, "_"},
        {"nothing of it left", " . ", 255, "model"},
        {"nothing at all", "", 255, "model"},
    };
    for (const auto& c : cases) {
        // "model" is the fallback for text of which nothing is left, such as " . " or an empty
        // one.
        const QString made = ProjectPaths::plainNameFrom(c.text, "model", c.mostBytes);
        EXPECT_EQ(made, c.made) << c.what;
        // Checked apart from the expected text, so that a row whose expectation itself breaks the
        // plain rule fails too.
        EXPECT_TRUE(ProjectPaths::isPlainName(made)) << c.what;
        // The plain rule stops only at 255 bytes, so the rows that ask for 244 need this check of
        // their own.
        EXPECT_LE(made.toUtf8().size(), c.mostBytes) << c.what;
    }
}
