#pragma once

#include <QMenu>

// Base of the menu bar's menus: shows the tool tip of the highlighted action.
class XMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    bool event(QEvent* event) override;
};
