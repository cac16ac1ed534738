/*
 * Drives question() with no person present. The call does not return until its modal box is
 * answered, so each test that asks first arms a single-shot timer. The timer fires inside the
 * box's own event loop, finds the active modal widget, reads it and clicks a button, and that
 * click lets question() return an answer. The wait test opens no box and watches the cursor
 * through isWaitCursor().
 */
#include "gui/widgets/MessageBoxInteraction.h"

#include "gui/widgets/MessageFunctions.h"
#include "support/ModalWatcher.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

// A wait shown by an outer step stays up through an inner one; the last end takes it away.
TEST(MessageBoxInteraction, NestedWaitsKeepTheOuterCursor)
{
    MessageBoxInteraction interaction;
    // isWaitCursor() takes no object, so a wait left on by earlier code would show here and spoil
    // the checks below.
    ASSERT_FALSE(isWaitCursor());
    interaction.beginWait();
    interaction.beginWait();
    // Two begins less one end leave one wait open, so the cursor stays; the second end brings the
    // count to zero.
    interaction.endWait();
    EXPECT_TRUE(isWaitCursor());
    interaction.endWait();
    EXPECT_FALSE(isWaitCursor());
    interaction.endWait();  // one end too many changes nothing
    EXPECT_FALSE(isWaitCursor());
}

TEST(MessageBoxInteraction, QuestionReturnsTheClickedButton)
{
    MessageBoxInteraction interaction;
    struct Case { QMessageBox::StandardButton click; UserInteraction::Answer expected; };
    const Case cases[] = {
        {QMessageBox::Yes, UserInteraction::Yes},
        {QMessageBox::No, UserInteraction::No},
        {QMessageBox::Cancel, UserInteraction::Cancel},
    };
    for (const Case& c : cases) {
        QString text;
        // Armed before question(), which blocks. The captured locals outlive the callback because
        // the call returns only after the click.
        QTimer::singleShot(20, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->button(c.click)->click();
        });
        // The last argument is Yes in each case, so the No and Cancel rows cannot pass by handing
        // it back.
        const UserInteraction::Answer answer = interaction.question(
            "Keep it?", UserInteraction::Yes | UserInteraction::No | UserInteraction::Cancel, UserInteraction::Yes);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(text, "Keep it?");
    }
}

// The boxes stand over the window the interaction was handed, and on their own without one (or
// once that window is gone).
TEST(MessageBoxInteraction, BoxesStandOverTheHandedWindow)
{
    MessageBoxInteraction interaction;
    auto window = std::make_unique<QWidget>();
    struct Case {
        const char* what;
        bool handed;
        bool windowGone;
    };
    const Case cases[] = {
        {"no window handed", false, false},
        {"the handed window", true, false},
        {"the handed window was deleted", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* expected = nullptr;
        if (c.handed) {
            // Matters only for a row placed after one that deleted the window; in the present
            // order the window is still alive here.
            if (!window)
                window = std::make_unique<QWidget>();
            interaction.setWindow(window.get());
            expected = window.get();
        }
        if (c.windowGone) {
            // Deleted after setWindow(), so the interaction has been handed a pointer whose widget
            // no longer exists when the question is asked.
            window.reset();
            expected = nullptr;
        }
        bool seen = false;
        // A marker that is never dereferenced. Starting from nullptr would let the rows that
        // expect no parent match without the callback having run.
        QWidget* parent = reinterpret_cast<QWidget*>(1);
        QTimer::singleShot(20, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            parent = box->parentWidget();
            box->button(QMessageBox::No)->click();
        });
        interaction.question("Keep it?", UserInteraction::Yes | UserInteraction::No, UserInteraction::Yes);
        EXPECT_TRUE(seen);
        EXPECT_EQ(parent, expected);
    }
}
