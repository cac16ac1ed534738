/*
 * Connects the generic shape table to one list in the package, chosen by pointers to members, so
 * that polygons and polylines share the same code. Check box and priority edits go straight into
 * that list, while a copy taken at construction allows them to be undone.
 */
#pragma once

#include "gui/shapes/ShapeTableDialog.h"
#include "core/shapes/ZShapeCollection.h"

#include <QList>

#include <utility>

// What the polygon and polyline tables share over their own kind of shape: the package's list
// (a member of the package) and its current index, the saved copy, and the write-back.
template <typename Shape, typename Model>
class ShapeListDialog : public ShapeTableDialog
{
protected:
    using ShapeList = QList<Shape> ZShapeCollection::*;
    using CurrentIndex = int ZShapeCollection::*;

    ShapeListDialog(QWidget* parent, ZShapeCollection* package, ShapeList list, CurrentIndex current,
                    const QString& objectName, const QSize& size, const QString& zoomToolTip, QString settingsFile)
        : ShapeTableDialog(parent, package, objectName, size, zoomToolTip, std::move(settingsFile)),
          m_List(list),
          m_Current(current),
          m_Saved(package->*list)
    {
    }

    // Returns a reference to the package's own list, so an assignment through it changes the
    // package at once.
    QList<Shape>& shapes() const { return m_Package->*m_List; }

    ShapeTableModel* makeModel() override { return new Model(this, shapes()); }
    int shapeCount() const override { return shapes().size(); }
    int packageCurrentIndex() const override { return m_Package->*m_Current; }
    void setPackageCurrentIndex(int index) override { m_Package->*m_Current = index; }
    void applyPriority(int row, int priority) override { shapes()[row].priority = priority; }
    void restoreSaved() override { shapes() = m_Saved; }
    // Columns 0 and 1 mean the same in both tables; a later check column goes to the subclass. The
    // row must be a valid list index, which dataChangeSlot() tests before calling.
    void applyCheck(int row, int column, bool checked) override
    {
        if (column == 0)
            shapes()[row].isOn = checked;
        else if (column == 1)
            shapes()[row].showVertices = checked;
        else
            applyOtherCheck(shapes()[row], column, checked);
    }
    virtual void applyOtherCheck(Shape&, int, bool) {}

private:
    ShapeList m_List;
    CurrentIndex m_Current;
    QList<Shape> m_Saved;
};
