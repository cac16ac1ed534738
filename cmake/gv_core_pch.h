// Headers that most files of the model library include: compiled once per target.
#pragma once
#ifdef __cplusplus
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QTextStream>
#include <functional>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>
#endif
