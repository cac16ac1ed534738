#pragma once

class ZObjectData;

// How the interface ends an object's edit: with unsaved changes and askToSave it asks the
// object's question (Yes keeps the changes, No discards them, Cancel goes on editing); without
// asking the changes are kept.
class EditFinishQuestion
{
public:
    // False when the edit goes on (Cancel, or a store or restore that failed).
    static bool finish(ZObjectData& object, bool askToSave);
};
