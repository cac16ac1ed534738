#pragma once

#include <QStringList>

class ZModflowData;

// The model's PEST parameters as the package writers and their parameter searches see them.
class PestParameterNames
{
public:
    // The names of the model's PEST parameters in use, each once, in list order (none without a
    // PEST set-up).
    static QStringList getPestParameterNames(const ZModflowData* model);
    // The entries "name@value" whose name (the text before the first "@", the whole entry without
    // one) is one of those parameters; compared case-sensitively, order kept.
    static QStringList filterPestParameters(const ZModflowData* model, const QStringList& entries);
    // The same among the parameter names given.
    static QStringList filterPestParameters(const QStringList& names, const QStringList& entries);
};
