#pragma once

#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class XMenu;

// The widgets of the navigation, which a dialog on the navigator takes as its own
// (`RecordInstanceWidgets::operator=` from its navigator).
struct RecordInstanceWidgets
{
    QLabel* label = nullptr;
    QComboBox* comboBox = nullptr;  // the Reset's scope: "Apply to Current Layer" (0), "Apply to Entire Model" (1)
    QPushButton* pbPrevious = nullptr;
    QPushButton* pbNext = nullptr;
    QPushButton* pbActions = nullptr;  // null without actions
    XMenu* actionsMenu = nullptr;
    QAction* actionAdd = nullptr;
    QAction* actionDelete = nullptr;
    QAction* actionClear = nullptr;
};

// The navigation of a record dialog through the instances at one cell: the label
// "Instance i of n at [layer, row, column]", Previous and Next, "More &Actions" (Add, Delete,
// Delete All) and, for a Reset, the scope list in their place. The dialog keeps the instances
// and its fields; the navigator asks it, through Instances, to show and save them. Moving saves
// the shown fields first, so edits are kept; a dialog that checks its fields refuses the move
// while they are not acceptable.
class RecordInstanceNavigator : public QObject, public RecordInstanceWidgets
{
    Q_OBJECT

public:
    struct Instances
    {
        std::function<int()> count;
        std::function<void(int index)> show;    // the instance into the fields
        std::function<void(int index)> save;    // the fields into the instance
        std::function<void()> append;           // a new instance at the cell
        std::function<void(int index)> remove;
        std::function<void()> clear;
        // Whether the fields may be left (empty: always); a refused field has shown its message.
        std::function<bool()> acceptable;
        // The cell the label names (0-based); empty: the cell given to the navigator.
        std::function<void(int& layer, int& row, int& column)> cell;
    };

    // withActions: the "More &Actions" button (a dialog whose instances are not added or deleted
    // at the cell has none).
    RecordInstanceNavigator(QWidget* dialog, Instances instances, bool withActions = true);

    // The cell the label names while Instances has no cell of its own.
    void setCell(int layer, int row, int column);
    // Shows the instance at index: the label, the fields and the buttons; false (nothing
    // changed) beyond the last one.
    bool show(int index);
    int index() const { return m_index; }
    bool hasCurrent() const { return m_index >= 0 && m_index < m_instances.count(); }
    // The shown fields into the current instance.
    void saveCurrent();
    void updateButtons();
    // Reset: the scope list shown, the navigation hidden (or the reverse).
    void setScopeVisible(bool visible);
    // 0 the current layer, 1 the entire model.
    int scope() const;
    // The scope list, a stretch, the navigation buttons, then `buttons` (OK, Cancel, ...).
    QHBoxLayout* buttonRow(const QList<QPushButton*>& buttons) const;

public slots:
    void next();
    void previous();
    void add();
    void deleteCurrent();
    void clear();

private:
    bool leaveCurrent();

    Instances m_instances;
    int m_index = 0;
    int m_layer = 0;
    int m_row = 0;
    int m_column = 0;
};
