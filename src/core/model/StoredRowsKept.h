#pragma once

// While one lives, the objects that are destroyed leave their stored rows in the project file:
// closing or replacing a project removes its objects, not its data. Scopes nest.
class StoredRowsKept
{
public:
    StoredRowsKept();
    ~StoredRowsKept();
    StoredRowsKept(const StoredRowsKept&) = delete;
    StoredRowsKept& operator=(const StoredRowsKept&) = delete;

    static bool inEffect();
};
