#pragma once

#include <QString>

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

// The question before an array edit with changes ends: whether to save them.
QString arrayEditQuestion(const ZModflowPackage& package);
// The save/discard step of an array edit: with changes, saves or restores them as `keep` says.
// False when the save or the restore fails (said in an error message): the backups and the
// editing stay, as nothing of the edit may be lost.
bool finishArrayEdit(const ZModflowPackage& package, bool changed, bool keep, const ArrayEditSteps& steps);
