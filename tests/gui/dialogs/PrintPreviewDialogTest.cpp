/*
 * Checks `PrintPreviewDialog` by drawing its page onto an image and reading pixels, by printing to
 * PDF, and by looking at its controls and stored settings. `pageLayout` computes the rectangles
 * and `paintPage` draws with them, so most drawing tests compare the two. A subclass answers the
 * printer and logo questions in place of the system. The fixture removes the settings file and
 * fixes the locale before each test, since both decide what a new dialog shows.
 */
#include "core/app/AppGlobals.h"
#include "gui/app/GAppData.h"
#include "gui/dialogs/PrintPreviewDialog.h"
#include "support/BombBytes.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;

// The dialog with the printer's paper sizes and the logo chooser given by the test.
class TestPrintPreviewDialog : public PrintPreviewDialog
{
public:
    using PrintPreviewDialog::PrintPreviewDialog;
    // Filled in after construction. While the base constructor runs, virtual calls do not reach
    // the overrides below, so these values count only for later calls.
    QList<QPageSize> sizes;
    int defaultId = -1;
    // Empty stands for a cancelled chooser.
    QString logoFile;

protected:
    QList<QPageSize> supportedPageSizes(int) const override { return sizes; }
    int defaultPageSizeId(int) const override { return defaultId; }
    QString openLogoFileName() override { return logoFile; }
};

// A picture whose upper half is red and lower half blue.
QImage twoColourImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new `QImage` has undefined pixels, so the whole area is filled before the lower half is
    // painted over.
    image.fill(Qt::red);
    QPainter painter(&image);
    // With an odd height the extra row goes to the blue half: 5 rows give 2 red and 3 blue.
    painter.fillRect(0, height / 2, width, height - height / 2, Qt::blue);
    return image;
}

// The page as the dialog draws it on a white sheet of 8.5 x 11 inches at 100 dots per inch.
QImage drawnPage(const PrintPreviewDialog& dialog, PrintPreviewDialog::PrintMode mode, PrintPageLayout* used = nullptr)
{
    QImage page(850, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QRectF sheet(0, 0, 850, 1100);
    // At 100 dots per inch a half-inch margin is 50 pixels, so expected positions can be worked
    // out by hand.
    const PrintPageLayout layout = dialog.pageLayout(100, 100, sheet, sheet);
    QPainter painter(&page);
    dialog.paintPage(painter, layout, mode);
    painter.end();
    if (used)
        *used = layout;
    return page;
}

QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

int darkPixels(const QImage& image, const QRect& area)
{
    // The right and bottom of a `QRect` are its last pixels, hence `<=` in both loops. The area
    // must lie inside the image, as `pixel()` is not valid beyond it. Pure red (gray 87) and blue
    // (39) also count as dark, so the area must leave out the picture.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
    return count;
}

class PrintPreviewDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Tests in this file store settings under this path, and a caption or strip height left
        // there would change the defaults expected here.
        QFile::remove(GAppData::settingsFile());
        savedLocale = defaultLocaleCopy;
        // A metric locale gives the 12 mm strip that the layout tests calculate with.
        defaultLocaleCopy = QLocale(QLocale::German, QLocale::Germany);
    }
    void TearDown() override { defaultLocaleCopy = savedLocale; }

    QTemporaryDir folder;
    QLocale savedLocale;
    ModalWatcher watcher;
};

}  // namespace

TEST_F(PrintPreviewDialogTest, CaptionStripHeightFollowsTheLocalesUnit)
{
    const struct
    {
        const char* name;
        QLocale locale;
        QString suffix;
        // In the unit of the suffix; `inches` is the same height for the check against the
        // printer's resolution: 12 mm is 0.472 inches.
        double height;
        double inches;
        // The metric text is a rounded figure. The tall picture test, also metric, finds the frame
        // at pixel 50, a full half inch, where 12.5 mm would be 49.2.
        QString firstMargin;
    } cases[] = {
        {"metric", QLocale(QLocale::German, QLocale::Germany), "mm", 12, 12 / 25.4, "Narrow Margin (12.5 mm)"},
        {"US", QLocale(QLocale::English, QLocale::UnitedStates), "\"", 0.5, 0.5, "Narrow Margin (0.5\")"},
    };
    for (const auto& c : cases) {
        // Must come before the dialog is built, which picks the unit, the default height and the
        // margin texts.
        defaultLocaleCopy = c.locale;
        PrintPreviewDialog dialog(twoColourImage(200, 100), GAppData::settingsFile());
        EXPECT_EQ(dialog.sbCaptionHeight->suffix(), c.suffix) << c.name;
        EXPECT_DOUBLE_EQ(dialog.sbCaptionHeight->value(), c.height) << c.name;
        EXPECT_EQ(dialog.cbMargin->itemText(0), c.firstMargin) << c.name;
        // Without a text or the logo the strip has no height, so the checks below need a caption.
        dialog.captionEdit->setPlainText("Heads, layer 1");

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = folder.filePath(QString("%1.pdf").arg(c.name));
        printer.setOutputFileName(pdf);
        dialog.Print(&printer);
        const PrintPageLayout layout = dialog.lastLayout();
        // The strip height is not rounded to whole dots, so the tolerance covers only floating
        // point error.
        EXPECT_NEAR(layout.stripHeight, printer.logicalDpiY() * c.inches, 1e-9) << c.name;
        // The gap between frame and caption is a tenth of an inch at any resolution.
        EXPECT_NEAR(layout.caption.top() - layout.frame.bottom(), printer.logicalDpiY() * 0.1, 1e-9) << c.name;
        EXPECT_TRUE(testsupport::readWholeFile(pdf).startsWith("%PDF")) << c.name;
    }
}

TEST_F(PrintPreviewDialogTest, TallPictureCropsToItsBottomAndResizesToFullHeight)
{
    PrintPreviewDialog dialog(twoColourImage(100, 400), GAppData::settingsFile());
    PrintPageLayout layout;
    const QImage cropped = drawnPage(dialog, PrintPreviewDialog::CropImage, &layout);
    // The width is 850 - 2 × 50 = 750. The height is 1100 - 2 × 50 - 10 = 990, as the tenth-inch
    // gap below the frame is kept even without a strip.
    ASSERT_EQ(layout.frame, QRect(50, 50, 750, 990));  // half-inch margins, no caption strip
    // Filling a width of 750 makes the 100 x 400 picture 3000 high, with blue from row 1500. The
    // bottom 990 rows start at 2010, so every sampled point is blue.
    for (const QPoint& p : {QPoint(60, 60), QPoint(425, 545), QPoint(790, 1030)})
        EXPECT_EQ(pixel(cropped, p.x(), p.y()), QColor(Qt::blue)) << p.x() << "," << p.y();

    const QImage resized = drawnPage(dialog, PrintPreviewDialog::ResizeImage);
    // The whole picture at full frame height: 100 x 400 shown 247.5 pixels wide.
    EXPECT_EQ(pixel(resized, 150, 100), QColor(Qt::red));
    // The picture starts at the left margin and covers x from 50 to 297.5, changing colour near y
    // = 545. So x = 150 hits it above and below that line, while x = 600 lies on white paper.
    EXPECT_EQ(pixel(resized, 150, 1000), QColor(Qt::blue));
    EXPECT_EQ(pixel(resized, 600, 500), QColor(Qt::white));
    // The frame is drawn black around it.
    EXPECT_LT(qGray(resized.pixel(425, 50)), 64);
}

TEST_F(PrintPreviewDialogTest, CaptionTextAndLogoShareTheStrip)
{
    PrintPreviewDialog dialog(twoColourImage(400, 300), GAppData::settingsFile());
    dialog.captionEdit->setPlainText("MMMM");
    PrintPageLayout layout;
    QImage page = drawnPage(dialog, PrintPreviewDialog::ResizeImage, &layout);
    EXPECT_NEAR(layout.stripHeight, 100 * 12 / 25.4, 1e-9);
    // The gap keeps the picture out of this rectangle, so the dark pixels come from the letters.
    EXPECT_GT(darkPixels(page, layout.caption.toRect().adjusted(0, 2, 0, 0)), 20);
    EXPECT_TRUE(layout.logo.isNull());

    // Spaces only with the logo on: the strip stays for the logo, without a logo picture the
    // text keeps the full width.
    dialog.captionEdit->setPlainText("   ");
    dialog.cbLogo->setChecked(true);
    page = drawnPage(dialog, PrintPreviewDialog::ResizeImage, &layout);
    EXPECT_GT(layout.stripHeight, 0);
    EXPECT_EQ(darkPixels(page, layout.caption.toRect().adjusted(0, 2, 0, 0)), 0);

    // Logo off and no text: no strip.
    dialog.cbLogo->setChecked(false);
    page = drawnPage(dialog, PrintPreviewDialog::ResizeImage, &layout);
    // A blank caption counts as no caption, so with the logo off nothing is left to hold the strip
    // open.
    EXPECT_EQ(layout.stripHeight, 0);
    // The last 1 is there because `QRect::bottom()` is the last row inside: 50 + 990 - 1 = 1039.
    EXPECT_EQ(layout.frame.bottom(), 1100 - 50 - 10 - 1);
}

TEST_F(PrintPreviewDialogTest, PaperListFromThePrintersSizes)
{
    const struct
    {
        const char* name;
        QList<QPageSize> sizes;
        int defaultId;
        QStringList labels;
        // Index in the resulting list, not in the printer's. In the second case the repeated A4
        // and the custom 100 x 100 mm size drop out, so A3 moves from index 4 to 2.
        int selected;
    } cases[] = {
        {"no sizes", {}, -1,
         {"A3 (297 x 420 mm)", "A4 (210 x 297 mm)", "Letter (8.5 x 11 inches)", "Tabloid (11 x 17 inches)"}, 0},
        {"repeated and custom sizes",
         {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4),
          QPageSize(QSizeF(100, 100), QPageSize::Millimeter), QPageSize(QPageSize::A3)},
         QPageSize::A3,
         {"A4 (210 x 297 mm)", "Letter (8.5 x 11 inches)", "A3 (297 x 420 mm)"}, 2},
    };
    for (const auto& c : cases) {
        // The pixels stay undefined, as only the paper list is read.
        TestPrintPreviewDialog dialog(QImage(10, 10, QImage::Format_RGB32), GAppData::settingsFile());
        dialog.sizes = c.sizes;
        dialog.defaultId = c.defaultId;
        // Called by hand to rebuild the list, because the sizes were given after the constructor
        // had run.
        dialog.PrinterChanged(0);
        QStringList labels;
        for (int i = 0; i < dialog.cbPaper->count(); ++i)
            labels << dialog.cbPaper->itemText(i);
        EXPECT_EQ(labels, c.labels) << c.name;
        EXPECT_EQ(dialog.cbPaper->currentIndex(), c.selected) << c.name;
    }
}

TEST_F(PrintPreviewDialogTest, WithoutPrintersPrintingIsOffAndThePreviewWorks)
{
    // The outcome depends on the machine, so the test applies only where no printer is installed.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    PrintPreviewDialog dialog(twoColourImage(200, 100), GAppData::settingsFile());
    dialog.show();
    EXPECT_FALSE(dialog.pbPrint->isEnabled());
    EXPECT_EQ(dialog.cbPrinter->count(), 0);
    EXPECT_EQ(dialog.cbPaper->itemText(dialog.cbPaper->currentIndex()), "A3 (297 x 420 mm)");
    dialog.PrintClicked();  // nothing to print on, nothing happens
    // Makes the preview ask for its page, which runs the drawing code and leaves a layout for
    // `lastLayout()`.
    dialog.PrintPreview->updatePreview();
    EXPECT_EQ(dialog.PrintPreview->pageCount(), 1);
    EXPECT_FALSE(dialog.lastLayout().frame.isEmpty());
    dialog.reject();
    EXPECT_TRUE(watcher.texts().isEmpty());
}

TEST_F(PrintPreviewDialogTest, CaptionTypingRefreshesThePreviewOnceAfterAPause)
{
    PrintPreviewDialog dialog(twoColourImage(200, 100), GAppData::settingsFile());
    dialog.show();
    int refreshes = 0;
    // Connected after `show()`, so refreshes made during opening are not counted.
    QObject::connect(dialog.PrintPreview, &QPrintPreviewWidget::paintRequested, [&refreshes] { ++refreshes; });
    QTest::keyClicks(dialog.captionEdit, "abcde");
    EXPECT_EQ(refreshes, 0);
    // Waiting runs the event loop, which the delayed refresh needs. It returns at the first
    // refresh, and a count of 1 then stands for all five keys.
    EXPECT_TRUE(QTest::qWaitFor([&refreshes] { return refreshes > 0; }, 5000));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PrintPreviewDialogTest, SettingsAndLogoComeBackAndACancelledLogoChoiceKeepsTheLogo)
{
    const QString logoPath = folder.filePath("logo.png");
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(logoPath));
    ASSERT_TRUE(testsupport::writeWholeFile(folder.filePath("broken.png"), "not a picture"));
    {
        TestPrintPreviewDialog dialog(twoColourImage(20, 10), GAppData::settingsFile());
        dialog.logoFile = logoPath;
        dialog.OpenLogoClicked();
        ASSERT_EQ(dialog.logo().size(), QSize(40, 20));
        // Two failures in a row: a cancelled choice, then a file that is no picture. The single
        // message expected after the loop shows that cancelling is silent.
        for (const QString& choice : {QString(), folder.filePath("broken.png")}) {
            dialog.logoFile = choice;
            dialog.OpenLogoClicked();
            EXPECT_EQ(dialog.logo().size(), QSize(40, 20));
        }
        EXPECT_EQ(watcher.texts(), QStringList{"The selected file cannot be read as a picture."});
        // A few hundred bytes declaring gigabytes of pixels are not decoded.
        ASSERT_TRUE(testsupport::writeWholeFile(folder.filePath("huge.png"), testsupport::pngDeclaring(40000, 40000)));
        // 40000 × 40000 is 1600 million pixels, far above the limit of 67 million, so the file is
        // refused on its declared size.
        dialog.logoFile = folder.filePath("huge.png");
        dialog.OpenLogoClicked();
        EXPECT_EQ(dialog.logo().size(), QSize(40, 20));
        // `value(1)` gives an empty string if there is no second message, so the check fails
        // without reading past the list.
        EXPECT_EQ(watcher.texts().value(1),
                  "The picture \"huge.png\" has 40000 × 40000 pixels, more than the 67 million a picture may have.");
        dialog.captionEdit->setPlainText("Run 7");
        dialog.cbPrintMode->setCurrentIndex(PrintPreviewDialog::CropImage);
        dialog.cbLogo->setChecked(true);
        // Differs from the metric default of 12, so finding 20 again proves it was stored.
        dialog.sbCaptionHeight->setValue(20);
        QTest::mouseClick(dialog.pbClose, Qt::LeftButton);
    }
    // The plain class, with no chooser answer prepared: the logo has to come back through the
    // stored settings.
    PrintPreviewDialog reopened(twoColourImage(20, 10), GAppData::settingsFile());
    EXPECT_EQ(reopened.captionEdit->toPlainText(), "Run 7");
    EXPECT_EQ(reopened.cbPrintMode->currentIndex(), int(PrintPreviewDialog::CropImage));
    EXPECT_TRUE(reopened.cbLogo->isChecked());
    EXPECT_DOUBLE_EQ(reopened.sbCaptionHeight->value(), 20);
    EXPECT_EQ(reopened.logo().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(reopened.captionFont().family(), QFont("Arial", 12).family());
}
