#pragma once

#include "gui/widgets/XDialog.h"

#include <QModelIndex>

class QPushButton;
class QSortFilterProxyModel;
class ShapeTableModel;
class XTableView;
class ZShapeCollection;

// The table of a package's polygons or polylines. Check boxes and priorities reach the package's
// shapes at once; OK writes the whole edited list back, Cancel restores the list as it was.
class ShapeTableDialog : public XDialog
{
    Q_OBJECT
public:
    // The source row of the table's current row; -1 when there is none.
    int currentRow() const { return m_CurrentRow; }
    ShapeTableModel* model() const { return m_Model; }
    QSortFilterProxyModel* proxy() const { return m_Proxy; }

    XTableView* table = nullptr;
    QPushButton* pbZoomTo = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

signals:
    void currentChangedSignal(int sourceRow);

public slots:
    virtual void UpdateTableModel();
    virtual void OKClicked();
    virtual void CancelClicked();
    virtual void ZoomToClicked();
    virtual void currentChanged(const QModelIndex& current, const QModelIndex& previous);
    void dataChangeSlot(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    virtual void horizontalHeaderClicked(int section);

protected:
    // settingsFile: where the dialog keeps its place (see XDialog).
    ShapeTableDialog(QWidget* parent, ZShapeCollection* package, const QString& objectName, const QSize& size,
                     const QString& zoomToolTip, QString settingsFile);
    // Builds the proxy and the first model, connects the form and restores the geometry; the
    // subclass calls it at the end of its constructor.
    void initialise(QSortFilterProxyModel* proxyModel);

    virtual ShapeTableModel* makeModel() = 0;
    virtual int shapeCount() const = 0;
    virtual int packageCurrentIndex() const = 0;
    virtual void setPackageCurrentIndex(int index) = 0;
    virtual void applyCheck(int row, int column, bool checked) = 0;
    virtual void applyPriority(int row, int priority) = 0;
    // The model's edited shapes, or the saved ones, become the package's list.
    virtual void writeBack() = 0;
    virtual void restoreSaved() = 0;
    virtual void emitZoom(int row) = 0;
    // The question of a header section; empty for sections without a bulk change.
    virtual QString headerQuestion(int section) const = 0;
    // Polylines touch only the rows that differ and stay quiet; polygons set and announce all.
    virtual bool bulkChangesOnlyDifferingRows() const = 0;
    // Asks "On" or "Off"; false when the user cancels.
    virtual bool askOnOff(const QString& question, bool& on);

    ZShapeCollection* m_Package;
    QSortFilterProxyModel* m_Proxy = nullptr;
    ShapeTableModel* m_Model = nullptr;
    int m_CurrentRow = 0;
    bool m_WidthsApplied = false;
    bool m_InDataChange = false;
};
