/*
 * Puts one question about the model's unwritable files to the user and passes the answer, with the
 * same list of files, back to the model.
 */
#include "gui/model/WorkingFilesPrompt.h"

#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"

void WorkingFilesPrompt::askBeforeEdit(ZModflowData& model)
{
    const QStringList files = model.unwritableWorkingFiles();
    if (files.isEmpty())
        return;
    const UserInteraction::Answer answer = UserInteraction::current().question(
        ZModflowData::unwritableFilesQuestion(files), UserInteraction::Yes | UserInteraction::No, UserInteraction::Yes);
    model.answerUnwritableFiles(files, answer == UserInteraction::Yes);
}
