#pragma once

class GsflowData;

// The GSFLOW data of a model as the model sees it: the model makes it on first use, stores it
// with the project and deletes it when it clears its data. The GSFLOW area makes it (its factory
// is installed when the model library loads) and `gsflowData` gives its full type there.
class ZModflowGsflowSetup
{
public:
    virtual ~ZModflowGsflowSetup() = default;

    virtual GsflowData* gsflowData() = 0;
    virtual bool writeXML() = 0;
};
