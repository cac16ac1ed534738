#pragma once

#include <QTableWidget>

// Table widget that reports key presses after pending events have run and draws cell icons
// centred above their text.
class XTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit XTableWidget(QWidget* parent = nullptr);

signals:
    void keyPressedSignal(QKeyEvent* event);
    void buttonClicked(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QStyleOptionViewItem viewOptions() const override;
};
