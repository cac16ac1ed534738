// The row window on an imported engine model: fitted to the section, with its layers, grid
// lines, cell classes and the head line of the shown step; the wheel zooms and a drag pans; a
// new exaggeration keeps the section in view and the window's period.
#include "gui/model/ChoiceAnswer.h"
#include "gui/model/ImportedModelProject.h"
#include "gui/widgets/XLabledComboBox.h"
#include "gui/widgets/XLabledComboBox2.h"
#include "gui/widgets/XLabledDoubleSpinBox.h"
#include "gui/contours/XModflowContourItem.h"
#include "gui/menus/ToolMenu.h"
#include "gui/view/VModflowSliceGrid.h"
#include "core/model/ZModflowGridData.h"
#include "gui/view/RXSDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QVTKOpenGLNativeWidget.h>
#include <QWheelEvent>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a picture of a section shows, by pixel colour.
struct SectionPicture {
    QImage image;
    QColor background;

    bool isBackground(const QColor& c) const
    {
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                   + std::abs(c.blue() - background.blue())
               < 30;
    }
    // The share of pixels that are not background.
    double drawnShare() const
    {
        int drawn = 0, all = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2, ++all)
                drawn += !isBackground(image.pixelColor(x, y));
        return all ? double(drawn) / all : 0.0;
    }
    // The most common colour along a line of the picture.
    QRgb commonColour(bool horizontal, int at) const
    {
        QHash<QRgb, int> counts;
        const int length = horizontal ? image.width() : image.height();
        for (int i = 0; i < length; ++i)
            ++counts[horizontal ? image.pixel(i, at) : image.pixel(at, i)];
        QRgb common = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(common))
                common = it.key();
        return common;
    }
    // Thin runs (at most 4 pixels) that differ from the most common colour along a line: the
    // lines drawn across it.
    int thinRuns(bool horizontal, int at) const
    {
        const QColor common = QColor(commonColour(horizontal, at));
        const int length = horizontal ? image.width() : image.height();
        int runs = 0, run = 0;
        for (int i = 0; i <= length; ++i) {
            const bool differs = i < length && distance(horizontal ? image.pixelColor(i, at) : image.pixelColor(at, i),
                                                        common) > 30;
            if (differs) {
                ++run;
                continue;
            }
            runs += run > 0 && run <= 4;
            run = 0;
        }
        return runs;
    }
    static int distance(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
    // The first and last column of the picture with anything drawn.
    QPair<int, int> drawnColumns() const
    {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (!isBackground(image.pixelColor(x, y))) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
};

class ImportedModelSectionTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
    }

    // Tools > Row Cross Section on the current row; work runs on the open window.
    void withRowWindow(const std::function<void(RXSDialog&)>& work)
    {
        ToolMenu* tools = toolMenu();
        ASSERT_NE(tools, nullptr);
        tools->enterNavigationMode();
        ASSERT_TRUE(tools->rowSliceAction->isEnabled());
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QDeadlineTimer deadline(10000);
            RXSDialog* window = nullptr;
            while (!(window = qobject_cast<RXSDialog*>(QApplication::activeModalWidget())) && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!window)
                return;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            QCoreApplication::processEvents();
            work(*window);
            ran = true;
            window->close();
        });
        tools->rowSliceAction->trigger();
        ASSERT_TRUE(ran) << "the row window opened";
    }

    static SectionPicture grabView(RXSDialog& window, const char* pictureVariable = nullptr)
    {
        window.renderWindow()->Render();
        SectionPicture picture;
        picture.image = window.vtkwidget->grabFramebuffer();
        double rgb[3];
        window.renderer()->GetBackground(rgb);
        picture.background = QColor::fromRgbF(rgb[0], rgb[1], rgb[2]);
        const QString file = pictureVariable ? qEnvironmentVariable(pictureVariable) : QString();
        if (!file.isEmpty())
            picture.image.save(file);
        return picture;
    }

    static void wheel(QWidget* widget, int delta)
    {
        const QPoint at(widget->width() / 2, widget->height() / 2);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
        QCoreApplication::processEvents();
    }
    static void drag(QWidget* widget, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 5; ++i) {
            QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / 5, widget->mapToGlobal(from + (to - from) * i / 5),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
        QCoreApplication::processEvents();
    }
};


TEST_F(ImportedModelSectionTest, RowFiveShowsLayersGridAndHeadsZoomsPansAndKeepsItsPeriod)
{
    // bcf2ss: 15 columns of 500 m; layer 1 inactive in the input (it wets during the run),
    // layer 2 active. The heads stand in layer 1.
    ASSERT_TRUE(writeResults([](int layer, int) { return layer == 0 ? 120.0f : 110.0f; }));
    {
        ChoiceAnswer head("Hydraulic Head");
        modelItem->childFolder("ContourFolder")->AddXItem();
    }
    model()->grid().currentRow = 4;
    model()->gridData()->GridDrawingOption = ZModflowGridData::AllCells;
    const ZModflowDiscretization& dis = *model()->grid().discretization;
    withRowWindow([&](RXSDialog& window) {
        // Fitted: the row's 7500 m span the width within the margin.
        const SectionPicture fitted = grabView(window);
        const int w = fitted.image.width();
        const QPair<int, int> span = fitted.drawnColumns();
        EXPECT_LT(span.first, w * 0.05);
        EXPECT_GT(span.second, w * 0.95);
        EXPECT_GT(span.second - span.first, w * 0.85) << "the section spans the view";
        EXPECT_LT(fitted.drawnShare(), 0.5) << "the whole section, a strip 50 times longer than high, not a piece of it";

        // Twenty times exaggerated, the period 2 shown, both through the toolbar and its timers.
        window.periodList->m_pComboBox->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(window.period, 1, 5000);
        window.exaggerationBox->m_pSpinBox->setValue(20.0);
        QTRY_COMPARE_WITH_TIMEOUT(window.sliceGrid->exaggeration(), 20.0, 5000);
        EXPECT_EQ(window.GetCurrentStressPeriod(), 1) << "the exaggeration keeps the period";
        EXPECT_EQ(window.period, 1);
        const SectionPicture shown = grabView(window, "GV_SECTION_PICTURE");
        EXPECT_GT(shown.drawnShare(), 0.1) << "the exaggerated section stays in view";

        // Pixel rows through the middle of each layer, a pixel column through column 8.
        const int h = shown.image.height();
        const double ratio = h / double(window.renderWindow()->GetSize()[1]);
        auto pixelAt = [&](double alongRow, double elevation) {
            window.renderer()->SetWorldPoint(alongRow, elevation * 20.0, 0, 1);
            window.renderer()->WorldToDisplay();
            double display[3];
            window.renderer()->GetDisplayPoint(display);
            return QPoint(int(display[0] * ratio), h - 1 - int(display[1] * ratio));
        };
        const double top1 = dis.GetCellTop(7, 4, 0), bottom1 = dis.GetCellBottom(7, 4, 0);
        const double bottom2 = dis.GetCellBottom(7, 4, 1);
        const QPoint inLayer1 = pixelAt(7.5 * 500.0, (top1 + bottom1) / 2);
        const QPoint inLayer2 = pixelAt(7.5 * 500.0, (bottom1 + bottom2) / 2);
        ASSERT_TRUE(shown.image.rect().contains(inLayer1) && shown.image.rect().contains(inLayer2));
        EXPECT_GT(SectionPicture::distance(shown.image.pixelColor(inLayer1), shown.image.pixelColor(inLayer2)), 30)
            << "the inactive layer 1 is drawn apart from the active layer 2";
        // Layer 2 ends in a river cell whose fill takes in the last column line.
        EXPECT_GE(shown.thinRuns(true, inLayer2.y()), dis.NCOL - 2) << "the grid lines between the columns";
        EXPECT_GE(shown.thinRuns(false, inLayer2.x()), 1) << "the line between the layers";
        // The head line at 120 stands out of the layer's fill above it in (nearly) every column.
        int headLineColumns = 0;
        for (int column = 0; column < dis.NCOL; ++column) {
            const QPoint line = pixelAt((column + 0.5) * 500.0, 120.0);
            const QColor fill = shown.image.pixelColor(pixelAt((column + 0.5) * 500.0, 135.0));
            int strongest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                strongest = std::max(strongest,
                                     SectionPicture::distance(shown.image.pixelColor(line + QPoint(0, dy)), fill));
            headLineColumns += strongest > 30;
        }
        EXPECT_GE(headLineColumns, dis.NCOL - 1) << "the head line";

        vtkCamera* camera = window.renderer()->GetActiveCamera();
        const double scale = camera->GetParallelScale();
        wheel(window.vtkwidget, 120);
        EXPECT_LT(camera->GetParallelScale(), scale * 0.99) << "the wheel zooms in";
        double before[3], after[3];
        camera->GetFocalPoint(before);
        drag(window.vtkwidget, QPoint(w / 4, h / 2), QPoint(w / 4 + 100, h / 2));
        camera->GetFocalPoint(after);
        EXPECT_LT(after[0], before[0]) << "a drag to the right moves the view left";
    });
}

TEST_F(ImportedModelSectionTest, ReturnInTheExaggerationBoxAppliesItAndKeepsThePeriod)
{
    ASSERT_TRUE(writeResults([](int layer, int) { return layer == 0 ? 120.0f : 110.0f; }));
    ASSERT_GE(model()->grid().discretization->NPER, 2);
    model()->grid().currentRow = 4;
    withRowWindow([&](RXSDialog& window) {
        QTest::mouseClick(window.periodList->m_pNextButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window.period, 1, 5000);
        ASSERT_EQ(model()->grid().currentStressPeriod, 1);

        QDoubleSpinBox* box = window.exaggerationBox->m_pSpinBox;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "5");
        QTest::keyClick(box, Qt::Key_Return);
        // Return applies the exaggeration at once and nothing else.
        EXPECT_EQ(window.sliceGrid->exaggeration(), 5.0);
        QTest::qWait(50);
        EXPECT_EQ(window.periodList->m_pComboBox->currentIndex(), 1);
        EXPECT_EQ(window.period, 1);
        EXPECT_EQ(model()->grid().currentStressPeriod, 1) << "the main window stays in period 2";
        EXPECT_TRUE(window.isVisible());
    });
}

}  // namespace
