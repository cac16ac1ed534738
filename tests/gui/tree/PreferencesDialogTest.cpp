/*
 * Drives the preferences dialog and the save question through their own widgets, then checks the
 * application data and the settings file. Tests of the preferences dialog use a subclass whose
 * choosers hand back preset values, change some fields and finish with accept or cancel. What
 * lasts is checked by reading the settings into a second GAppData, by opening the dialog again or
 * by looking into the file itself. All tests share the path given by GAppData::settingsFile(), so
 * the fixture removes that file before and after each one.
 */
#include "gui/canvas/MapView.h"
#include "core/app/ApplicationInfo.h"
#include "gui/app/GAppData.h"
#include "gui/app/LastFolder.h"
#include "gui/widgets/XTableWidget.h"
#include "support/TestSupport.h"
#include "gui/tree/PreferencesDialog.h"
#include "gui/tree/SaveProjectDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Replaces the two virtual choosers, so no modal window opens and blocks the test. A test sets the
// answer first and then triggers the click that asks for it.
class TestPreferencesDialog : public PreferencesDialog
{
public:
    using PreferencesDialog::PreferencesDialog;
    // A blank text, such as three spaces, stands for a choice the user cancelled.
    QString executable;
    // An invalid colour, which is also the initial value, stands for a cancelled colour dialog.
    QColor color;

protected:
    QString chooseExecutable() override { return executable; }
    QColor chooseColor(const QColor&) override { return color; }
};

// A fresh application data object over a missing settings file; the working folder and the
// program-wide proxy are put back afterwards.
class PreferencesTest : public ::testing::Test
{
protected:
    // The file is removed before the data object is built, so settings left by an earlier run that
    // never reached TearDown cannot leak in.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile::remove(GAppData::settingsFile());
        app = std::make_unique<GAppData>();
    }
    void TearDown() override
    {
        // A test may already have released the object to imitate a restart; resetting an empty
        // pointer does nothing.
        app.reset();
        QFile::remove(GAppData::settingsFile());
        QDir::setCurrent(savedCurrent);
        // These proxy settings belong to the process and not to the data object, so destroying the
        // object does not undo them.
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // Sends real key presses instead of calling setText, so a validator on the field has its say
    // as it would for a user. Keys are inserted into the present text, hence the clear first.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    QTemporaryDir folder;
    // Read while the fixture is constructed, before SetUp or a test body can change the working
    // folder.
    QString savedCurrent = QDir::currentPath();
    std::unique_ptr<GAppData> app;
};

TEST_F(PreferencesTest, PathsEditorAndProxySurviveARestartWithThePasswordProtected)
{
    const QString editor = folder.filePath("tools/edit");
    QDir().mkpath(folder.filePath("tools"));
    TestPreferencesDialog dialog(app.get(), nullptr, 4);
    dialog.executable = editor;
    // The first argument is the table row: row 11 ends up in engines.textEditor, row 0 in
    // modflow2005 and row 1 in modflowNwt. The second is the column, and a click in either column,
    // 0 or 1, must open the choice.
    dialog.ModifyClicked(11, 0);
    dialog.executable = folder.filePath("mf2005");
    dialog.ModifyClicked(0, 1);
    dialog.executable = "   ";
    dialog.ModifyClicked(1, 1);  // a cancelled choice keeps the path
    // The first choice was in the tools subfolder and the second directly in the temporary folder,
    // so the latter is expected. The blank third choice must not change it.
    EXPECT_EQ(LastFolder(app->settingsFilePath()).path(), folder.path()) << "the next dialog starts where the last choice was";
    EXPECT_EQ(QDir::currentPath(), savedCurrent);

    // The index is stored as proxyType. The group has to be enabled before the typing below,
    // because a disabled widget ignores key presses.
    dialog.cbProxy->setCurrentIndex(2);
    EXPECT_TRUE(dialog.groupProxySettings->isEnabled());
    type(dialog.leProxyHost, "proxy.example.org");
    dialog.sbProxyPort->setValue(3128);
    type(dialog.leUsername, "hydro");
    type(dialog.lePassword, "s3cret-Pa55");
    EXPECT_EQ(dialog.lePassword->echoMode(), QLineEdit::Password);
    EXPECT_NE(dialog.lePassword->displayText(), "s3cret-Pa55");
    // Taken before OK, so the comparison after the restart shows that the blank choice for row 1
    // left this path alone.
    const QString nwtBefore = app->engines.modflowNwt;
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const QByteArray file = testsupport::readWholeFile(GAppData::settingsFile());
    // Searches the raw bytes, so the plain password is found under whatever key it might have been
    // written.
    EXPECT_FALSE(file.contains("s3cret-Pa55")) << "the password is stored only in protected form";
    // The old object goes first; the new one can get these values only from the settings file.
    app.reset();
    GAppData restarted;
    restarted.readSettings();
    EXPECT_EQ(restarted.engines.textEditor, editor);
    EXPECT_EQ(restarted.engines.modflow2005, folder.filePath("mf2005"));
    EXPECT_EQ(restarted.engines.modflowNwt, nwtBefore);
    EXPECT_EQ(restarted.preferences().proxyType, 2);
    EXPECT_EQ(restarted.preferences().proxyHostname, "proxy.example.org");
    EXPECT_EQ(restarted.preferences().proxyPort, 3128);
    EXPECT_EQ(restarted.preferences().proxyUsername, "hydro");
    EXPECT_EQ(restarted.preferences().proxyPassword, "s3cret-Pa55");
}

// With one processor the dialog shows 1 agent and PEST version 0, both locked, yet accepting must
// not write these forced values over the stored 6 and 1. With eight processors the stored values
// are shown and can be edited.
TEST_F(PreferencesTest, OneProcessorMeansOneAgentAndStandardPest)
{
    app->preferences().numberOfAgents = 6;
    app->preferences().pestVersion = 1;
    app->preferences().beopestPort = 5000;
    // The order matters: the pass with 1 must leave 6 agents and version 1 stored, or the pass
    // with 8 would have nothing to show.
    for (int processors : {1, 8}) {
        TestPreferencesDialog dialog(app.get(), nullptr, processors);
        const bool multi = processors > 1;
        EXPECT_EQ(dialog.sbNumberOfAgents->value(), multi ? 6 : 1) << processors;
        EXPECT_EQ(dialog.cbPestVersion->currentIndex(), multi ? 1 : 0) << processors;
        EXPECT_EQ(dialog.sbNumberOfAgents->isEnabled(), multi) << processors;
        EXPECT_EQ(dialog.cbPestVersion->isEnabled(), multi) << processors;
        EXPECT_EQ(dialog.sbPort->isEnabled(), multi) << "port follows the PEST version";
        // setValue also works on a disabled spin box. With one processor the box therefore holds
        // 4100 at accept while the stored port must stay 5000; with eight, 4100 is stored.
        dialog.sbPort->setValue(4100);
        dialog.accept();
        EXPECT_EQ(app->preferences().numberOfAgents, 6) << processors;
        EXPECT_EQ(app->preferences().pestVersion, 1) << processors;
        EXPECT_EQ(app->preferences().beopestPort, multi ? 4100 : 5000) << processors;
    }
}

// The master's address beside the agents and the port: a plain host is kept and survives a
// restart with the port; what the shell or an agent would not read as one host is never taken.
TEST_F(PreferencesTest, TheMastersAddressAndThePortSurviveARestart)
{
    // The address can be edited only with this PEST version; the end of the test sets 0 to show
    // the opposite.
    app->preferences().pestVersion = 1;
    TestPreferencesDialog dialog(app.get(), nullptr, 8);
    EXPECT_EQ(dialog.leMasterHost->text(), "127.0.0.1");
    EXPECT_TRUE(dialog.leMasterHost->isEnabled());
    EXPECT_TRUE(dialog.labelPortNote->text().contains("takes agents from any machine")) << dialog.labelPortNote->text().toStdString();
    EXPECT_TRUE(dialog.labelPortNote->text().contains("ssh -N -L <port>:127.0.0.1:<port>")) << dialog.labelPortNote->text().toStdString();
    EXPECT_TRUE(dialog.labelPortNote->text().contains("firewall")) << dialog.labelPortNote->text().toStdString();
    // Shown whole on its page: no line of it is squeezed out.
    dialog.show();
    // Looks for the page that contains the label instead of using a fixed index, so moving tabs
    // does not matter. The page has to be the current one for the label's height to come from a
    // real layout.
    for (int i = 0; i < dialog.tabWidget->count(); ++i)
        if (dialog.tabWidget->widget(i)->isAncestorOf(dialog.labelPortNote))
            dialog.tabWidget->setCurrentIndex(i);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // heightForWidth gives the height the wrapped text needs at the label's present width;
    // anything smaller would cut off lines.
    EXPECT_GE(dialog.labelPortNote->height(), dialog.labelPortNote->heightForWidth(dialog.labelPortNote->width()));
    dialog.leMasterHost->clear();
    // Each refused key leaves the text as it was, so the five keys give three letters.
    QTest::keyClicks(dialog.leMasterHost, "a b;c");
    EXPECT_EQ(dialog.leMasterHost->text(), "abc") << "the field takes no blank and no semicolon";
    dialog.leMasterHost->setText("master-7.example.org");
    dialog.sbPort->setValue(4321);
    dialog.accept();
    EXPECT_EQ(app->preferences().pestMasterHost, "master-7.example.org");
    app->writeSettings();
    GAppData restarted;
    restarted.readSettings();
    EXPECT_EQ(restarted.preferences().pestMasterHost, "master-7.example.org");
    EXPECT_EQ(restarted.preferences().beopestPort, 4321);

    TestPreferencesDialog again(app.get(), nullptr, 8);
    // setText is not held back by a validator, so accept has to judge the text itself and keep the
    // earlier host.
    again.leMasterHost->setText("-x");  // set past the field's check: never taken
    again.accept();
    EXPECT_EQ(app->preferences().pestMasterHost, "master-7.example.org");
    app->preferences().pestVersion = 0;
    TestPreferencesDialog standard(app.get(), nullptr, 8);
    EXPECT_FALSE(standard.leMasterHost->isEnabled()) << "the address follows the PEST version";
}

TEST_F(PreferencesTest, CancelKeepsEverythingAndRangesClampWhatIsShown)
{
    app->preferences().displayPrecision = 20;
    app->preferences().polylineOpacity = 55.7;
    TestPreferencesDialog dialog(app.get(), nullptr, 2);
    EXPECT_EQ(dialog.sbPrecision->value(), 15);
    EXPECT_EQ(dialog.sbPolylineOpacity->value(), 55);
    EXPECT_EQ(dialog.table->columnWidth(0), 120);
    dialog.color = Qt::magenta;
    QTest::mouseClick(dialog.buttonBackgroundColor, Qt::LeftButton);
    // The frame shows the new colour at once, but the preference must not change until accept.
    EXPECT_EQ(frameColor(dialog.frameBackgroundColor), QColor(Qt::magenta));
    dialog.cbProxy->setCurrentIndex(0);
    EXPECT_FALSE(dialog.groupProxySettings->isEnabled());
    QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The expected colour and the proxy type 1 below are the values of a fresh data object;
    // nothing in this test stored them.
    EXPECT_EQ(app->preferences().backgroundColor, QColor(230, 230, 210));
    EXPECT_EQ(app->preferences().displayPrecision, 20);
    EXPECT_EQ(app->preferences().proxyType, 1);

    TestPreferencesDialog accepted(app.get(), nullptr, 2);
    accepted.color = QColor();  // the colour dialog cancelled
    QTest::mouseClick(accepted.pbPolygonColor, Qt::LeftButton);
    accepted.accept();
    EXPECT_EQ(app->preferences().displayPrecision, 15);
    EXPECT_DOUBLE_EQ(app->preferences().polylineOpacity, 55.0);
    // The cancelled choice left the default in place, although the dialog itself was accepted.
    EXPECT_EQ(app->preferences().polygonColor, QColor(Qt::darkGreen));
}

TEST_F(PreferencesTest, DefaultViewIsStoredAtOnceAndOnlyWhileTheMapIsNotTurned)
{
    app->mapView().setRotation(PlaneRotation(15, ZPoint2D(0, 0)));
    // The temporary dialog lives only to the end of this statement. The button is judged in a
    // newly built dialog for each rotation.
    EXPECT_FALSE(TestPreferencesDialog(app.get(), nullptr, 2).pbUseCurrentView->isEnabled());
    app->mapView().setRotation(PlaneRotation());
    // System 1 is Cartesian, which is why only cartesianSaved may become true below.
    app->session().coordinateSystemId = 1;
    TestPreferencesDialog dialog(app.get(), nullptr, 2);
    ASSERT_TRUE(dialog.pbUseCurrentView->isEnabled());
    QTest::mouseClick(dialog.pbUseCurrentView, Qt::LeftButton);
    QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    EXPECT_TRUE(app->mapView().locations.cartesianSaved);
    EXPECT_FALSE(app->mapView().locations.geographicSaved);
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    // The key starts with the program's version text, so the stored view belongs to that version.
    EXPECT_TRUE(settings.value(ApplicationInfo::versionText() + "/MainWindow/LastCartesianLocationSaved").toBool())
        << "written even though the dialog was cancelled";
}

TEST_F(PreferencesTest, EngineTableColumnsComeBackOnlyUnderTheirVersion)
{
    {
        TestPreferencesDialog dialog(app.get(), nullptr, 2);
        // 200 differs from the default width of 120, so the two checks below can tell a restored
        // state from an ignored one.
        dialog.table->setColumnWidth(0, 200);
        QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);  // Cancel saves the state too
    }
    EXPECT_EQ(TestPreferencesDialog(app.get(), nullptr, 2).table->columnWidth(0), 200);
    {
        // The inner block destroys the QSettings object, which writes its changes out before the
        // next dialog reads them.
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        // A number the dialog does not accept as its own makes it drop the saved 200 and fall back
        // to 120.
        settings.setValue("Dialogs/PreferencesDialog/TableStateVersion", 3);
    }
    EXPECT_EQ(TestPreferencesDialog(app.get(), nullptr, 2).table->columnWidth(0), 120);
}

// The option is 0 for a standing Yes, 1 for a standing No and 2 for asking each time. Only a
// ticked box may turn the answer into a standing one.
TEST_F(PreferencesTest, SaveQuestionAnswersAndStandingOption)
{
    struct Case {
        const char* name;
        bool doNotAsk;
        int answer;  // 0 Yes, 1 No, 2 close box
        int result;
        int option;
    };
    const Case cases[] = {
        {"Yes, ask again", false, 0, QDialog::Accepted, 2},
        {"Yes, standing", true, 0, QDialog::Accepted, 0},
        {"No, standing", true, 1, QDialog::Rejected, 1},
        {"No, ask again", false, 1, QDialog::Rejected, 2},
        {"close box counts as No", true, 2, QDialog::Rejected, 1},
    };
    for (const Case& c : cases) {
        // Set again for each case, since a standing answer overwrites it with 0 or 1.
        app->preferences().saveProjectFileOption = 2;
        SaveProjectDialog dialog(nullptr, app->preferences(), GAppData::settingsFile());
        EXPECT_FALSE(dialog.cbDoNotAsk->isChecked());
        dialog.cbDoNotAsk->setChecked(c.doNotAsk);
        // QDialog turns close() into a rejection only while it is visible, so the close box case
        // depends on this.
        dialog.show();
        if (c.answer == 0)
            QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        else if (c.answer == 1)
            QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
        else
            dialog.close();
        EXPECT_EQ(dialog.result(), c.result) << c.name;
        EXPECT_EQ(app->preferences().saveProjectFileOption, c.option) << c.name;
    }
}

// The Path tab marks a path that names no program as missing (red, with the reason as its tool
// tip); an engine found beside the program or on PATH is shown plainly, and so is a chosen one.
TEST_F(PreferencesTest, PathsThatNameNoProgramAreMarkedMissing)
{
    const QString script = folder.filePath("mf2005");
    ASSERT_TRUE(testsupport::writeWholeFile(script, "#!/bin/sh\n"));
    // A file written this way is normally not executable, and without that permission it would not
    // count as a program.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    // Three kinds of path: a full path that does not exist, a bare name that the search path
    // resolves, and a bare name that nothing should match.
    app->engines.modflow2005 = folder.filePath("bin/engine/mf2005");
    app->engines.modflowNwt = "sh";
    app->engines.mt3dUsgs = "gv-no-such-engine";
    // PEST itself runs, but the model command would not find mod2obs in its folder.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("pest")));
    const QString pest = folder.filePath("pest/pest");
    ASSERT_TRUE(testsupport::writeWholeFile(pest, "#!/bin/sh\n"));
    QFile::setPermissions(pest, QFile::permissions(pest) | QFileDevice::ExeOwner);
    app->engines.pest = pest;
    TestPreferencesDialog dialog(app.get(), nullptr, 2);
    dialog.show();
    // Fetches the cell anew on each call, so it stays correct after ModifyClicked has changed the
    // row.
    auto missing = [&](int row) { return dialog.table->item(row, 1)->foreground().color() == QColor(Qt::red); };
    EXPECT_EQ(dialog.table->item(0, 1)->text(), folder.filePath("bin/engine/mf2005")) << "the path is shown as stored";
    EXPECT_TRUE(missing(0));
    EXPECT_EQ(dialog.table->item(0, 1)->toolTip(),
              "Missing: The MODFLOW-2005 program \"" + folder.filePath("bin/engine/mf2005")
                  + "\" does not exist.\nSet its path in File > Preferences, on the Path tab.");
    EXPECT_FALSE(missing(1)) << "found on PATH";
    EXPECT_TRUE(dialog.table->item(1, 1)->toolTip().isEmpty());
    EXPECT_TRUE(missing(2));
    EXPECT_TRUE(dialog.table->item(2, 1)->toolTip().contains("was not found on the search path"));

    const int pestRow = 6;
    // Stops the test if the rows are ever reordered, before the checks below look at another
    // engine.
    ASSERT_EQ(PreferencesDialog::engineLabel(pestRow), "PEST");
    // The colour speaks only for the named program, which exists here; the tool tip also reports
    // the missing companion.
    EXPECT_FALSE(missing(pestRow));
    EXPECT_EQ(dialog.table->item(pestRow, 1)->toolTip(),
              "Missing: PEST's mod2obs was not found: " + folder.filePath("pest/mod2obs")
                  + "\nThe model command \"modelrun.bat\" runs it from PEST's folder for head and drawdown observations.");
    const QString mod2obs = folder.filePath("pest/mod2obs");
    ASSERT_TRUE(testsupport::writeWholeFile(mod2obs, "#!/bin/sh\n"));
    QFile::setPermissions(mod2obs, QFile::permissions(mod2obs) | QFileDevice::ExeOwner);
    // Choosing the same path again is enough to have the row checked anew, now that mod2obs
    // exists.
    dialog.executable = pest;
    dialog.ModifyClicked(pestRow, 1);
    EXPECT_TRUE(dialog.table->item(pestRow, 1)->toolTip().isEmpty());

    dialog.executable = script;
    dialog.ModifyClicked(0, 1);
    EXPECT_EQ(dialog.table->item(0, 1)->text(), script);
    EXPECT_FALSE(missing(0));
    dialog.accept();
    EXPECT_EQ(app->engines.modflow2005, script);
    // An empty text means that no problem was found with the path.
    EXPECT_TRUE(GAppData::engineProblem("MODFLOW-2005", app->engines.modflow2005).isEmpty());
}

}  // namespace
