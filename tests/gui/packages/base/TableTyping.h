#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

// Types into a table cell as a person does: makes the cell current, opens its editor, replaces
// its text and leaves it with the key (Tab moves on to the next cell, Return stays).
inline void typeIntoTableCell(QTableWidget* table, int row, int column, const QString& text,
                              Qt::Key leaveKey = Qt::Key_Return)
{
    QTableWidgetItem* item = table->item(row, column);
    ASSERT_NE(item, nullptr);
    table->setCurrentCell(row, column);
    table->editItem(item);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, leaveKey);
    QApplication::processEvents();
}
