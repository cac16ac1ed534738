#pragma once

#include "core/storage/ZDatabase.h"

#include <memory>

// One transaction of the project file around a long run of a model's reads and writes (an
// import, the build of the input files): every ZDatabase opened meanwhile shares its one
// connection, so the file is opened once and synced once, when the scope ends, instead of once
// per written row. What was written is kept whatever the run's outcome, as when each write was
// its own transaction. Inside a batch that is already open it adds nothing.
class ModelRowsTransaction
{
public:
    ModelRowsTransaction();
    ~ModelRowsTransaction();  // commits, unless commit did
    // Commits now; false when the transaction this scope opened did not commit (true when it
    // opened none: no project file, or a batch already open).
    bool commit();
    // Undoes what was written since the transaction this scope opened began, and ends it; the
    // scope then commits nothing. Inside a batch it did not open it undoes nothing: the batch's
    // owner decides.
    void rollBack();
    ModelRowsTransaction(const ModelRowsTransaction&) = delete;
    ModelRowsTransaction& operator=(const ModelRowsTransaction&) = delete;

private:
    std::unique_ptr<ZDatabase::Batch> m_batch;
};
