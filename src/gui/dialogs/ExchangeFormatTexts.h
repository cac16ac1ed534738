#pragma once

#include "core/tree/ExchangeFormat.h"

#include <QString>
#include <QStringList>

// The names the import and export dialogs give the exchange formats: each a file filter,
// "2D Matrix (*.2DMatrix)" or "All Drain Cells (*.DRNCells)".
class ExchangeFormatTexts
{
public:
    static QString name(const ExchangeFormat& format);
    static QString filter(const ExchangeFormat& format);
    // The filters of a list, in its order.
    static QStringList filters(const ExchangeFormatList& formats);
};
