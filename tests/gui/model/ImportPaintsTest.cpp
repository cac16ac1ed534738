// The main window during an import: it paints during the import's reading of the files (events
// are processed between the package files), but the model's items and tables are built unseen:
// the tree is not painted for each new item, and the window is painted once the model is in it.
#include "ImportedModelProject.h"

#include "gui/tree/WindowUpdateHold.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override { m_widget->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget* m_widget;
};

class ImportPaintsTest : public ImportedModelProject
{
};

TEST_F(ImportPaintsTest, TheTreeIsNotPaintedForEachNewItemAndShowsTheModelAfterTheImport)
{
    QCoreApplication::processEvents();
    PaintCounter tree(window->tocDock()->objectList()->viewport());
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr);
    // The model's entry and then its fixed folders appear while the files are read; its package,
    // grid and observation items and the model's activation are not painted one by one.
    EXPECT_LE(tree.paints, 2);
    ASSERT_TRUE(window->updatesEnabled());
    const int beforeShown = tree.paints;
    QCoreApplication::processEvents();
    EXPECT_GT(tree.paints, beforeShown) << "the tree shows the imported model";
}

TEST_F(ImportPaintsTest, HoldsNestAndLeaveAWindowHeldElsewhereHeld)
{
    {
        const WindowUpdateHold outer(window.get());
        {
            const WindowUpdateHold inner(window.get());
            EXPECT_FALSE(window->updatesEnabled());
        }
        EXPECT_FALSE(window->updatesEnabled()) << "an inner hold ends inside the outer one";
    }
    EXPECT_TRUE(window->updatesEnabled());
    window->setUpdatesEnabled(false);
    { const WindowUpdateHold hold(window.get()); }
    EXPECT_FALSE(window->updatesEnabled()) << "a window held by someone else stays held";
    window->setUpdatesEnabled(true);
    { const WindowUpdateHold none(nullptr); }
    EXPECT_TRUE(window->updatesEnabled()) << "a hold of no window holds nothing";
}

}  // namespace
