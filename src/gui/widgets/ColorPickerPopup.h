#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QMap>

class ColorPickerButton;
class ColorPickerItem;
class QGridLayout;

// The popup grid of the colour picker: swatches in insertion order, row by row, followed by the
// more button that opens the colour dialog. It can be driven entirely from the keyboard.
class ColorPickerPopup : public QFrame
{
    Q_OBJECT
public:
    ColorPickerPopup(int columns, bool withColorDialog, QWidget* parent = nullptr);
    ~ColorPickerPopup() override;

    void insertColor(const QColor& color, const QString& text, int index);
    ColorPickerItem* find(const QColor& color) const;
    QColor color(int index) const;
    QColor lastSelected() const { return m_LastSelected; }
    int itemCount() const { return m_Items.size(); }
    ColorPickerItem* item(int index) const { return m_Items.value(index); }
    // The widget in a grid cell, or null.
    QWidget* widgetAt(int row, int column) const;
    int columnCount() const;
    ColorPickerButton* moreButton() const { return m_pMoreButton; }

signals:
    void selected(const QColor& color);
    void hid();

public slots:
    void getColorFromDialog();

protected slots:
    void updateSelected();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void regenerateGrid();
    void selectItem(ColorPickerItem* chosen);

    QMap<int, QMap<int, QWidget*>> m_WidgetAt;
    QList<ColorPickerItem*> m_Items;
    QGridLayout* m_pGrid = nullptr;
    ColorPickerButton* m_pMoreButton = nullptr;
    int m_nColumns;
    QColor m_LastSelected;
};
