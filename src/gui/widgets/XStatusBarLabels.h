#pragma once

#include <QLabel>
#include <QWidget>

// The status bar's labels: what is being edited (name and kind), the last ground elevation, and
// the coordinates and model cell under the mouse. Each setter takes the simplified text.
class XStatusBarLabels : public QWidget
{
    Q_OBJECT

public:
    explicit XStatusBarLabels(QWidget* parent = nullptr);

    void SetDataName(QString text);
    void SetDataType(QString text);
    void SetElevation(QString text);
    void SetCoordinates(QString text);
    void SetCellPosition(QString text);

    QLabel* m_pDataNameLabel;
    QLabel* m_pDataTypeLabel;
    QLabel* m_pCellLabel;
    QLabel* m_pCoordinateLabel;
    QLabel m_ElevationLabel;

private:
    static void setHidingWhenEmpty(QLabel* label, const QString& text);
    static void setShowing(QLabel* label, const QString& text, bool flush);
};
