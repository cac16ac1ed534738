#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QFrame;

// What a shapefile layer's symbology swatch shows: its show type (1 unique values, 2 classes,
// anything else one colour for the whole layer) and the colours of each kind.
struct SymbologyColors
{
    int showType = 0;
    QColor layerColor;
    int numberOfUniqueValues = 0;
    QList<QColor> uniqueValueColors;
    int numberOfClasses = 0;
    QList<QColor> classColors;
};

// A colour swatch with a "..." button that also shows a layer's symbology; the button's release
// emits changeColorClicked().
class XColorPushButton2 : public QWidget
{
    Q_OBJECT
public:
    explicit XColorPushButton2(QWidget* parent);

    void ShowSymbology(const SymbologyColors& symbology);

    QFrame* m_pSwatch;

signals:
    void changeColorClicked();

public slots:
    void ButtonReleased0();
};
