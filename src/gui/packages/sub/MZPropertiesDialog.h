#pragma once

#include "core/model/ModelChangeMark.h"
#include "gui/packages/base/CheckedTableDialog.h"

#include <QList>
#include <QMap>

// The properties of the delay interbeds' material zones: per zone (key from 0) the vertical
// hydraulic conductivity, elastic and inelastic skeletal specific storage. It edits a copy; after
// OK zones() holds the edited map, keys 0 to n - 1.
class MZPropertiesDialog : public CheckedTableDialog
{
    Q_OBJECT

public:
    // OK raises the change mark.
    MZPropertiesDialog(QWidget* parent, const ModelChangeMark& changed, const QMap<int, QList<double>>& zones,
                       const QString& settingsFile);

    const QMap<int, QList<double>>& zones() const { return m_zones; }

public slots:
    void accept() override;
    void HorizontalHeaderClicked(int column) override;

protected:
    QString cellProblem(int column, const QString& text) const override;

private:
    ModelChangeMark m_changed;
    QMap<int, QList<double>> m_zones;
};
