// The steps the table dialogs share: the rows to delete as the model numbers them, and the
// composed file written whole or reported as not.
#include "gui/widgets/TableDialogSteps.h"

#include "gui/widgets/XTableView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

// Five rows "0" to "4" shown in descending order, so that view rows and model rows differ.
struct DescendingTable {
    // Sorting in descending order turns shown row r into model row 4 - r, so a result left in view
    // numbering cannot pass for model numbering.
    DescendingTable()
    {
        for (int row = 0; row < 5; ++row)
            model.appendRow(new QStandardItem(QString::number(row)));
        proxy.setSourceModel(&model);
        proxy.sort(0, Qt::DescendingOrder);
        view.setModel(&proxy);
        TableDialogSteps::setUpRowEditing(&view);
    }
    // Adds to the selection without clearing it, so rows from earlier calls stay selected.
    void selectShownRows(const QList<int>& shown)
    {
        for (int row : shown)
            view.selectionModel()->select(proxy.index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The members are destroyed in reverse order: the view goes before the proxy it shows, and the
    // proxy before its model.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    XTableView view;
};

}  // namespace

TEST(TableDialogSteps, RowsToDeleteAreTheSelectedModelRowsAfterTheAnswerYes)
{
    DescendingTable table;
    QStringList asked;
    // Builds a callback that records each question in asked and gives a fixed answer, so the
    // wording and the number of questions can be checked afterwards.
    const auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString& question) {
            asked << question;
            return yes;
        };
    };
    EXPECT_TRUE(TableDialogSteps::rowsToDelete(&table.view, table.proxy, answer(true)).isEmpty());
    EXPECT_TRUE(asked.isEmpty()) << "nothing selected, nothing asked";

    table.selectShownRows({0});  // model row 4
    EXPECT_EQ(TableDialogSteps::rowsToDelete(&table.view, table.proxy, answer(true)), QList<int>{4});
    // Shown row 0 is still selected, so three rows count: 4 - 0, 4 - 3 and 4 - 1 give 4, 1 and 3,
    // expected in ascending order.
    table.selectShownRows({3, 1});  // model rows 1 and 3
    EXPECT_EQ(TableDialogSteps::rowsToDelete(&table.view, table.proxy, answer(true)), (QList<int>{1, 3, 4}));
    // A refusal gives the same empty list as an empty selection, although three rows are still
    // selected.
    EXPECT_TRUE(TableDialogSteps::rowsToDelete(&table.view, table.proxy, answer(false)).isEmpty());
    EXPECT_EQ(asked, (QStringList{"Delete the selected row?\n", "Delete the selected 3 rows?\n",
                                  "Delete the selected 3 rows?\n"}));
}

TEST(TableDialogSteps, FileWrittenWholeOrSaidNotTo)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("table.txt");
    {
        // The scope closes the file, so the old bytes are on disk before writeFile replaces them.
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and longer content\r\n");
    }
    EXPECT_EQ(TableDialogSteps::writeFile(name, "1,2\r\n"), TableDialogSteps::FileWrite::Written);
    QFile written(name);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("1,2\r\n")) << "the older content is truncated";

    // A folder cannot be opened for writing as a file.
    EXPECT_EQ(TableDialogSteps::writeFile(folder.path(), "1,2\r\n"), TableDialogSteps::FileWrite::NotOpened);
    // This device opens normally, and because QFile buffers small writes the failure may only show
    // when the data is flushed.
    if (QFile::exists(QStringLiteral("/dev/full"))) {  // every write fails for want of room
        EXPECT_EQ(TableDialogSteps::writeFile(QStringLiteral("/dev/full"), "1,2\r\n"),
                  TableDialogSteps::FileWrite::Incomplete);
    }
}
