#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVariant>

class QComboBox;

// Choice-list delegate: the model stores a choice's value, the view shows its text, and picking
// an item in the editor stores it at once.
class ComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ComboBoxDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

    virtual void UpdateDataList();

    // One pair per choice: the text shown, then the value stored.
    QList<QPair<QVariant, QVariant>> m_Items;
    QList<QVariant> m_Data;
    QStringList m_ToolTips;

public slots:
    void itemSelected();

private:
    // The editor made last; the view owns and deletes it.
    mutable QPointer<QComboBox> m_pEditor;
};
