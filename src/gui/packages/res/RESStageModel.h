#pragma once

#include "gui/packages/res/RESTableModel.h"

#include <QList>
#include <QPair>
#include <QString>

// The stage series of one reservoir in the stage editor: columns "Time" and "Stage", edited as
// text. The table always ends in one blank row; a Time must be a number from 0 up and a Stage
// empty or a number.
class RESStageModel : public RESTableModel
{
    Q_OBJECT
public:
    using Entries = QList<QPair<double, double>>;
    enum Column { TimeColumn = 0, StageColumn = 1 };

    RESStageModel(const QString& reservoirId, const Entries& entries);

    bool SetupModelData() override;
    void SetColumnTypes() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
    // The rows with a time and a stage become the entries, sorted by time.
    virtual bool UpdateSourceData();
    // Shows another reservoir's entries; the entry list stays as it was.
    void SetStageData(const QString& reservoirId, const Entries& entries);

    Entries getData() const { return m_entries; }
    QString getReservoirId() const { return m_reservoirId; }

protected:
    QVariantList blankRowValues() const override { return {QString(), QString()}; }

private:
    QString m_reservoirId;
    Entries m_entries;
};
