#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTimer>

namespace testsupport {

// The texts of a menu's entries, separators left out.
inline QStringList entryTexts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

// The menu's entry with that text; null when it has none.
inline QAction* entry(const QMenu& menu, const QString& text)
{
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// While it lives, chooses the entry with the given text of the next popup menu that opens (the
// map's menus run modally) and remembers what the menu offered. "Entry/Sub-entry" chooses in
// the entry's submenu.
class PopupChooser
{
public:
    explicit PopupChooser(const QString& text)
    {
        const QStringList path = text.split('/');
        QObject::connect(&m_timer, &QTimer::timeout, [this, path] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            m_offered = entryTexts(*menu);
            QAction* action = entry(*menu, path.first());
            if (action && path.size() > 1)
                action = action->menu() ? entry(*action->menu(), path.at(1)) : nullptr;
            m_chosen = action != nullptr;
            menu->close();
            if (action)
                action->trigger();
        });
        m_timer.start(20);
    }
    QStringList offered() const { return m_offered; }
    bool chosen() const { return m_chosen; }

private:
    QTimer m_timer;
    QStringList m_offered;
    bool m_chosen = false;
};

}  // namespace testsupport
