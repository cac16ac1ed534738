#pragma once

#include <QByteArray>
#include <QString>

// Per-user protection of small secrets (the proxy password) before they go into the settings
// file. The text is encrypted and authenticated with a per-user key (HMAC-SHA256 in counter
// mode, encrypt-then-MAC); the key lives in the desktop's secret service where one answers,
// else in a key file that only its owner can read. What protect returns is base64 text that
// never contains the secret; unprotect gives back the secret, or an empty text when the stored
// text was not made with this user's key or was altered.
class ProtectedData
{
public:
    ProtectedData(const QString& keyFolder, bool useSecretService);

    QString protect(const QString& secret);
    QString unprotect(const QString& stored);

    QString keyFilePath() const;

private:
    QByteArray key(bool create);
    QByteArray keyFromSecretService(bool create);
    QByteArray keyFromFile(bool create);

    QString m_keyFolder;
    bool m_useSecretService;
};
