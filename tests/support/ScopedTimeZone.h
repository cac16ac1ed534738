#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The process's time zone for the length of a test.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone) : m_previous(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_had;
};
