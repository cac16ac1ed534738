#include "MainWindowProject.h"
#include "ModalAnswers.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZDatabaseHost.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/model/XModflowItem.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The project database's host that shows no cursor of its own and notes, at every read or
// write of model arrays, whether the step running it shows the wait cursor.
class CursorRecordingHost : public ZDatabaseHost
{
public:
    void beginWait() override
    {
        ++accesses;
        if (!isWaitCursor())
            ++withoutWaitCursor;
    }
    void endWait() override {}

    int accesses = 0;
    int withoutWaitCursor = 0;
};

class LongStepCursorTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        ZDatabase::setHost(&host);
    }
    void TearDown() override
    {
        ZDatabase::setHost(nullptr);
        MainWindowProject::TearDown();
    }

    CursorRecordingHost host;
};

// Making a model and opening a project read and write their arrays under the wait cursor from
// the moment the dialog closes to the end of the step, and leave no cursor behind.
TEST_F(LongStepCursorTest, CreatingAModelAndOpeningAProjectShowTheWaitCursorThroughout)
{
    {
        ModalAnswers answers("200", "150", "");
        window->fileMenu()->createModelAction()->trigger();
        ASSERT_EQ(models()->GetModelItems().size(), 1) << answers.texts().join("|").toStdString();
    }
    EXPECT_GT(host.accesses, 10);
    EXPECT_EQ(host.withoutWaitCursor, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    host.accesses = host.withoutWaitCursor = 0;
    reopen();
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    EXPECT_GT(host.accesses, 0);
    EXPECT_EQ(host.withoutWaitCursor, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A question asked in the middle of a long step shows the ordinary pointer; the wait cursor
// comes back once it is answered.
TEST_F(LongStepCursorTest, MessagesDuringALongStepShowTheOrdinaryPointer)
{
    bool waitSet = setWaitCursor();
    ASSERT_TRUE(waitSet);
    Qt::CursorShape shown = Qt::BlankCursor;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shown = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::BlankCursor;
            box->close();
        }
    });
    answer.start(10);
    showMessageBox("A question in the middle");
    EXPECT_EQ(shown, Qt::ArrowCursor);
    EXPECT_TRUE(isWaitCursor());
    restoreWaitCursor(waitSet);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
