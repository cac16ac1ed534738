#pragma once

#include "core/transport/TransportTestProject.h"
#include "core/model/ZMt3dData.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A model of a small grid and its transport model in a project file, for the transport
// dialogs; the messages of the model layer and the file choices go through `recorder`.
class TransportDialogProject : public ::testing::Test, public TransportTestProject
{
protected:
    void SetUp() override
    {
        model = makeModel("m1", 3, 2, 1, 1);
        transport = model->GetMt3dData();
        ASSERT_NE(transport, nullptr);
    }

    // Types into a text cell as a person does: opens its editor, types, leaves with Tab.
    static void typeInCell(QTableWidget* table, int row, int column, const QString& text)
    {
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr) << "no editor in row " << row << ", column " << column;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
    }

    static void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<ZModflowData> model;
    ZMt3dData* transport = nullptr;
};
