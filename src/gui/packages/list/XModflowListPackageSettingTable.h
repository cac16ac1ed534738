#pragma once

#include "gui/forms/ModelUnitText.h"
#include "gui/widgets/XPropertyTableWidget.h"

#include <QList>
#include <QString>
#include <QStringList>

class XItem;
class ZModflowPackage;

// The Settings dock's table of a list package: notes, display layer, opacity, one row per kind
// of cell (show box and colour of color0, color1 or color2) and the highlight parameter, in the
// foldable groups "General" and "Display Settings". Without highlight choices the table has no
// highlight row.
class XModflowListPackageSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row { General, Notes, DisplaySettings, DisplayLayer, Opacity, FirstKindRow };

    struct KindRow {
        QString label;
        int colour;  // 0, 1 or 2: which colour and show flag of the package; kAllColours: one
                     // colour picker without a show box that sets all three colours
    };
    static constexpr int kAllColours = -1;
    static constexpr int kLineWidth = -2;  // not a colour: a slider of the line width, 1 to 10
    XModflowListPackageSettingTable(QWidget* parent, XItem* item, const QList<KindRow>& kinds,
                                    const QStringList& highlightChoices, const QString& highlightToolTip);

    // The highlight's tip where a cell may hold several records.
    static QString averagedHighlightTip();
    // The units of the model whose package `item` shows (the bare dimensions without one), for
    // the highlight choices' labels.
    static ModelUnitText unitsOf(XItem* item);

    int highlightRow() const { return FirstKindRow + m_kinds.size(); }
    int lastRow() const { return m_withHighlight ? highlightRow() : highlightRow() - 1; }

public slots:
    void CellClicked(int row, int column) override;
    virtual void ValueChanged(int row, int column);

protected:
    ZModflowPackage* m_package = nullptr;

private:
    void setSection(int row, const QString& text, bool open);
    void showGroup(int first, int last, bool open);

    QList<KindRow> m_kinds;
    bool m_withHighlight = true;
};
