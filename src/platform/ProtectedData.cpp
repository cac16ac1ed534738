/*
 * Turns a secret into base64 text and back, both ways through one 32-byte master key. The key
 * comes from the secret-tool program when that yields one and otherwise from a file; protecting
 * may create it, unprotecting only looks it up. Separate encryption and authentication keys are
 * derived from it. Failures come back as an empty text, without saying which step failed.
 */
#include "platform/ProtectedData.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kFormatVersion = 1;
const int kKeySize = 32;
const int kNonceSize = 16;
const int kTagSize = 32;

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// Fills whole 32-bit words, so count must be a multiple of 4: the 16 bytes of a nonce are 4 words.
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), count / 4);
    return bytes;
}

// XORs each 32 bytes of input with HMAC(key, nonce + block number), so the same call encrypts and
// decrypts. For 40 bytes, block 0 covers bytes 0 to 31 and block 1 the other 8. A nonce must not
// be used twice with one key, as the stream would repeat.
QByteArray keystreamXor(const QByteArray& key, const QByteArray& nonce, const QByteArray& input)
{
    QByteArray output = input;
    for (int offset = 0, block = 0; offset < input.size(); offset += kTagSize, ++block) {
        QByteArray counter = nonce;
        // The number goes in as the raw bytes of an int; another type or byte order would make
        // stored texts unreadable.
        counter.append(reinterpret_cast<const char*>(&block), sizeof block);
        const QByteArray stream = hmac(key, counter);
        for (int i = 0; i < kTagSize && offset + i < input.size(); ++i)
            output[offset + i] = char(output[offset + i] ^ stream[i]);
    }
    return output;
}

bool constantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differences of all bytes instead of stopping at the first, so the time taken
    // does not show where it lies.
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

const QStringList kSecretAttributes = {QStringLiteral("application"), QStringLiteral("gravale"),
                                       QStringLiteral("purpose"), QStringLiteral("proxy-password-key")};

}  // namespace

ProtectedData::ProtectedData(const QString& keyFolder, bool useSecretService)
    : m_keyFolder(keyFolder), m_useSecretService(useSecretService)
{
}

QString ProtectedData::keyFilePath() const { return m_keyFolder + "/protected-data.key"; }

QString ProtectedData::protect(const QString& secret)
{
    if (secret.isEmpty())
        return QString();
    const QByteArray master = key(true);
    if (master.size() != kKeySize)
        return QString();
    const QByteArray nonce = randomBytes(kNonceSize);
    // Version, nonce, encrypted text, tag: a 10-byte secret gives 1 + 16 + 10 + 32 = 59 bytes, 80
    // characters in base64.
    QByteArray stored(1, kFormatVersion);
    stored += nonce;
    stored += keystreamXor(hmac(master, "encrypt"), nonce, secret.toUtf8());
    stored += hmac(hmac(master, "authenticate"), stored);
    return QString::fromLatin1(stored.toBase64());
}

QString ProtectedData::unprotect(const QString& storedText)
{
    const QByteArray stored = QByteArray::fromBase64(storedText.toLatin1());
    // At least 49 bytes, so the slices below find a whole nonce and tag.
    if (stored.size() < 1 + kNonceSize + kTagSize || stored[0] != kFormatVersion)
        return QString();
    const QByteArray master = key(false);
    if (master.size() != kKeySize)
        return QString();
    const QByteArray body = stored.left(stored.size() - kTagSize);
    // Checked before anything is decrypted; a text made with another key stops here too.
    if (!constantTimeEqual(hmac(hmac(master, "authenticate"), body), stored.right(kTagSize)))
        return QString();
    const QByteArray nonce = body.mid(1, kNonceSize);
    return QString::fromUtf8(keystreamXor(hmac(master, "encrypt"), nonce, body.mid(1 + kNonceSize)));
}

QByteArray ProtectedData::key(bool create)
{
    if (m_useSecretService) {
        const QByteArray fromService = keyFromSecretService(create);
        if (fromService.size() == kKeySize)
            return fromService;
    }
    return keyFromFile(create);
}

QByteArray ProtectedData::keyFromSecretService(bool create)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("secret-tool"));
    if (tool.isEmpty() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QByteArray();
    QProcess lookup;
    lookup.start(tool, QStringList{QStringLiteral("lookup")} + kSecretAttributes);
    if (lookup.waitForFinished(5000) && lookup.exitCode() == 0) {
        const QByteArray found = QByteArray::fromBase64(lookup.readAllStandardOutput().trimmed());
        if (found.size() == kKeySize)
            return found;
    }
    if (!create)
        return QByteArray();
    const QByteArray fresh = randomBytes(kKeySize);
    QProcess store;
    store.start(tool, QStringList{QStringLiteral("store"), QStringLiteral("--label=Gravale protected settings")}
                          + kSecretAttributes);
    if (!store.waitForStarted(5000))
        return QByteArray();
    store.write(fresh.toBase64());
    store.closeWriteChannel();
    // A key the tool did not report as stored is dropped, since a secret encrypted with it could
    // not be read again.
    if (!store.waitForFinished(5000) || store.exitCode() != 0)
        return QByteArray();
    return fresh;
}

QByteArray ProtectedData::keyFromFile(bool create)
{
    const QString path = keyFilePath();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // Whatever the file was left with, only its owner may read it.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // One byte more than a key is asked for, so that a longer file gives 33 and is refused
        // rather than cut.
        const QByteArray existing = file.read(kKeySize + 1);
        if (existing.size() == kKeySize)
            return existing;
        if (!create)
            return QByteArray();
        file.close();
    } else if (!create) {
        return QByteArray();
    }
    if (!QDir().mkpath(m_keyFolder))
        return QByteArray();
    const QByteArray fresh = randomBytes(kKeySize);
    const QString partial = path + ".new";
    QFile::remove(partial);
    QFile out(partial);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QByteArray();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = out.write(fresh) == kKeySize && out.flush();
    out.close();
    // QFile::rename does not overwrite, so a file that gave no usable key is removed first. The
    // new key gets its final name only once it is written whole.
    if (!written || (QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(partial, path)) {
        QFile::remove(partial);
        return QByteArray();
    }
    return fresh;
}
