#pragma once

#include "gui/tree/XItem.h"

// One class of a contour map in the table of contents: a swatch, a label and a check box that is
// the class's plot flag in the owner's classification. Until it is made ready (writeThrough) a
// change of the check box is ignored, so that setting the first state writes nothing back.
class XClassCheckListItem : public XItem
{
    Q_OBJECT

public:
    XClassCheckListItem(int classIndex, XItem* owner, const QString& text);

    QString getClassName() const override { return QStringLiteral("XClassCheckListItem"); }
    // Takes the check state from the owner's plot flag; an index beyond the flags leaves it.
    void updateCheckState();
    // Writes the plot flag and has the owner redraw its map and its on-map legend.
    void setVisible(bool on, bool render) override;
    void showSettings() override;

    int classIndex() const { return m_classIndex; }
    bool writeThrough = false;

private:
    QList<bool>* plotFlags() const;

    int m_classIndex;
};
