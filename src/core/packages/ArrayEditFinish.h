#pragma once

#include <functional>

class ZModflowPackage;

// The steps that end an edit of stored cell arrays, one aquifer property or several edited
// together: storing the edit and marking what was stored, or restoring the backups and what
// follows a discarded edit.
struct ArrayEditSteps
{
    std::function<bool()> save;
    std::function<void()> saved;
    std::function<bool()> restore;
    std::function<void()> discarded;
};

// The save/discard step of an array edit: with changes, asks whether to save them (when
// askToSave; otherwise they are saved), then saves or restores. False on Cancel and when the
// save or the restore fails (said in an error message): the backups and the editing stay, as
// nothing of the edit may be lost.
bool finishArrayEdit(const ZModflowPackage& package, bool changed, bool askToSave, const ArrayEditSteps& steps);
