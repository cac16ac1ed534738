#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

#include <QColor>
#include <QList>
#include <QVector>

class XColorPushButton;
class XComboBox;
class XModflowContourItem;
class ZModflowContour;
class ZObjectData;
class vtkPropCollection;

// What the two contour setting tables have in common: rows in groups that open and close, the
// cell editors, and the rows both offer (name, notes, reference, resolution, fill, lines,
// labels, on-map legend), each told by its role so that the tables may place them where they
// like. A table lists its rows' roles and its groups, fills the rows and lets applyChange
// handle every common role; what is its own it handles before.
class XContourSettingTableBase : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Role {
        Header, Name, Notes, ResultFile, IgnoreInactive, Reference, InvertReference, DisplayLayer, Resolution, Levels,
        Mode, DateTime, Period, Step, Layer, Species, FillVisible, FillOpacity, LineVisible, LineOpacity, LineWidth,
        LineColor, LabelVisible, LabelCentered, LabelOpacity, LabelLineWidth, LabelDistance, LabelFontSize, LabelColor,
        LabelOrientation, LabelFormat, LabelPrecision, LegendVisible, LegendInteraction, LegendOpacity, LegendWidth,
        LegendReset, ZetaVisible, ZetaOpacity, ZetaLineWidth, ZetaSize, ZetaColor, GwlVisible, GwlOpacity, GwlLineWidth,
        GwlColor, OutputTimes,
    };
    struct Group {
        int header;
        const char* title;
        bool ZObjectData::*expanded;
        int first;
        int last;
    };

    XContourSettingTableBase(XModflowContourItem* item, QWidget* parent, const QVector<Role>& roles,
                             const QList<Group>& groups);

    int rowOf(Role role) const { return m_roles.indexOf(role); }
    Role roleOf(int row) const { return row >= 0 && row < m_roles.size() ? m_roles[row] : Header; }
    ZModflowContour* contour() const { return m_contour; }
    XModflowContourItem* contourItem() const { return m_item; }

public slots:
    void CellClicked(int row, int column) override;
    void ValueChanged(int row, int column);
    void changeColor();

protected:
    void paintEvent(QPaintEvent* event) override;

    // Cell builders: a group header, a member row's label, and the editors of column 1.
    void setGroupHeader(const Group& group);
    void setRowLabel(Role role, const QString& text, const QString& toolTip = QString());
    void setText(Role role, const QString& text, const QString& toolTip = QString());
    void setCheck(Role role, bool on, const QString& toolTip = QString());
    void setSlider(Role role, int minimum, int maximum, double value, const QString& toolTip = QString());
    void setColor(Role role, const QColor& colour);
    XComboBox* setCombo(Role role, const QStringList& entries, int index, const QString& toolTip = QString());
    // The common rows: each builder fills the rows of its roles that the table has.
    void fillGeneralRows(bool withResultRows);
    void fillDrawingRows();
    void fillLegendRows();
    // Member rows hidden while their group is closed; then the rows' height and the change slot.
    void finishConstruction();

    // Applies a change of a common role; false for a role the base does not know.
    bool applyChange(Role role, int row);
    // A table's own roles, taken before the common ones; false when the role is not its own.
    virtual bool applyOwnChange(Role, int) { return false; }
    // The resolution a table allows; the result table asks first on very large layers.
    virtual bool acceptResolution(int index);
    // What a new label format or precision needs beyond the line refresh.
    virtual void labelFormatChanged();

    QString numberText(double value) const;
    bool checked(int row) const;
    double sliderValue(int row) const;
    int comboIndex(int row) const;
    QVariant comboData(int row) const;
    QColor pickerColor(int row) const;
    void refresh(bool line, bool fill);
    void setOpacity(vtkPropCollection* props, double percent);
    // The label distance and font size: a number above 0; false (after the warning and with
    // the stored value shown again) otherwise.
    bool acceptPositive(int row, float& stored, const QString& warning);

    XModflowContourItem* m_item;
    ZModflowContour* m_contour;
    XColorPushButton* m_levelsButton = nullptr;

private:
    void showGroup(const Group& group, bool expanded);
    void applyName(int row);
    void applyLegendWidth(int width);
    void resetLegend();
    void keepLegendBase();

    QVector<Role> m_roles;
    QList<Group> m_groups;
    // The legend's pixel width at a width value, the base every new width value scales from (a
    // chain of old-to-new ratios would lose the width on a pass through 0).
    double m_legendBasePixels = 150.0;
    int m_legendBaseValue = 15;
};
