#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QVariant>

// Base of the editable and read-only tables of the dialogs. All cells live in one flat list,
// row after row, each row led by its status word; columns are rendered and edited by a small
// column type, and rows show new, modified, deleted or warning icons in the row header.
class XBaseTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Bits of a row's status word.
    enum RowStatus { RowDeleted = 1, RowModified = 2, RowNew = 4 };

    explicit XBaseTableModel(QObject* parent);
    ~XBaseTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    virtual void InitColumnTypes();
    virtual void SetColumnTypes() {}
    virtual void AppendBlankRow() {}
    virtual bool isModified() const { return m_bModified; }
    // Removes the row and says so; a table whose rows cannot be removed keeps them and says false.
    virtual bool RemoveRow(int row, const QModelIndex& parent = QModelIndex());
    virtual bool IsRowValid(int row) const;
    virtual void setModified(bool modified) { m_bModified = modified; }
    virtual void ClearData();
    virtual bool SetupModelData() = 0;
    virtual bool IsValidValue(const QModelIndex& index, const QVariant& value) = 0;

    // The stored value of the index's cell, or an invalid value beyond the cells.
    QVariant getValue(const QModelIndex& index) const;
    int rowStatus(int row) const;

    bool m_bReady = false;
    QList<int> m_ColumnTypes;
    QList<int> m_ColumnWidths;
    QList<int> m_SortTypes;
    QStringList m_HeaderLabels;
    QList<QVariant> m_Cells;

public slots:
    void dataChangedSlot();

protected:
    int cellPosition(int row, int column) const;
    int statusPosition(int row) const;
    int columnType(int column) const;
    void markRowModified(int row);

    QIcon m_NewIcon;
    QIcon m_ModifiedIcon;
    QIcon m_DeletedIcon;
    QIcon m_WarningIcon;
    QObject* m_pOwner;
    bool m_bModified = false;
};
