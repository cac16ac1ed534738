/*
 * Puts an offer's question to the person and, on Yes, shows the file. Both offer methods go
 * through accepted(), which asks nothing when there is no offer.
 */
#include "gui/widgets/FileOfferPrompt.h"

#include "core/runs/EnginePaths.h"
#include "core/runs/EnginePaths.h"
#include "core/interaction/FileOffer.h"
#include "core/tree/ZItemLink.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool FileOfferPrompt::accepted(const FileOffer& offer)
{
    return offer.offered()
        && UserInteraction::current().question(offer.question, UserInteraction::Yes | UserInteraction::No,
                                               offer.defaultAnswer)
               == UserInteraction::Yes;
}

void FileOfferPrompt::offerModelLog(ZModelTreeLink* modelItem, const FileOffer& offer)
{
    if (accepted(offer) && modelItem)
        modelItem->ShowCheckLogFile(offer.path);
}

void FileOfferPrompt::offerReport(const QString& modelFolder, const FileOffer& offer, const EnginePaths& engines)
{
    // The order of the test matters: the desktop is asked to open the file only after a Yes, and
    // the editor below is tried only if the desktop could not.
    if (!accepted(offer) || QDesktopServices::openUrl(QUrl::fromLocalFile(offer.path)))
        return;
    const QString editor = engines.textEditorProgram();
    if (!editor.isEmpty())
        QProcess::startDetached(editor, {offer.path}, modelFolder);
}
