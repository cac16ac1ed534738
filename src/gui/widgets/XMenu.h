#pragma once

#include <QMenu>

// Base of the menu bar's menus: shows the tool tip of the action under the pointer (a disabled
// one's too), else of the highlighted one.
class XMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    bool event(QEvent* event) override;
};
