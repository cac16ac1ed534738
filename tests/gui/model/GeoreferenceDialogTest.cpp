/*
 * Drives the georeference dialog through its real fields and buttons and then reads the model
 * back. The fixture owns the session, the model and a temporary folder; the session's
 * coordinateSystemId (1 Cartesian, 0 geographic) has to be set before a dialog is built, because
 * the constructor receives the result of geographic(). Each dialog also gets a callback that runs
 * ModelMapRotation::applyGeoreference on the model, so acceptance shows as changed model fields. A
 * refusal shows as a message caught by ModalWatcher. File loading and saving go through a subclass
 * that hands back a preset path.
 */
#include "core/tree/ZObjectData.h"
#include "gui/model/GeoreferenceDialog.h"
#include "core/model/GeoreferenceFile.h"
#include "gui/model/ModelMapRotation.h"
#include "core/model/ZModflowData.h"
#include "core/project/ProjectSession.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;

// Replaces both file choosers with a preset path, so LoadClicked() and SaveClicked() run to their
// end without a chooser waiting for a person. Set fileName before calling either.
class TestGeoreferenceDialog : public GeoreferenceDialog
{
public:
    using GeoreferenceDialog::GeoreferenceDialog;
    QString fileName;
    // Counts openings and savings together; the Enter test requires 0 to show that neither was
    // started.
    int fileDialogs = 0;

protected:
    QString openFileName() override
    {
        ++fileDialogs;
        return fileName;
    }
    QString saveFileName() override
    {
        ++fileDialogs;
        return fileName;
    }
};

// Cartesian or geographic mode for the dialogs built while it lives.
class GeoreferenceDialogTest : public ::testing::Test
{
protected:
    // The environment is shared static state, so the old one is kept for TearDown() to put back.
    // The lambda captures this fixture and would refer to a destroyed object if it stayed
    // installed. It reads the id at call time, so a test may change session.coordinateSystemId
    // without installing a new environment.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = ZObjectData::environment();
        ZObjectData::Environment env;
        env.coordinateSystemId = [this] { return session.coordinateSystemId; };
        ZObjectData::setEnvironment(env);
        session.coordinateSystemId = 1;
        model.sessionLink().setSession(&session);  // the dialog follows the model's coordinate system
    }
    void TearDown() override { ZObjectData::setEnvironment(previous); }

    // What the model's settings table hands the dialog.
    bool geographic() const { return model.sessionLink().isGeographicProject(); }
    // The callback holds the fixture's address, so it must not outlive the test that asked for it.
    GeoreferenceDialog::Apply apply()
    {
        return [this] { ModelMapRotation::applyGeoreference(model); };
    }

    // Key clicks pass through the field's validator, which setText() does not, so a rejected
    // character is dropped here as it would be for a user. The field is cleared first because
    // clicks insert into the text already there.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Expects the order UL, UR, LR, LL and puts x into the longitude and y into the latitude
    // field. QString::number keeps six significant digits: 86.6025 is typed whole, but 136.6025 is
    // cut to three decimals. That touches just the upper right corner, not the lower edge from
    // which the azimuth is expected.
    static void typeCorners(GeoreferenceDialog& d, const QList<QPointF>& ulUrLrLl)
    {
        const QList<QPair<QLineEdit*, QLineEdit*>> fields = {{d.leLongitudeUL, d.leLatitudeUL},
            {d.leLongitudeUR, d.leLatitudeUR}, {d.leLongitudeLR, d.leLatitudeLR}, {d.leLongitudeLL, d.leLatitudeLL}};
        for (int i = 0; i < 4; ++i) {
            type(fields[i].first, QString::number(ulUrLrLl[i].x()));
            type(fields[i].second, QString::number(ulUrLrLl[i].y()));
        }
    }

    ProjectSession session;
    QTemporaryDir folder;
    ZModflowData model;
    ZObjectData::Environment previous;
};

}  // namespace

TEST_F(GeoreferenceDialogTest, FourCornersGiveTheAzimuthOfTheLowerEdge)
{
    struct Case {
        const char* name;
        QList<QPointF> corners;  // UL, UR, LR, LL
        bool accepted;
        double azimuth;
    };
    // Azimuth counts clockwise from north, so a lower edge pointing east gives 90. Turned 30
    // degrees counterclockwise, a 100 m edge ends at (100 cos 30, 100 sin 30) = (86.6025, 50) and
    // gives 60. The last case swaps UR and LR, which makes two sides cross.
    const Case cases[] = {
        {"unturned", {{0, 100}, {100, 100}, {100, 0}, {0, 0}}, true, 90.0},
        {"turned 30 degrees about LL", {{-50, 86.6025}, {36.6025, 136.6025}, {86.6025, 50}, {0, 0}}, true, 60.0},
        {"crossed order", {{0, 100}, {100, 0}, {100, 100}, {0, 0}}, false, 0.0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that an azimuth left by the case before cannot pass for this
        // one's result.
        model.ActualGridAzimuth = 0;
        TestGeoreferenceDialog dialog(nullptr, QString(), &model, geographic(), apply());
        dialog.cbGeoreferecingMethod->setCurrentIndex(1);
        typeCorners(dialog, c.corners);
        // Must exist before the click: a refusal opens its modal message inside mouseClick(),
        // which does not return until that message is closed.
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        // The dialog is not run with exec(), and result() starts at 0, which equals Rejected. A
        // refused OK therefore reads as Rejected because the dialog simply stayed open.
        EXPECT_EQ(dialog.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected) << c.name;
        if (c.accepted) {
            EXPECT_NEAR(model.ActualGridAzimuth, c.azimuth, 1e-4) << c.name;
            EXPECT_EQ(model.GeoreferencingMethod, 1);
            ASSERT_EQ(model.Corners.size(), 4);
            EXPECT_DOUBLE_EQ(model.Corners[2].x, c.corners[2].x()) << "LR is third";
        } else {
            EXPECT_EQ(watcher.texts(), QStringList{"The specified coordinates are not correct."}) << c.name;
            EXPECT_EQ(model.ActualGridAzimuth, 0.0) << "a refused dialog writes nothing";
        }
    }
}

TEST_F(GeoreferenceDialogTest, OpensWithSixDecimalsAndMethodZeroKeepsTheTypedAzimuth)
{
    // Set before the dialog is built, since the constructor fills the azimuth field from it.
    model.GridAzimuth = 90;
    TestGeoreferenceDialog dialog(nullptr, QString(), &model, geographic(), apply());
    EXPECT_EQ(dialog.leAzimuth->text(), "90.000000");
    type(dialog.leAzimuth, "75.5");
    type(dialog.leLongitude, "1000");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(model.ActualGridAzimuth, 75.5);
    EXPECT_DOUBLE_EQ(model.GridLongitude, 1000);
}

TEST_F(GeoreferenceDialogTest, GarbageAzimuthIsNeitherTypedNorAccepted)
{
    TestGeoreferenceDialog dialog(nullptr, QString(), &model, geographic(), apply());
    type(dialog.leAzimuth, "x4y5");
    EXPECT_EQ(dialog.leAzimuth->text(), "45") << "the validator drops letters";

    // A loaded file bypasses the validator; OK refuses it instead of turning the grid to 0.
    dialog.fileName = folder.filePath("bad.txt");
    ASSERT_TRUE(testsupport::writeWholeFile(dialog.fileName, "#Georeference\n2.0\n0\nabc 1 2 --Azimuth, Y, X\n"));
    dialog.LoadClicked();
    EXPECT_EQ(dialog.leAzimuth->text(), "abc");
    // Changed after the dialog was built, so 33 matches neither the field's text nor the 0 of a
    // failed conversion; finding 33 afterwards shows that OK wrote nothing.
    model.GridAzimuth = 33;
    ModalWatcher watcher;
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(watcher.texts().size(), 1);
    EXPECT_EQ(model.GridAzimuth, 33);
}

TEST_F(GeoreferenceDialogTest, FileLoadsFieldsAsTextsAndChecksItsMarker)
{
    struct Case {
        const char* name;
        QByteArray content;
        bool loads;
        QString refusal;
    };
    // The lines are marker, version, method index, then azimuth, y and x, then the corners UL, UR,
    // LL, LR as y before x. Version 2.0 stands for Cartesian and 1.0 for geographic coordinates.
    // The first case also shows that the marker's letter case and any text after it or after "--"
    // do not matter.
    const Case cases[] = {
        {"commas and blanks separate", "#GEOREFERENCE file\n2.0\n1\n45, 10.5 -3.25 --Azimuth, Y, X\n"
                                       "1 2 -- UL\n3 4 -- UR\n5 6 -- LL\n7 8 -- LR\n", true, ""},
        {"marker without the number sign", "Georeference\n2.0\n1\n46 1 1\n", false,
         "The selected file does not contain\nvalid georeferencing data!"},
        {"geographic file in a Cartesian project", "#Georeference\n1.0\n1\n46 1 1\n", false,
         "The selected file holds geographic (latitude, longitude) coordinates,\nbut the project uses Cartesian coordinates."},
    };
    for (const Case& c : cases) {
        TestGeoreferenceDialog dialog(nullptr, QString(), &model, geographic(), apply());
        dialog.fileName = folder.filePath("g.txt");
        ASSERT_TRUE(testsupport::writeWholeFile(dialog.fileName, c.content));
        ModalWatcher watcher;
        dialog.LoadClicked();
        if (!c.loads) {
            EXPECT_EQ(watcher.texts(), QStringList{c.refusal});
            // Still the text the constructor wrote, so a refused file has not reached the azimuth
            // field.
            EXPECT_EQ(dialog.leAzimuth->text(), "90.000000");
            continue;
        }
        EXPECT_EQ(dialog.cbGeoreferecingMethod->currentIndex(), 1);
        EXPECT_EQ(dialog.leAzimuth->text(), "45");
        EXPECT_EQ(dialog.leLatitude->text(), "10.5");
        EXPECT_EQ(dialog.leLongitude->text(), "-3.25");
        EXPECT_EQ(dialog.leLatitudeLL->text(), "5") << "the lower-left line comes before the lower-right one";
        EXPECT_EQ(dialog.leLongitudeLR->text(), "8");
    }
}

TEST_F(GeoreferenceDialogTest, SavedFileGivesYBeforeXAndTheModeVersion)
{
    for (int system : {1, 0}) {
        // Has to precede the construction below, where geographic() is evaluated for this pass.
        session.coordinateSystemId = system;
        TestGeoreferenceDialog dialog(nullptr, QString(), &model, geographic(), apply());
        dialog.fileName = folder.filePath("saved.txt");
        dialog.leAzimuth->setText("30");
        dialog.leLatitude->setText("12");
        dialog.leLongitude->setText("-4");
        dialog.leLatitudeLL->setText("1");
        dialog.leLongitudeLL->setText("2");
        dialog.SaveClicked();
        const QList<QByteArray> lines = testsupport::readWholeFile(dialog.fileName).split('\n');
        // Eight lines are needed: four of header and placement, then four corners, with the lower
        // left one at index 6. Lines end in CR LF, so splitting at the line feed leaves the "\r"
        // that the comparisons expect.
        ASSERT_GE(lines.size(), 8);
        if (system == 1) {
            EXPECT_EQ(lines[1], "2.0\r");
            EXPECT_EQ(lines[3], "30 12 -4 --Azimuth, Y, X\r");
            EXPECT_EQ(lines[6], "1 2 -- Y, X of Lower Left Corner\r");
        } else {
            EXPECT_EQ(lines[1], "1.0\r");
            EXPECT_EQ(lines[3], "30 12 -4 --Azimuth, Lat, Lng\r");
            EXPECT_EQ(lines[6], "1 2 -- Lat Lng of Lower Left Corner\r");
        }
    }
}

TEST_F(GeoreferenceDialogTest, GeographicModeBoundsLatitudesAndChecksTheProjection)
{
    session.coordinateSystemId = 0;
    TestGeoreferenceDialog dialog(nullptr, QString(), &model, geographic(), apply());
    // An out-of-range number can still stand in the field while it is typed; hasAcceptableInput()
    // is what tells it from a valid one.
    type(dialog.leLatitude, "86");
    EXPECT_FALSE(dialog.leLatitude->hasAcceptableInput());
    type(dialog.leLongitude, "-181");
    EXPECT_FALSE(dialog.leLongitude->hasAcceptableInput());
    type(dialog.leLatitude, "45");
    type(dialog.leLongitude, "10");
    EXPECT_TRUE(dialog.ValidateCoordinates());
}

TEST_F(GeoreferenceDialogTest, EnterAcceptsAndNeverOpensTheFileMenu)
{
    // In a QDialog a focused push button may take Return as its own click, so the second pass puts
    // the focus on the menu button, where Return could open the menu instead of accepting.
    for (const char* focus : {"azimuth", "more actions"}) {
        SCOPED_TRACE(focus);
        TestGeoreferenceDialog dialog(nullptr, QString(), &model, geographic(), apply());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QWidget* field = std::string(focus) == "azimuth" ? static_cast<QWidget*>(dialog.leAzimuth) : dialog.pbMoreActions;
        field->setFocus();
        ModalWatcher watcher(&dialog);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.fileDialogs, 0);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join("|").toStdString();
    }
}

TEST_F(GeoreferenceDialogTest, ModelOpensItAsAToolWindowWithoutCloseButton)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "rejected");
        Qt::WindowFlags flags;
        QTimer answer;
        // edit() blocks in the dialog's own event loop, so the answer has to come from a timer
        // that runs inside it. Ticks before the dialog is up find no modal widget and return.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<GeoreferenceDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            // Copied while the dialog is open, because the test has no pointer to it once edit()
            // has returned.
            flags = dialog->windowFlags();
            if (accept)
                QTest::keyClick(dialog->leAzimuth, Qt::Key_Return);
            else
                dialog->reject();
        });
        answer.start(10);
        EXPECT_EQ(GeoreferenceDialog::edit(model, geographic(), apply(), QString()), accept);
        // Qt::Tool consists of several bits that other window types share, so the type is compared
        // as a whole under the mask instead of with testFlag().
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        for (const Qt::WindowType hint : {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                          Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            EXPECT_TRUE(flags.testFlag(hint)) << hint;
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    }
}
