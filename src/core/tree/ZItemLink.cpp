/*
 * Holds the folder keys in one fixed list, where moving an entry changes the order that the model
 * document follows.
 */
#include "core/tree/ZItemLink.h"

#include <QStringList>

QStringList ZModelTreeLink::folderKeys()
{
    return {QStringLiteral("InputFolder"),      QStringLiteral("PackageFolder"),
            QStringLiteral("VisualizationFolder"), QStringLiteral("ParameterContourFolder"),
            QStringLiteral("FlowPathFolder"),   QStringLiteral("ContourFolder"),
            QStringLiteral("FlowVectorFolder")};
}
