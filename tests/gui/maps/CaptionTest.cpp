/*
 * Drives the captions of a map through the real window: it adds them via the folder, edits them in
 * their setting table, drags them with synthetic mouse events or straight through the text
 * representation, and reads the result back from the caption data. A frame lives in two places,
 * the caption data and the VTK representation, so the fixture's helper writes both before a
 * gesture and the drag tests compare them afterwards. Positions are fractions of the viewport
 * while snapping is measured in pixels, hence the conversions, which hold only once the render
 * window has reached the widget's size.
 */
#include "gui/model/MainWindowProject.h"
#include "gui/canvas/MapView.h"
#include "support/ModalWatcher.h"

#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XComboBox.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/maps/XCaptionItem.h"
#include "gui/maps/XCaptionSettingTable.h"
#include "gui/maps/XvtkTextRepresentation.h"
#include "core/maps/ZCaptionData.h"

#include <QMouseEvent>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTextWidget.h>

#include <cmath>

class CaptionTest : public MainWindowProject
{
protected:
    XCaptionFolder* captions() const { return captionFolder(); }

    // Relies on the folder listing a new caption last. An empty list gives null, which the tests
    // assert against before they use the item.
    XCaptionItem* addCaption()
    {
        captions()->AddXItem();
        QList<XCaptionItem*> items = captions()->captionItems();
        return items.isEmpty() ? nullptr : items.last();
    }

    static XCaptionSettingTable* table(XCaptionItem* item)
    {
        return qobject_cast<XCaptionSettingTable*>(item->settingTable());
    }

    // Puts the frame where a user's drag would have left it.
    void place(XCaptionItem* item, double x, double y, double w, double h)
    {
        // p1 is the lower-left corner, but p2 is width and height, not the opposite corner: (0.10,
        // 0.60) with (0.30, 0.10) has its right edge at 0.40 and its top at 0.70.
        item->captionData()->p1 = ZPoint2D(x, y);
        item->captionData()->p2 = ZPoint2D(w, h);
        item->representation()->SetPosition(x, y);
        item->representation()->SetPosition2(w, h);
        settleMapSize();
    }

    // On a busy machine the window's layout may still be resizing the map when a test begins:
    // pixel positions are only right once the render window has the widget's size.
    void settleMapSize()
    {
        // Each poll handles pending layout events and renders before it compares sizes, so the
        // wait itself drives the resize forward. A timeout is reported as a failure but does not
        // stop the test.
        const bool settled = QTest::qWaitFor([this] {
            QApplication::processEvents();
            appData.mapView().render();
            const int* size = appData.mapView().mainRenderer()->GetRenderWindow()->GetSize();
            return size[0] == mapWidget()->width() && size[1] == mapWidget()->height();
        }, 30000);
        EXPECT_TRUE(settled) << "the render window never took the map widget's size";
    }

    QWidget* mapWidget() const { return appData.mapView().canvas()->vtkWidget(); }

    // Widget pixel of a point in normalized viewport coordinates of the map view.
    QPoint widgetPoint(double x, double y) const
    {
        // x and y are copies that each call converts in place, so the order of the three steps
        // matters.
        vtkRenderer* renderer = appData.mapView().mainRenderer();
        renderer->NormalizedViewportToViewport(x, y);
        renderer->ViewportToNormalizedDisplay(x, y);
        renderer->NormalizedDisplayToDisplay(x, y);
        // VTK counts rows from the bottom and Qt from the top: in a widget 600 pixels high,
        // display row 0 becomes widget row 599.
        return QPoint(int(std::lround(x)), mapWidget()->height() - 1 - int(std::lround(y)));
    }

    // One pixel as a fraction of the viewport's width, for example 0.00125 at 800 pixels. Read it
    // only after the size has settled.
    double pixelWidth() const { return 1.0 / appData.mapView().mainRenderer()->GetSize()[0]; }

    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // sendEvent delivers synchronously, so the event can live on the stack and has been
        // handled when this returns.
        QMouseEvent event(type, at, mapWidget()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(mapWidget(), &event);
    }

    // The whole gesture reaches the map before any other event is read: on a display that other
    // test programs share, the real pointer moves and windows come and go, and a pointer event
    // of the X server taken in between would move the frame elsewhere.
    void leftDrag(const QPoint& from, const QPoint& to)
    {
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Multiplying before dividing makes the fifth step land exactly on the end point, whatever
        // the distance.
        for (int i = 1; i <= 5; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / 5, Qt::NoButton, Qt::LeftButton);
        // Qt leaves the released button out of the held ones, so none are held here.
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
};

TEST_F(CaptionTest, NewCaptionsAreNumberedPastTakenNames)
{
    ASSERT_NE(captions(), nullptr);
    XCaptionItem* first = addCaption();
    XCaptionItem* second = addCaption();
    XCaptionItem* third = addCaption();
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->text(0), "Caption #1");
    EXPECT_EQ(second->text(0), "Caption #2");
    EXPECT_EQ(third->text(0), "Caption #3");
    EXPECT_TRUE(first->isOn());
    EXPECT_TRUE(captions()->isOn());
    // Deleting a tree item also takes it out of its parent, so #1 and #3 remain. The freed #2 is
    // not handed out again.
    delete second;
    XCaptionItem* fourth = addCaption();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->text(0), "Caption #4") << "two children count #3, which is taken";
    EXPECT_EQ(fourth->captionData()->m_qsDisplayName, "Caption #4");
    EXPECT_EQ(window->tocDock()->objectList()->currentItem(), fourth);

    // The default frame starts 0.02 from the left, ends 0.02 below the top and has a longer side
    // of 0.5. With a height of 0.1, p1.y would be 0.88.
    const ZCaptionData* c = first->captionData();
    EXPECT_TRUE(c->initialized);
    EXPECT_DOUBLE_EQ(c->p1.x, 0.02);
    EXPECT_NEAR(c->p1.y + c->p2.y, 0.98, 1e-12) << "the first frame hangs from the top";
    EXPECT_NEAR(std::max(c->p2.x, c->p2.y), 0.5, 1e-12);
    ASSERT_NE(first->textWidget(), nullptr);
    EXPECT_TRUE(first->textWidget()->GetEnabled());
}

TEST_F(CaptionTest, CaptionTextTakesTheDateAndRefusesBlankText)
{
    XCaptionItem* item = addCaption();
    ASSERT_NE(item, nullptr);
    XCaptionSettingTable* settings = table(item);
    ASSERT_NE(settings, nullptr);
    settings->item(XCaptionSettingTable::TextRow, 1)->setText("Head at {YYYY}-{M}-{D}");
    EXPECT_EQ(item->captionData()->m_qsDescription, "Head at {YYYY}-{M}-{D}");
    EXPECT_EQ(item->shownText(), "Head at {YYYY}-{M}-{D}") << "no date/time yet";
    const double height = item->captionData()->p2.y;

    // Single-letter month and day still come out with two digits: 3 and 7 become 03 and 07.
    captions()->SetDateTime(QDateTime(QDate(2021, 3, 7), QTime(4, 5, 6)));
    EXPECT_EQ(item->shownText(), "Head at 2021-03-07");
    EXPECT_EQ(QString::fromUtf8(item->representation()->GetText()), "Head at 2021-03-07");
    EXPECT_DOUBLE_EQ(item->captionData()->p2.y, height) << "the height stays, the width follows the text";

    // The watcher has to exist before the blank text is entered, or it could miss the message.
    testsupport::ModalWatcher watcher;
    settings->item(XCaptionSettingTable::TextRow, 1)->setText("   ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.texts().isEmpty(); }, 3000));
    EXPECT_EQ(watcher.texts().first(), "The caption text may not be blank.\n\n");
    // The cell returns to the last accepted text with its placeholders, not to the dated text on
    // the map.
    EXPECT_EQ(settings->item(XCaptionSettingTable::TextRow, 1)->text(), "Head at {YYYY}-{M}-{D}");
    EXPECT_EQ(item->captionData()->m_qsDescription, "Head at {YYYY}-{M}-{D}");
}

TEST_F(CaptionTest, CaptionsComeBackAfterSaveAndReopen)
{
    XCaptionItem* shown = addCaption();
    XCaptionItem* hidden = addCaption();
    ASSERT_TRUE(shown && hidden);
    table(shown)->item(XCaptionSettingTable::TextRow, 1)->setText("Year {yyyy}");
    table(shown)->comboAt(XCaptionSettingTable::FamilyRow)->setCurrentIndex(2);
    place(shown, 0.1, 0.2, 0.3, 0.05);
    hidden->setOn(false);
    EXPECT_FALSE(hidden->captionData()->m_bVisible);

    reopen();
    // The items are fetched afresh from the folder; the pointers taken before reopening are not
    // used again.
    QList<XCaptionItem*> items = captions()->captionItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(0), "Caption #1");
    EXPECT_EQ(items[1]->text(0), "Caption #2");
    const ZCaptionData* c = items[0]->captionData();
    EXPECT_EQ(c->m_qsDescription, "Year {yyyy}");
    EXPECT_EQ(c->FontFamily, 2);
    // The width is left out of the comparison because it follows the text, while position and
    // height must survive exactly.
    EXPECT_DOUBLE_EQ(c->p1.x, 0.1);
    EXPECT_DOUBLE_EQ(c->p1.y, 0.2);
    EXPECT_DOUBLE_EQ(c->p2.y, 0.05);
    EXPECT_TRUE(items[0]->isOn());
    ASSERT_NE(items[0]->textWidget(), nullptr);
    EXPECT_TRUE(items[0]->textWidget()->GetEnabled());
    EXPECT_FALSE(items[1]->isOn());
    EXPECT_FALSE(items[1]->captionData()->m_bVisible);
}

TEST_F(CaptionTest, MovedFrameSnapsToAShownCaptionsLeftEdge)
{
    XCaptionItem* anchor = addCaption();
    XCaptionItem* moved = addCaption();
    ASSERT_TRUE(anchor && moved);
    place(anchor, 0.10, 0.60, 0.30, 0.10);
    const double width = 0.30;
    const QPoint target = widgetPoint(0.10, 0.25) + QPoint(3, 0);  // 3 px right of the anchor's edge

    struct Case {
        const char* what;
        bool anchorShown;
    };
    for (const Case& c : {Case{"shown anchor", true}, Case{"unchecked anchor", false}}) {
        anchor->setOn(c.anchorShown);
        // The previous round left the frame near the anchor, so it goes back to 0.50 before each
        // drag.
        place(moved, 0.50, 0.20, width, 0.10);
        // The grip lies well inside the frame, which spans 0.50 to 0.80 and 0.20 to 0.30, so the
        // drag moves it instead of resizing it.
        const QPoint from = widgetPoint(0.60, 0.25);
        // The pointer must end as far right of the target as it gripped right of the frame's left
        // edge. In a view about 1000 pixels wide the grip is 100 pixels in and the target near
        // 103, so the release is near 203.
        leftDrag(from, QPoint(target.x() + (from.x() - widgetPoint(0.50, 0.25).x()), from.y()));
        const ZCaptionData* data = moved->captionData();
        if (c.anchorShown) {
            EXPECT_DOUBLE_EQ(data->p1.x, 0.10) << c.what;
        } else {
            // Without a snap the edge stays about 3 pixels off; the margin of 1.5 allows for
            // rounding to whole pixels, and the next check rules out a snap.
            EXPECT_NEAR(data->p1.x, 0.10 + 3 * pixelWidth(), 1.5 * pixelWidth()) << c.what;
            EXPECT_GT(data->p1.x, 0.10 + pixelWidth()) << c.what;
        }
        EXPECT_NEAR(data->p2.x, width, 1e-12) << c.what << ": a move keeps the width";
        EXPECT_NEAR(data->p2.y, 0.10, 1e-12) << c.what;
        const double* position = moved->representation()->GetPosition();
        EXPECT_DOUBLE_EQ(position[0], data->p1.x) << c.what << ": frame and data agree";
    }
}

TEST_F(CaptionTest, DragsWithoutExtentInOneDirectionStoreNoNonFiniteFrame)
{
    XCaptionItem* anchor = addCaption();
    XCaptionItem* dragged = addCaption();
    ASSERT_TRUE(anchor && dragged);
    place(anchor, 0.10, 0.60, 0.30, 0.10);
    // The press lies on a whole display pixel 2 px right of the anchor's left edge; the frame's
    // lower-left corner is exactly there, so a vertical drag has no horizontal extent at all.
    vtkRenderer* renderer = appData.mapView().mainRenderer();
    const double pressX = std::round(0.10 * renderer->GetSize()[0]) + 2;
    const double pressY = std::round(0.20 * renderer->GetSize()[1]);
    // The reverse of the chain in widgetPoint(), again converting in place, so that the frame's
    // corner and the press coincide without a rounding gap.
    double nearLeft = pressX;
    double bottom = pressY;
    renderer->DisplayToNormalizedDisplay(nearLeft, bottom);
    renderer->NormalizedDisplayToViewport(nearLeft, bottom);
    renderer->ViewportToNormalizedViewport(nearLeft, bottom);
    XvtkTextRepresentation* frame = dragged->representation();

    struct Case {
        const char* what;
        int state;
        bool proportional;
        double dxPixels;
        double dyPixels;
    };
    // No case moves the pointer sideways, yet the left edge must still shift 2 pixels to the
    // anchor. The proportional cases do not move it at all. Display y grows upwards, so -10 is
    // down.
    const Case cases[] = {
        {"lower-left corner dragged straight down", vtkBorderRepresentation::AdjustingP0, false, 0, -10},
        {"upper-left corner dragged straight up", vtkBorderRepresentation::AdjustingP3, false, 0, 10},
        {"left edge pressed and not moved", vtkBorderRepresentation::AdjustingE3, true, 0, 0},
        {"lower-left corner pressed and not moved", vtkBorderRepresentation::AdjustingP0, true, 0, 0},
    };
    for (const Case& c : cases) {
        place(dragged, nearLeft, bottom, 0.30, 0.10);
        frame->SetProportionalResize(c.proportional);
        frame->MovingOff();
        // The widget starts a drag in normalized viewport coordinates and moves it in pixels.
        double press[2] = {nearLeft, bottom};
        frame->StartWidgetInteraction(press);
        // Setting the state by hand picks the corner or edge under test without depending on where
        // a pointer hovers.
        frame->SetInteractionState(c.state);
        double to[2] = {pressX + c.dxPixels, pressY + c.dyPixels};
        frame->WidgetInteraction(to);
        const ZCaptionData* data = dragged->captionData();
        for (double v : {data->p1.x, data->p1.y, data->p2.x, data->p2.y})
            EXPECT_TRUE(std::isfinite(v)) << c.what;
        EXPECT_DOUBLE_EQ(data->p1.x, 0.10) << c.what << ": the left edge snaps";
        EXPECT_GT(data->p2.x, 0.0) << c.what;
        EXPECT_GT(data->p2.y, 0.0) << c.what;
        const double* position = frame->GetPosition();
        EXPECT_TRUE(std::isfinite(position[1])) << c.what;
    }
}

TEST_F(CaptionTest, SnapEdgeComparesEdgesOfOneKindWithinTheTolerance)
{
    XCaptionItem* a = addCaption();
    XCaptionItem* b = addCaption();
    ASSERT_TRUE(a && b);
    place(a, 0.10, 0.60, 0.30, 0.10);
    place(b, 0.50, 0.20, 0.20, 0.05);
    const double px = pixelWidth();
    const double py = 1.0 / appData.mapView().mainRenderer()->GetSize()[1];
    struct Case {
        int edge;
        double value;
        bool snaps;
        double result;
    };
    // With a tolerance of 4 pixels, 3.9 snaps and 4.1 does not. The first caption's right edge is
    // 0.10 + 0.30 = 0.40 and its top 0.60 + 0.10 = 0.70. A right edge at 0.10 coincides with that
    // caption's left edge and must still not snap.
    const Case cases[] = {
        {XCaptionFolder::LeftEdge, 0.10 + 3.9 * px, true, 0.10},
        {XCaptionFolder::LeftEdge, 0.10 + 4.1 * px, false, 0.10 + 4.1 * px},
        {XCaptionFolder::RightEdge, 0.40 - 2 * px, true, 0.40},
        {XCaptionFolder::RightEdge, 0.10, false, 0.10},
        {XCaptionFolder::TopEdge, 0.70 + 3 * py, true, 0.70},
        {XCaptionFolder::BottomEdge, 0.60 - 3 * py, true, 0.60},
    };
    for (const Case& c : cases) {
        // SnapEdge() writes the snapped position into its argument, so it gets a copy; without a
        // snap the value must come back unchanged.
        double value = c.value;
        EXPECT_EQ(captions()->SnapEdge(c.edge, b, value, 4.0), c.snaps) << c.edge << " " << c.value;
        EXPECT_DOUBLE_EQ(value, c.result) << c.edge << " " << c.value;
    }
    // One pixel from b's own left edge is well within the tolerance, and the other caption's left
    // edge at 0.10 is far away, so only b itself could cause a snap.
    double own = 0.50 + px;
    EXPECT_FALSE(captions()->SnapEdge(XCaptionFolder::LeftEdge, b, own, 4.0)) << "the moving caption is skipped";
}
