#pragma once

#include "core/model/ModelChangeMark.h"
#include "gui/packages/base/CheckedTableDialog.h"

#include <QList>
#include <QString>

// The model layer (from 1) of each interbed system: LN of the no-delay systems or LDN of the delay
// systems. It edits a copy; after OK layers() holds the edited list, one entry per row.
class SUBLayerAssignmentDialog : public CheckedTableDialog
{
    Q_OBJECT

public:
    // layerCount: the model's layers, the range of the entries; OK raises the change mark.
    SUBLayerAssignmentDialog(QWidget* parent, int layerCount, const ModelChangeMark& changed, const QList<int>& layers,
                          const QString& heading, const QString& settingsFile);

    const QList<int>& layers() const { return m_layers; }

    QPushButton* pbSetValue = nullptr;

public slots:
    void accept() override;
    void HorizontalHeaderClicked(int column) override;
    void setvalueClicked();

protected:
    QString cellProblem(int column, const QString& text) const override;

private:
    int layerCount() const { return m_layerCount; }
    // Every system's layer set to `layer`.
    void setAllLayers(int layer);

    int m_layerCount = 0;
    ModelChangeMark m_changed;
    QList<int> m_layers;
    QString m_heading;
};
