#include "formats/ModflowFileModel.h"

QString ModflowFileModel::NameFileLine(const QString& type, int unit, const QString& fileName, int unitWidth)
{
    return QStringLiteral("%1%2 %3\r\n").arg(type, -15).arg(unit, unitWidth, 10, QLatin1Char(' ')).arg(fileName);
}
