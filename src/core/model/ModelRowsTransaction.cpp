/*
 * Holds at most one batch on the working project file. With no batch, for want of a path or after
 * rollBack(), commit() reports success and the destructor does nothing.
 */
#include "core/model/ModelRowsTransaction.h"

#include "core/model/ModelDataStore.h"

#include <QDebug>

ModelRowsTransaction::ModelRowsTransaction()
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (!path.isEmpty())
        m_batch = std::make_unique<ZDatabase::Batch>(path);
}

ModelRowsTransaction::~ModelRowsTransaction()
{
    // A destructor can't return a failure, so it is logged.
    if (m_batch && m_batch->isOpen() && !m_batch->commit())
        qWarning() << "The project file's transaction of a model's rows did not commit";
}

void ModelRowsTransaction::rollBack()
{
    m_batch.reset();  // a batch ended uncommitted rolls back
}

bool ModelRowsTransaction::commit()
{
    return !m_batch || !m_batch->isOpen() || m_batch->commit();
}
