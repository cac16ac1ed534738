#pragma once

#include <QStringList>

class PestData;

// The PEST set-up of a model as the model sees it: the model owns it, stores and reads it with
// the project and asks it which PEST parameters are active. The PEST area makes it (its factory
// is installed when the model library loads) and `pestData` gives its full type there.
class ZModflowPestSetup
{
public:
    virtual ~ZModflowPestSetup() = default;

    virtual PestData* pestData() = 0;
    // The distinct names of the active parameters, in list order.
    virtual QStringList activeParameterNames() const = 0;
    virtual void MarkLoaded() = 0;
    virtual bool readXML() = 0;
    virtual bool writeXML() = 0;
};
