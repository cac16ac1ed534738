/*
 * Maps the user's answer to the way the object's edit ends and passes on the result of FinishEdit.
 */
#include "gui/tree/EditFinishQuestion.h"

#include "core/interaction/UserInteraction.h"
#include "core/tree/ZObjectData.h"

bool EditFinishQuestion::finish(ZObjectData& object, bool askToSave)
{
    const QString question = askToSave ? object.finishEditQuestion() : QString();
    // Empty when askToSave is false or the object has nothing to ask.
    if (question.isEmpty())
        return object.FinishEdit(ZObjectData::EditEnd::Keep);
    const UserInteraction::Answer answer = UserInteraction::current().question(
        question, UserInteraction::Yes | UserInteraction::No | UserInteraction::Cancel, UserInteraction::Yes);
    // Leaves before FinishEdit is called, so the edit stays open.
    if (answer != UserInteraction::Yes && answer != UserInteraction::No)
        return false;
    return object.FinishEdit(answer == UserInteraction::Yes ? ZObjectData::EditEnd::Keep : ZObjectData::EditEnd::Discard);
}
