#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

// A read-only text field with a "..." button (for instance an object's notes in a setting table).
class XLabelPushButton : public QWidget
{
    Q_OBJECT
public:
    XLabelPushButton(QWidget* parent, QString text, QString hint, int id);

    void setText(QString text);
    void setBackgroundColor(QColor color);

    QHBoxLayout* m_pLayout;
    QLineEdit* m_pLineEdit;
    QPushButton* m_pButton;
    int m_nId;

signals:
    void buttonClicked();
    void buttonClicked2(int id);

public slots:
    void buttonClickedSlot();
};
