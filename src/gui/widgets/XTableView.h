#pragma once

#include <QTableView>

// Table view of the table dialogs: 20-pixel rows, sorting by a click on a column header, and
// signals for the current cell and key presses after pending events have run.
class XTableView : public QTableView
{
    Q_OBJECT
public:
    explicit XTableView(QWidget* parent = nullptr);

signals:
    void currentChangedSignal(const QModelIndex& current, const QModelIndex& previous);
    void keyPressedSignal(QKeyEvent* event);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
};
