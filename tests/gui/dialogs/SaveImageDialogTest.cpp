/*
 * Checks how `SaveImageDialog` settles on a file name, filter and magnification, from a preset,
 * from the file chooser or from nothing. A subclass replaces the chooser with a queue of prepared
 * answers and counts its runs. The tests click the real buttons, then read the dialog's result and
 * the messages the watcher recorded.
 */
#include "gui/app/GAppData.h"
#include "gui/dialogs/SaveImageDialog.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;

// The dialog with the file chooser answered by the test: each choice is a file and a filter,
// an empty file standing for Cancel.
class TestSaveImageDialog : public SaveImageDialog
{
public:
    using SaveImageDialog::SaveImageDialog;
    // Each click on the file button uses up the first entry. Queue one before every such click,
    // since `takeFirst` needs a list that is not empty.
    QList<QPair<QString, QString>> choices;
    int chooserRuns = 0;

protected:
    QString chooseFile(QString* filter) override
    {
        ++chooserRuns;
        const auto choice = choices.takeFirst();
        // On Cancel the filter is left as the caller passed it.
        if (!choice.first.isEmpty())
            *filter = choice.second;
        return choice.first;
    }
};

class SaveImageDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Only a path: the file is not created, so the preset names a file that does not exist
        // yet.
        preset = folder.filePath("last.jpg");
    }

    // A dialog preset as the File menu does it.
    void presetDialog(SaveImageDialog& dialog)
    {
        dialog.setMagnification(3);
        dialog.setFileName(preset);
        dialog.setSelectedFilter("JPEG Files (*.jpg)");
        dialog.show();
    }

    QTemporaryDir folder;
    QString preset;
    ModalWatcher watcher;
};

}  // namespace

TEST_F(SaveImageDialogTest, FormIsReadOnlyWithItsPlaceholder)
{
    SaveImageDialog dialog(nullptr, GAppData::settingsFile());
    EXPECT_TRUE(dialog.leImageFile->isReadOnly());
    EXPECT_EQ(dialog.leImageFile->placeholderText(), "Click the [...] button to the right to select a file");
    EXPECT_EQ(dialog.pbImageFile->text(), "...");
    EXPECT_EQ(dialog.cbMagnification->count(), 10);
}

TEST_F(SaveImageDialogTest, PresetFileAcceptedWithoutTheChooserKeepsNameFilterAndMagnification)
{
    TestSaveImageDialog dialog(nullptr, GAppData::settingsFile());
    presetDialog(dialog);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.fileName(), preset);
    EXPECT_EQ(dialog.selectedFilter(), "JPEG Files (*.jpg)");
    EXPECT_EQ(dialog.magnification(), 3);
    // Zero runs show that OK takes the preset name as it stands, without asking again.
    EXPECT_EQ(dialog.chooserRuns, 0);
    EXPECT_TRUE(watcher.texts().isEmpty());
}

TEST_F(SaveImageDialogTest, ChooserOutcomesForNameAndFilter)
{
    const QString readOnly = folder.filePath("locked.png");
    ASSERT_TRUE(testsupport::writeWholeFile(readOnly, "x"));
    // The file has to exist for this case: its missing write permission is what the dialog
    // reports, while the missing `new.tif` is accepted.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    const QString fresh = folder.filePath("new.tif");
    const struct
    {
        const char* name;
        // `chosen` and `chosenFilter` are what the chooser answers; `fileName` and `filter` are
        // what the dialog must hold afterwards. A refused or cancelled choice keeps both preset
        // values, never the new filter with the old name.
        QString chosen, chosenFilter;
        QString fileName, filter;
        QStringList messages;
    } cases[] = {
        {"a new file", fresh, "TIFF Files (*.tif)", fresh, "TIFF Files (*.tif)", {}},
        {"cancelled", "", "", preset, "JPEG Files (*.jpg)", {}},
        {"read-only", readOnly, "PNG Files (*.png)", preset, "JPEG Files (*.jpg)", {"This selected file is not writable."}},
    };
    for (const auto& c : cases) {
        // The watcher is shared by all cases, so messages from the one before must go first.
        watcher.clear();
        TestSaveImageDialog dialog(nullptr, GAppData::settingsFile());
        presetDialog(dialog);
        dialog.choices = {{c.chosen, c.chosenFilter}};
        QTest::mouseClick(dialog.pbImageFile, Qt::LeftButton);
        EXPECT_EQ(dialog.chooserRuns, 1) << c.name;
        EXPECT_EQ(dialog.leImageFile->text(), c.fileName) << c.name;
        EXPECT_EQ(watcher.texts(), c.messages) << c.name;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        // OK succeeds even after a refused or cancelled choice, because the preset name is still
        // there.
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(dialog.selectedFilter(), c.filter) << c.name;
    }
}

TEST_F(SaveImageDialogTest, EmptyFileIsNotAccepted)
{
    TestSaveImageDialog dialog(nullptr, GAppData::settingsFile());
    dialog.show();
    // No preset and no queued answer, so the name is empty and OK must stop with a message without
    // opening the chooser.
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"Image File is not specified."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // A chosen file lets it close.
    dialog.choices = {{folder.filePath("map.png"), "PNG Files (*.png)"}};
    // The same dialog is used again, which shows that the refused OK left it open and working.
    QTest::mouseClick(dialog.pbImageFile, Qt::LeftButton);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}
