/*
 * Holds the colour, text and selected flag of a single grid cell. A swatch knows nothing of its
 * neighbours: ColorPickerPopup listens to selected(), finds the sender, and clears the flag on the
 * other swatches itself.
 */
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// One colour swatch of the colour picker's popup grid.
class ColorPickerItem : public QFrame
{
    Q_OBJECT
public:
    ColorPickerItem(const QColor& color = Qt::white, const QString& text = QString(),
                    QWidget* parent = nullptr);

    QColor color() const { return m_Color; }
    QString text() const { return m_Text; }
    bool isSelected() const { return m_bSelected; }
    // The popup follows each call with update() so that the new state gets painted.
    void setSelected(bool selected);

signals:
    void clicked();
    void selected();

public slots:
    void setColor(const QColor& color, const QString& text);
    void setColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_Color;
    QString m_Text;
    bool m_bSelected = false;
};
