#pragma once

#include <QColor>
#include <QPushButton>

class ColorPickerPopup;

// A push button showing a swatch of the current colour; pressing it opens a popup grid of the
// standard colours, every custom colour chosen so far and, optionally, a button for the colour
// dialog.
class QtColorPicker : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool colorDialog READ colorDialogEnabled WRITE setColorDialogEnabled)
public:
    explicit QtColorPicker(QWidget* parent = nullptr, int columns = -1, bool withColorDialog = true);
    ~QtColorPicker() override;

    void insertStandardColors();
    void insertColor(const QColor& color, const QString& text = QString(), int index = -1);
    QColor currentColor() const { return m_CurrentColor; }
    QColor color(int index) const;
    void setColorDialogEnabled(bool enabled) { m_bWithColorDialog = enabled; }
    bool colorDialogEnabled() const { return m_bWithColorDialog; }
    ColorPickerPopup* popup() const { return m_pPopup; }

signals:
    void colorChanged(const QColor& color);

public slots:
    void setCurrentColor(const QColor& color);

protected slots:
    void buttonPressed(bool toggled);
    void popupClosed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorPickerPopup* m_pPopup;
    QColor m_CurrentColor = Qt::black;
    bool m_bWithColorDialog;
    bool m_bDirty = true;
    bool m_bFirstInserted = false;
};
