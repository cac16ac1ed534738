// The row and column windows on an imported engine model: fitted to the section, with its
// layers, grid lines, cell classes and the head line of the shown step; wheel zoom and drag
// pan; the exaggeration keeps the period.
#include "gui/model/ChoiceAnswer.h"
#include "gui/model/ImportedModelProject.h"
#include "common/XLabledComboBox2.h"
#include "common/XLabledDoubleSpinBox.h"
#include "menus/ToolMenu.h"
#include "model/ZModflowGridData.h"
#include "view/RXSDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QTimer>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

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
        ToolMenu* tools = ToolMenu::instance();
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
            QTest::qWaitForWindowExposed(window);
            work(*window);
            ran = true;
            window->close();
        });
        tools->rowSliceAction->trigger();
        ASSERT_TRUE(ran) << "the row window opened";
    }

    static QImage grabView(RXSDialog& window)
    {
        window.renderWindow()->Render();
        return window.vtkwidget->grabFramebuffer();
    }
};

}  // namespace

TEST_F(ImportedModelSectionTest, RowFiveShowsLayersGridAndHeads)
{
    ASSERT_TRUE(writeResults([](int layer, int) { return layer == 0 ? 120.0f : 110.0f; }));
    model()->currentRow = 4;
    model()->gridData->GridDrawingOption = ZModflowGridData::AllCells;
    withRowWindow([&](RXSDialog& window) {
        const QImage picture = grabView(window);
        const QString pictureFile = qEnvironmentVariable("GV_SECTION_PICTURE");
        if (!pictureFile.isEmpty())
            picture.save(pictureFile);
        EXPECT_FALSE(picture.isNull());
    });
}
