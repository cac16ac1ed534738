#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace testsupport {

// Points HOME and the XDG folders of this process at a temporary folder, so that tests never
// read or write the user's own settings, caches or keyring.
class PrivateHome
{
public:
    PrivateHome()
    {
        qputenv("XDG_CONFIG_HOME", (m_folder.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_folder.path() + "/data").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (m_folder.path() + "/cache").toLocal8Bit());
        qputenv("HOME", m_folder.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_folder;
};

}  // namespace testsupport
