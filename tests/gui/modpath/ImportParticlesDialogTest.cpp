// The dialog before a particle import: its first use, what it remembers (also on Cancel), the
// file choice and the check on OK; and the import it leads to from the item's context menu.
#include "PathlineItemProject.h"
#include "support/TestSupport.h"
#include "gui/app/GAppData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/ImportParticlesDialog.h"
#include "core/modpath/ZModflowPathline.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimeEdit>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Each test starts with a small model, one pathline item in it and no stored dialog choices. The
// dialog keeps its choices in the program's settings file, so what one test leaves there could
// otherwise reach the next.
class ImportParticlesDialogTest : public PathlineItemProject
{
protected:
    void SetUp() override
    {
        // The base comes first, as the steps below use the project it sets up.
        PathlineItemProject::SetUp();
        QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/ImportParticlesDialog");
        // A fatal failure inside makeModel leaves only that function, so this macro is needed to
        // stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(makeModel(3, 2, 1));
        item = addInstance();
        ASSERT_NE(item, nullptr);
        dis = modelItem->model()->grid().discretization;
    }

    // True only when all three widgets of the group are enabled, so a false result means that at
    // least one is disabled.
    static bool dependentsEnabled(const ImportParticlesDialog& d, bool releaseTime)
    {
        if (releaseTime)
            return d.LabelReleaseTime->isEnabled() && d.dateEdit->isEnabled() && d.timeEdit->isEnabled();
        return d.labelColor->isEnabled() && d.ParticleColor->isEnabled() && d.pbParticleColor->isEnabled();
    }

    // Puts the two header lines before lines, which has to begin with the particle count: 0 alone
    // makes a file with no particles.
    QString writeParticleFile(const QString& name, const QByteArray& lines)
    {
        const QString path = dir.filePath(name);
        writeWholeFile(path, "#PARTICLE aka #STARTINGLOCATION\r\n1.0 -- File Version\r\n" + lines);
        return path;
    }

    XModflowPathlineItem* item = nullptr;
    ZModflowDiscretization* dis = nullptr;
};

TEST_F(ImportParticlesDialogTest, FirstUseTakesItsDefaultsFromTheInstance)
{
    item->pathline()->particleColor = QColor(Qt::darkGreen);
    for (int direction : {0, 1}) {
        item->pathline()->trackingDirection = direction;
        // Removed again in each pass, or values kept from direction 0 could stand in for the
        // defaults of direction 1, which come from the model's end instead of its start.
        QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/ImportParticlesDialog");
        ImportParticlesDialog dialog(window.get(), item, item->settingsFilePath());
        EXPECT_EQ(dialog.cbReleaseTimeOption->currentIndex(), 0);
        EXPECT_EQ(dialog.cbColorOption->currentIndex(), 0);
        EXPECT_FALSE(dependentsEnabled(dialog, true));
        EXPECT_FALSE(dependentsEnabled(dialog, false));
        const QDateTime expected = direction == 0 ? dis->GetStartDateTime() : dis->GetEndDateTime();
        EXPECT_EQ(dialog.dateEdit->date(), expected.date()) << direction;
        // Compared as text to the second, so milliseconds in the model's time do not matter.
        EXPECT_EQ(dialog.timeEdit->time().toString("hh:mm:ss"), expected.time().toString("hh:mm:ss")) << direction;
        EXPECT_EQ(dialog.getColor(), QColor(Qt::darkGreen));
        EXPECT_TRUE(dialog.leFile->isReadOnly());
    }
}

TEST_F(ImportParticlesDialogTest, ChoicesAreRememberedAlsoAfterCancel)
{
    const QDate date(2001, 2, 3);
    {
        ImportParticlesDialog dialog(window.get(), item, item->settingsFilePath());
        // The date is edited with its field enabled, then the option goes back to 0: the option
        // and the date must be stored independently.
        dialog.cbReleaseTimeOption->setCurrentIndex(1);
        EXPECT_TRUE(dependentsEnabled(dialog, true));
        dialog.dateEdit->setDate(date);
        dialog.cbReleaseTimeOption->setCurrentIndex(0);
        dialog.cbColorOption->setCurrentIndex(1);
        EXPECT_TRUE(dependentsEnabled(dialog, false));
        dialog.pbCancel->click();
    }
    {
        ImportParticlesDialog dialog(window.get(), item, item->settingsFilePath());
        EXPECT_EQ(dialog.cbReleaseTimeOption->currentIndex(), 0);
        EXPECT_EQ(dialog.dateEdit->date(), date) << "kept while its field was disabled";
        EXPECT_EQ(dialog.cbColorOption->currentIndex(), 1);
        EXPECT_TRUE(dependentsEnabled(dialog, false));
        EXPECT_TRUE(dialog.leFile->text().isEmpty());
    }

    {
        ImportParticlesDialog dialog(window.get(), item, item->settingsFilePath());
        dialog.cbReleaseTimeOption->setCurrentIndex(1);
        dialog.close();
    }
    {
        ImportParticlesDialog dialog(window.get(), item, item->settingsFilePath());
        EXPECT_EQ(dialog.cbReleaseTimeOption->currentIndex(), 1) << "closing the window stores it too";
        EXPECT_TRUE(dependentsEnabled(dialog, true));
    }

    // A stored colour that is no colour leaves the swatch as the form made it.
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).setValue("Dialogs/ImportParticlesDialog/color", "nocolour");
    // Built without an item, this dialog gives the form's own swatch colour to compare with.
    ImportParticlesDialog plain(window.get(), nullptr, QString());
    ImportParticlesDialog dialog(window.get(), item, item->settingsFilePath());
    EXPECT_EQ(dialog.getColor(), plain.ParticleColor->palette().color(plain.ParticleColor->backgroundRole()));
}

TEST_F(ImportParticlesDialogTest, OnlyAnExistingReadableFileIsTakenAndOkWantsOne)
{
    ImportParticlesDialog dialog(window.get(), item, item->settingsFilePath());
    dialog.accept();
    EXPECT_EQ(interaction.messages, QStringList{"Particle File is not specified."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    const QString existing = writeParticleFile("one.csv", "0\r\n");
    // A missing path, blanks and an empty answer must all leave the field empty, so that the check
    // on OK still finds no file.
    for (const QString& answer : {dir.filePath("missing.csv"), QStringLiteral("   "), QString()}) {
        interaction.fileNames = QStringList{answer};
        dialog.getFilename();
        EXPECT_TRUE(dialog.leFile->text().isEmpty()) << answer.toStdString();
    }
    interaction.fileNames = QStringList{existing};
    dialog.getFilename();
    EXPECT_EQ(dialog.leFile->text(), existing);
    // The list still holds the message of the first accept. The chosen file has no particles, yet
    // the dialog takes it, since it asks for a file and does not judge the contents.
    interaction.messages.clear();
    dialog.accept();
    EXPECT_TRUE(interaction.messages.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ImportParticlesDialogTest, TheImportTakesTheDialogsReleaseTimeAndColour)
{
    // In each row the seventh value is the release time and the ninth the colour, so the rows give
    // 0.25 with #ff0000 and 0.5 with #00ff00.
    const QString path = writeParticleFile("starts.csv", "2\r\n1,1,2,0.5,0.5,0.5,0.25,0,#ff0000,east\r\n"
                                                         "1,2,3,0.1,0.9,0.5,0.5,1,#00ff00,west\r\n");
    // From the file: its times and colours.
    whenImportDialogOpens([&](ImportParticlesDialog& d) {
        interaction.fileNames = QStringList{path};
        d.pbFile->click();
        d.pbOK->click();
    });
    // The dialog opens inside this call, so the actions on it have to be registered beforehand.
    item->ImportParticleFromCSV();
    ASSERT_EQ(item->pathline()->Particles.size(), 2);
    QList<double> times;
    QStringList colours;
    for (const Particle& p : item->pathline()->Particles) {
        times << p.releaseElapsedTime;
        colours << p.color.name();
    }
    // Sorted, so that the test does not depend on the order in which the particles are kept.
    std::sort(times.begin(), times.end());
    colours.sort();
    EXPECT_EQ(times, QList<double>({0.25, 0.5}));
    EXPECT_EQ(colours, QStringList({"#00ff00", "#ff0000"}));

    // A release date before the model's start is released at its start, in the chosen colour.
    item->deleteAllParticles();
    whenImportDialogOpens([&](ImportParticlesDialog& d) {
        interaction.fileNames = QStringList{path};
        d.pbFile->click();
        d.cbReleaseTimeOption->setCurrentIndex(1);
        // One year before the start would give a negative elapsed time; the import has to raise it
        // to 0. Both particles get it, in place of the file's 0.25 and 0.5.
        d.dateEdit->setDate(dis->GetStartDateTime().date().addYears(-1));
        d.cbColorOption->setCurrentIndex(1);
        d.pbOK->click();
    });
    item->ImportParticleFromCSV();
    ASSERT_EQ(item->pathline()->Particles.size(), 2);
    for (const Particle& p : item->pathline()->Particles) {
        EXPECT_EQ(p.releaseElapsedTime, 0.0);
        EXPECT_EQ(p.color, QColor(Qt::blue)) << "the swatch showed the instance's particle colour";
    }

    // A file gone between the choice and OK is the import's failure, not the dialog's.
    whenImportDialogOpens([&](ImportParticlesDialog& d) {
        interaction.fileNames = QStringList{path};
        d.pbFile->click();
        // Removed only after the choice, as choosing a missing file is refused; OK then passes,
        // and the import finds out when it opens the file.
        QFile::remove(path);
        d.pbOK->click();
    });
    interaction.messages.clear();
    item->ImportParticleFromCSV();
    EXPECT_EQ(interaction.messages, QStringList{"Could not open the selected file for reading."});

    // Cancel imports nothing.
    item->deleteAllParticles();
    // The list was emptied just before, so a particle found afterwards could come only from this
    // import.
    whenImportDialogOpens([](ImportParticlesDialog& d) { d.pbCancel->click(); });
    item->ImportParticleFromCSV();
    EXPECT_TRUE(item->pathline()->Particles.isEmpty());
}

}  // namespace
