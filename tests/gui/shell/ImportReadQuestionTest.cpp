// The question File > Import Model asks about files the person did not choose, as the person
// meets it: a message box of the program's own over the main window, framed by a real window
// manager (these tests run in the entries gui_shell_<manager>), that names each such file whole
// and fits the screen; No imports nothing. Set GV_IMPORT_QUESTION_PICTURE to a file name to save
// the box as the display shows it.
#include "gui/model/MainWindowProject.h"
#include "gui/model/ModflowModelSetup.h"
#include "gui/model/XModflowFolder.h"
#include "gui/widgets/MessageBoxInteraction.h"
#include "core/model/ZModflowData.h"
#include "support/OnModal.h"
#include "support/TestSupport.h"
#include "support/TextEdits.h"

#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

// The program's message boxes, with the name file chosen at the file dialog given.
class ChosenNameFile : public MessageBoxInteraction
{
public:
    explicit ChosenNameFile(QString nameFile) : m_nameFile(std::move(nameFile)) { m_previous = install(this); }
    ~ChosenNameFile() override { install(m_previous); }
    QString openFileName(const QString&, const QString&) override { return m_nameFile; }

private:
    QString m_nameFile;
    UserInteraction* m_previous = nullptr;
};

class ImportReadQuestionTest : public MainWindowProject
{
};

TEST_F(ImportReadQuestionTest, TheQuestionNamesEachFileInAFramedBoxAndNoImportsNothing)
{
    if (qEnvironmentVariableIsEmpty("GV_WINDOW_MANAGER"))
        GTEST_SKIP() << "runs under a window manager (gui_shell_<manager>)";
    // A model from elsewhere whose wells are another project's, two folders up, and whose
    // recharge is a link to a third.
    const QString model = dir.filePath("downloads/model"), other = dir.filePath("other/model/modflow.wel");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/bcf2ss", model));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).path()));
    ASSERT_TRUE(QFile::copy(model + "/bcf2ss.wel", other));
    ASSERT_TRUE(QFile::rename(model + "/bcf2ss.rch", dir.filePath("other/model/modflow.rch")));
    ASSERT_TRUE(QFile::link(dir.filePath("other/model/modflow.rch"), model + "/bcf2ss.rch"));
    const QString nameFile = model + "/bcf2ss.nam";
    ASSERT_TRUE(testsupport::writeWholeFile(
        nameFile, testsupport::replaceLine(4, "WEL  12 ../../other/model/modflow.wel")(testsupport::readWholeFile(nameFile))));

    ChosenNameFile interaction(nameFile);
    interaction.setWindow(window.get());
    QString text;
    QRect frame, screen;
    bool framed = false;
    QImage picture;
    onModal<QMessageBox>([&](QMessageBox& box) {
        framed = QTest::qWaitFor([&] {
            const QWindow* handle = box.windowHandle();
            return handle && handle->isExposed() && handle->frameMargins().top() > 0;
        });
        // The manager may first put the frame past the screen's edge; the program then moves it.
        screen = box.screen()->availableGeometry();
        static_cast<void>(QTest::qWaitFor([&] { return screen.contains(box.windowHandle()->frameGeometry()); }));
        text = box.text();
        frame = box.windowHandle()->frameGeometry();
        picture = box.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        box.button(QMessageBox::No)->click();
    });
    bool nameFileTaken = true;
    XModflowItem* imported = models()->AddImportedModel([&](ZModflowData& data) {
        ModflowModelSetup dialog(nullptr, true);
        dialog.initialize(&data);
        dialog.pbNameFileClicked();
        nameFileTaken = !dialog.leNameFile->text().isEmpty();
        return false;
    });
    EXPECT_EQ(imported, nullptr);
    EXPECT_FALSE(nameFileTaken) << "No leaves no name file to accept";
    ASSERT_TRUE(framed) << "the window manager framed the question";
    EXPECT_TRUE(text.contains("- " + QDir::cleanPath(other) + "\n   outside the folder " + model + "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("- " + model + "/bcf2ss.rch\n   a symbolic link to " + dir.filePath("other/model/modflow.rch")))
        << text.toStdString();
    EXPECT_TRUE(screen.contains(frame)) << "the box fits the screen: " << frame.x() << "," << frame.y() << " "
                                        << frame.width() << "x" << frame.height();
    ASSERT_FALSE(picture.isNull());
    // The box is drawn: its pixels are not all of one colour.
    const QRgb corner = picture.pixel(picture.width() / 2, picture.height() / 2);
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; y += 3)
        for (int x = 0; x < picture.width() && !drawn; x += 3)
            drawn = picture.pixel(x, y) != corner;
    EXPECT_TRUE(drawn);
    if (const QString save = qEnvironmentVariable("GV_IMPORT_QUESTION_PICTURE"); !save.isEmpty())
        picture.save(save);
}

}  // namespace
