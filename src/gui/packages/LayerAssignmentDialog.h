#pragma once

#include "packages/CheckedTableDialog.h"

#include <QList>
#include <QString>

class ZModflowData;

// The model layer (from 1) of each interbed system: LN of the no-delay systems or LDN of the delay
// systems. It edits a copy; after OK layers() holds the edited list, one entry per row.
class LayerAssignmentDialog : public CheckedTableDialog
{
    Q_OBJECT

public:
    LayerAssignmentDialog(QWidget* parent, ZModflowData* model, const QList<int>& layers, const QString& heading);

    const QList<int>& layers() const { return m_layers; }

    QPushButton* pbSetValue = nullptr;

public slots:
    void accept() override;
    void HorizontalHeaderClicked(int column) override;
    void setvalueClicked();

protected:
    QString cellProblem(int column, const QString& text) const override;

private:
    int layerCount() const;
    // Every system's layer set to `layer`.
    void setAllLayers(int layer);

    ZModflowData* m_model = nullptr;
    QList<int> m_layers;
    QString m_heading;
};
