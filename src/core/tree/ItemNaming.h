#pragma once

#include <QString>
#include <QStringList>

// Name of a new numbered child: base + " #" + the number of children (the new one included),
// raised by one while a sibling already bears the name.
QString numberedChildName(const QString& base, const QStringList& childNames);
