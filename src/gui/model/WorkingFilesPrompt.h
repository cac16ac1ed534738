#pragma once

class ZModflowData;

// Asks, before an edit of the model starts, whether the model's working files that their owner
// may not write are to be made writable (ZModflowData::unwritableWorkingFiles), and hands the
// answer to the model.
class WorkingFilesPrompt
{
public:
    // Nothing is asked when every working file may be written. Yes is the default.
    static void askBeforeEdit(ZModflowData& model);
};
