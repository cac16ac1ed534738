#pragma once

#include <QString>

// One weighted lake of a lake-stage observation point.
class Lake
{
public:
    Lake() = default;
    Lake(const QString& name, qint32 number, double weight)
        : name(name), number(number), weight(weight)
    {
    }
    virtual ~Lake() = default;

    QString name;
    qint32 number = 0;
    double weight = 0.0;
};
