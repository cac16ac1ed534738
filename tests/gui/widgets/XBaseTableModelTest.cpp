/*
 * Checks the table model and its sorting proxy on cells handed in as one flat list. A row takes
 * one status word and then one cell per header, so the cell at (row, column) sits at row *
 * (columns + 1) + column + 1. Column types decide roles and flags, while the status word decides
 * the icon in the row header and changes with edits. The proxy tests read the same cells through
 * sortedColumn after each sort.
 */
#include "gui/widgets/XBaseTableModel.h"
#include "gui/widgets/XBaseTableProxyModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// A small table: rows are given as lists of cells, each row led by its status word.
class FixtureModel : public XBaseTableModel
{
public:
    FixtureModel(QStringList headers, QList<int> columnTypes, QList<QVariant> cells)
        : XBaseTableModel(nullptr), m_Headers(headers), m_Types(columnTypes), m_Source(cells)
    {
        // The virtual call reaches the override below because this class's own constructor is
        // running and its members are already set. From the base constructor it would not get
        // here.
        SetupModelData();
    }

    // The labels are set before InitColumnTypes, which leaves one type per header, and the reset
    // calls enclose the whole change so that views and proxies drop their old indexes.
    bool SetupModelData() override
    {
        beginResetModel();
        m_HeaderLabels = m_Headers;
        InitColumnTypes();
        // Given types replace the defaults only as far as both lists reach. With an empty list
        // each column keeps type 5.
        for (int i = 0; i < m_Types.size() && i < m_ColumnTypes.size(); ++i)
            m_ColumnTypes[i] = m_Types[i];
        m_Cells = m_Source;
        endResetModel();
        m_bReady = true;
        return true;
    }

    // Refuses only negative numbers held as double. A negative int or a text passes.
    bool IsValidValue(const QModelIndex&, const QVariant& value) override
    {
        return !(value.type() == QVariant::Double && value.toDouble() < 0.0);
    }

    bool IsRowValid(int row) const override { return row != m_InvalidRow; }

    // -1 matches no row, so all rows are valid until a test names one.
    int m_InvalidRow = -1;

private:
    QStringList m_Headers;
    QList<int> m_Types;
    QList<QVariant> m_Source;
};

// Collects the texts in the proxy's order. An empty cell comes out as an empty string.
QStringList sortedColumn(const XBaseTableProxyModel& proxy, int column)
{
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row)
        texts << proxy.data(proxy.index(row, column), Qt::DisplayRole).toString();
    return texts;
}

}  // namespace

TEST(XBaseTableModel, RowCountTruncatesIncompleteRows)
{
    // Two headers make three cells per row, so seven cells hold two whole rows and the lone last 0
    // is not counted. Cell (1, 1) is at 1 * 3 + 1 + 1 = 5, which holds 4.
    FixtureModel model({"A", "B"}, {}, {0, 1, 2, 0, 3, 4, 0});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.m_ColumnTypes, (QList<int>{5, 5}));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toInt(), 4);
    EXPECT_EQ(model.getValue(model.index(1, 0)).toInt(), 3);
    EXPECT_FALSE(model.getValue(QModelIndex()).isValid());
}

TEST(XBaseTableModel, ColumnTypesDecideRolesAndFlags)
{
    // Type 6 is left out, so from column 6 on the column number is one less than its type: columns
    // 6, 7 and 8 have types 7, 8 and 9.
    FixtureModel model({"c0", "c1", "c2", "c3", "c4", "c5", "c7", "c8", "c9"},
                       {0, 1, 2, 3, 4, 5, 7, 8, 9}, {0, 1, "x", 12, "2.5", "7", "ro", "hidden", "True", "nine"});
    auto at = [&](int column) { return model.index(0, column); };
    EXPECT_EQ(model.data(at(0), Qt::DisplayRole).toString(), QString(QChar(13)));
    EXPECT_EQ(model.data(at(0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(model.flags(at(0)) & Qt::ItemIsUserCheckable);
    // The column type, not the stored value, decides what an editor receives: the int 12 arrives
    // as text, the text "2.5" as a double and the text "7" as the number 7.
    EXPECT_EQ(model.data(at(2), Qt::EditRole).type(), QVariant::String);
    EXPECT_EQ(model.data(at(3), Qt::EditRole).type(), QVariant::Double);
    EXPECT_EQ(model.data(at(4), Qt::EditRole).toInt(), 7);
    EXPECT_FALSE(model.flags(at(5)) & Qt::ItemIsEditable);
    EXPECT_EQ(model.data(at(5), Qt::BackgroundRole).value<QBrush>().color(), QColor(200, 200, 200));
    // A type 7 cell displays nothing but can still be edited, whereas type 5 above displays its
    // text and cannot.
    EXPECT_FALSE(model.data(at(6), Qt::DisplayRole).isValid());
    EXPECT_TRUE(model.flags(at(6)) & Qt::ItemIsEditable);
    EXPECT_EQ(model.data(at(7), Qt::CheckStateRole).toInt(), Qt::Checked) << "text True counts as checked";
    EXPECT_FALSE(model.flags(at(7)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.data(at(8), Qt::DisplayRole).isValid());
    // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(model.data(at(column), Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "c2");
}

TEST(XBaseTableModel, EditsMarkRowsAndTheModel)
{
    // QSignalSpy can record the signal's orientation argument only if its type is registered.
    qRegisterMetaType<Qt::Orientation>();
    FixtureModel model({"Value"}, {3}, {0, 1.5, 0, 2.5});
    QSignalSpy headerChanges(&model, &QAbstractItemModel::headerDataChanged);

    EXPECT_TRUE(model.setData(model.index(0, 0), 1.5));
    EXPECT_TRUE(model.isModified()) << "an equal value still marks the model";
    EXPECT_EQ(model.rowStatus(0), 0) << "but not the row";
    EXPECT_EQ(headerChanges.count(), 1);

    EXPECT_TRUE(model.setData(model.index(1, 0), 4.0));
    EXPECT_EQ(model.rowStatus(1), XBaseTableModel::RowModified);
    EXPECT_FALSE(model.headerData(1, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());

    // Clears the flag left by the accepted edits, so that the refused one can be seen not to set
    // it again.
    model.setModified(false);
    EXPECT_FALSE(model.setData(model.index(1, 0), -1.0)) << "refused by IsValidValue";
    EXPECT_FALSE(model.isModified());
    EXPECT_DOUBLE_EQ(model.getValue(model.index(1, 0)).toDouble(), 4.0);
    EXPECT_FALSE(model.setData(QModelIndex(), 1.0));
    EXPECT_FALSE(model.setData(model.index(0, 0), 1.0, Qt::ToolTipRole));
}

TEST(XBaseTableModel, CheckStateStoresTextAndAlwaysMarksTheRow)
{
    FixtureModel model({"On"}, {0}, {0, "0"});
    // The cell already holds "0", and still the row is marked, unlike an equal value set through
    // the edit role above.
    EXPECT_TRUE(model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(model.getValue(model.index(0, 0)), QVariant("0"));
    EXPECT_EQ(model.rowStatus(0), XBaseTableModel::RowModified);
    EXPECT_TRUE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.getValue(model.index(0, 0)), QVariant("1"));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST(XBaseTableModel, RowHeaderIconsFollowStatusBits)
{
    // Statuses 6, 3, 2, 0 and 4 show the precedence: bits 4 and 1 each win over the modified bit
    // 2, and 0 gives no icon. The last row carries bit 4 as well, but being invalid it shows the
    // warning instead.
    FixtureModel model({"A"}, {1}, {4 | 2, "n", 1 | 2, "d", 2, "m", 0, "plain", 4, "bad"});
    model.m_InvalidRow = 4;
    // QIcon has no equality operator, so the icons are compared as rendered images.
    auto icon = [&](int row) {
        return model.headerData(row, Qt::Vertical, Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    const QImage newIcon = QIcon(":/images/new1.png").pixmap(16).toImage();
    const QImage deletedIcon = QIcon(":/images/delete.png").pixmap(16).toImage();
    const QImage modifiedIcon = QIcon(":/images/pen.png").pixmap(16).toImage();
    const QImage warningIcon = QIcon(":/images/warning.png").pixmap(16).toImage();
    // Two null images compare equal, so without this check missing resources would let the
    // comparisons below pass.
    ASSERT_FALSE(newIcon.isNull());
    EXPECT_EQ(icon(0), newIcon);
    EXPECT_EQ(icon(1), deletedIcon);
    EXPECT_EQ(icon(2), modifiedIcon);
    EXPECT_FALSE(model.headerData(3, Qt::Vertical, Qt::DecorationRole).isValid());
    EXPECT_EQ(icon(4), warningIcon);
}

TEST(XBaseTableModel, ClearDataKeepsHeaders)
{
    FixtureModel model({"A", "B"}, {1, 1}, {0, 1, 2});
    model.ClearData();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2);
}

TEST(XBaseTableProxyModel, SortsNumericallyWithEmptyCellsLast)
{
    FixtureModel model({"Value", "Text"}, {1, 2},
                       {0, 10, "10", 0, 9, "9", 0, QString(), QString(), 0, 100, "100"});
    XBaseTableProxyModel proxy;
    proxy.setDynamicSortFilter(true);
    proxy.setSourceModel(&model);
    // One entry per column, set before sorting.
    proxy.m_SortTypes = {1, 2};

    proxy.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(sortedColumn(proxy, 0), (QStringList{"9", "10", "100", ""}));
    proxy.sort(0, Qt::DescendingOrder);
    // Descending order is the exact reverse, with the empty cell first: it ranks above every
    // number and is not pinned to the end.
    EXPECT_EQ(sortedColumn(proxy, 0), (QStringList{"", "100", "10", "9"}));
    // Sort type 2 reads the edit values (texts) as numbers.
    proxy.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(sortedColumn(proxy, 1), (QStringList{"9", "10", "100", ""}));
    // Without a sort type the proxy's own comparison orders texts as texts.
    proxy.m_SortTypes.clear();
    // Changing m_SortTypes directly tells the proxy nothing, so it has to be made to sort again.
    // As texts, "10" and "100" come before "9".
    proxy.invalidate();
    EXPECT_EQ(sortedColumn(proxy, 1), (QStringList{"10", "100", "9", ""}));
}

// A table that cannot add or remove rows says so, and keeps its rows.
TEST(XBaseTableModel, RowsItCannotAddOrRemoveAreRefused)
{
    FixtureModel model({"A"}, {}, {0, 1, 0, 2});
    EXPECT_FALSE(model.insertRows(0, 1));
    EXPECT_FALSE(model.RemoveRow(0));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.getValue(model.index(0, 0)).toInt(), 1);
}
