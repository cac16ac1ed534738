#pragma once

struct EnginePaths;
struct FileOffer;
class QString;
class ZModelTreeLink;

// Asks the question of a file an operation of the model offers once it is done (FileOffer).
class FileOfferPrompt
{
public:
    // True when the person said Yes; false (nothing asked) when nothing is offered.
    static bool accepted(const FileOffer& offer);
    // A model's log (an inspection's, an import's): on Yes it is shown through the model's tree
    // item (ShowCheckLogFile), when there is one.
    static void offerModelLog(ZModelTreeLink* modelItem, const FileOffer& offer);
    // A report the model wrote: on Yes it opens with the desktop's handler, else with the text
    // editor of the engine programs (started in the model folder).
    static void offerReport(const QString& modelFolder, const FileOffer& offer, const EnginePaths& engines);
};
