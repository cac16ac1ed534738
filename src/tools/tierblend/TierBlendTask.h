#pragma once

#include "tools/common/Task.h"
#include "tools/tierblend/DatedValue.h"

#include <QMap>
#include <QMultiMap>

class OutputFile;

// Weighted mean over the layers of each observation bore at each date-time, from the per-layer
// values that PEST's mod2obs wrote and the layer weights of the bore information file.
class TierBlendTask : public Task
{
    Q_OBJECT

public:
    using Task::Task;

    // The bore of a bore-layer name: the part before the first "~" (bore1~2 gives bore1).
    static QString groupOf(const QString& name);

protected:
    void execute() override;

private:
    void readWeights(const QString& fileName);
    void readLayerValues(const QString& fileName);
    void writeOutput(OutputFile& output) const;

    QMap<QString, double> m_weights;
    QStringList m_groups;
    QMap<QString, double> m_groupTotals;
    QMultiMap<QString, DatedValue> m_layerValues;
};
