/*
 * Checks the parts of program start that can be called on their own: picking the project from the
 * command line, asking about copies already running, setting look and locale, and loading the
 * map's spatial reference. The last two leave their results in process-wide state, so their tests
 * read them back from there.
 */
#include "core/app/AppGlobals.h"
#include "gui/shell/Startup.h"

#include <QApplication>
#include <QLocale>

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

TEST(Startup, ProjectArgument)
{
    EXPECT_EQ(Startup::projectArgument({"gv64"}), "");
    // An unquoted path with a space arrives as two arguments, which are joined again with one
    // space.
    EXPECT_EQ(Startup::projectArgument({"gv64", "/data/My", "Models/site.gvproj"}), "/data/My Models/site.gvproj");
    struct Case { const char* argument; bool project; };
    // The ending counts in either case, but only with its dot and at the very end.
    const Case cases[] = {{"x.GVPROJ", true}, {"/a b/site.gvproj", true}, {"some.txt", false}, {"", false},
                          {"gvproj", false}, {"site.gvproj.bak", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Startup::isProjectArgument(c.argument), c.project) << c.argument;
}

TEST(Startup, RunningCopiesAreCountedFromTheThird)
{
    // The editor's title is not counted, which leaves two copies and no question.
    const QStringList two = {"Gravale - [a.gvproj]", "Editor - notes", "Gravale - [untitled]"};
    QList<int> asked;
    const auto yes = [&](int count) { asked << count; return true; };
    int count = 0;
    EXPECT_TRUE(Startup::confirmRunningCopies(two, yes, count));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(asked.isEmpty());

    const QStringList four = two + QStringList{"Gravale - [b.gvproj]", "Gravale - [c.gvproj]"};
    count = 0;
    EXPECT_TRUE(Startup::confirmRunningCopies(four, yes, count));
    EXPECT_EQ(asked, QList<int>({3, 4}));

    asked.clear();
    count = 0;
    const auto no = [&](int c) { asked << c; return false; };
    EXPECT_FALSE(Startup::confirmRunningCopies(four, no, count));
    EXPECT_EQ(asked, QList<int>({3})) << "one No ends the start";
}

TEST(Startup, LookAndLocale)
{
    // With a German default first, the change from "1.234,5" to "1234.5" must come from
    // applyApplicationLook.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(QLocale().toString(1234.5), "1.234,5");
    Startup::applyApplicationLook(*qApp);
    EXPECT_EQ(QLocale().toString(1234.5), "1234.5");
    EXPECT_EQ(QApplication::font().family(), "Segoe UI");
    EXPECT_EQ(QApplication::font().pointSize(), 9);
    EXPECT_TRUE(qApp->styleSheet().startsWith("QDockWidget {background-color: #ffeec1}"));
    EXPECT_TRUE(qApp->styleSheet().endsWith("QTableView::item:disabled {background-color:#e1e1e1; color:gray;}"));
    EXPECT_EQ(QApplication::organizationName(), "Vantrel Software");
    EXPECT_EQ(QApplication::applicationName(), "Gravale");
    EXPECT_EQ(QApplication::applicationVersion(), "11.0.4");
    // qApp outlives this test, so its style sheet would reach widgets of later tests.
    qApp->setStyleSheet(QString());
}

TEST(Startup, WorldMercatorLoads)
{
    ASSERT_TRUE(Startup::loadMapSpatialReference());
    EXPECT_TRUE(mapSpatialReferenceValid);
    EXPECT_TRUE(mapSpatialReference().IsProjected());
}
