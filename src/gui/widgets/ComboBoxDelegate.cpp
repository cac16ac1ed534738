/*
 * Offers the pairs of m_Items in a combo box and translates between stored value and shown text.
 * m_Data repeats the values in the same order, so a position in it is also a combo box index;
 * UpdateDataList() must therefore run after m_Items changes and before an editor is filled. A pick
 * in the editor commits and closes it through itemSelected().
 */
#include "gui/widgets/ComboBoxDelegate.h"

#include <QComboBox>

ComboBoxDelegate::ComboBoxDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ComboBoxDelegate::UpdateDataList()
{
    m_Data.clear();
    for (const auto& item : qAsConst(m_Items))
        m_Data.append(item.second);
}

QWidget* ComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const
{
    auto* editor = new QComboBox(parent);
    for (int i = 0; i < m_Items.size(); ++i) {
        editor->insertItem(i, m_Items[i].first.toString(), m_Items[i].second);
        editor->setItemData(i, QSize(100, 20), Qt::SizeHintRole);
        if (i < m_ToolTips.size())
            editor->setItemData(i, m_ToolTips[i], Qt::ToolTipRole);
    }
    editor->setFixedHeight(26);
    // Connected after the filling, since the first item inserted changes the current index and
    // would count as a pick.
    connect(editor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ComboBoxDelegate::itemSelected);
    m_pEditor = editor;
    return editor;
}

void ComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    const QVariant stored = index.model()->data(index, Qt::EditRole);
    // Without the blocker, showing the stored value would fire itemSelected() and close the editor
    // as soon as it opened.
    const QSignalBlocker blocker(combo);
    // A value not in m_Data gives -1, so nothing is selected, and setModelData() then leaves the
    // model untouched.
    combo->setCurrentIndex(m_Data.indexOf(stored));
}

void ComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo && combo->currentIndex() >= 0)
        model->setData(index, combo->currentData(), Qt::EditRole);
}

void ComboBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

// A value that matches no choice is shown with the first choice's text; the model keeps its own
// value.
QString ComboBoxDelegate::displayText(const QVariant& value, const QLocale&) const
{
    for (const auto& item : m_Items)
        if (item.second == value)
            return item.first.toString();
    return m_Items.isEmpty() ? QString() : m_Items.first().first.toString();
}

void ComboBoxDelegate::itemSelected()
{
    auto* editor = qobject_cast<QComboBox*>(sender());
    // A direct call has no sender, so the editor made last is used; the QPointer is null once that
    // editor is deleted.
    if (!editor)
        editor = m_pEditor;
    if (!editor)
        return;
    // Commit before closing: the view reads the editor's value in response, and closing gives the
    // editor up.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
