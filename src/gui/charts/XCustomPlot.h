#pragma once

#include <qcustomplot.h>

// The chart widget of the observation charts: a QCustomPlot that announces its new size after
// its own resize handling.
class XCustomPlot : public QCustomPlot
{
    Q_OBJECT

public:
    explicit XCustomPlot(QWidget* parent = nullptr);

signals:
    void Resized(QSize size);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
