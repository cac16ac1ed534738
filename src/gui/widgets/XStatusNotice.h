#pragma once

#include <QMap>
#include <QWidget>

class QLabel;
class QToolButton;

// A notice in the status bar that stays until what it tells of is over or the person dismisses
// it, unlike the status bar's own messages, which the next message or a status tip replaces.
// Each notice has a key (the thing it is about); the first one noted is shown.
class XStatusNotice : public QWidget
{
    Q_OBJECT

public:
    explicit XStatusNotice(QWidget* parent = nullptr);

    // The main window's notice, or null without one.
    static XStatusNotice* of(QWidget* window);

    void note(const QString& key, const QString& text);
    void clear(const QString& key);
    // Every notice: what they told of went with the project that closed.
    void clearAll();
    QString shownText() const;

private:
    void dismiss();
    void showFirst();

    QMap<QString, QString> m_texts;
    QStringList m_order;
    QLabel* m_label;
    QToolButton* m_dismiss;
};
