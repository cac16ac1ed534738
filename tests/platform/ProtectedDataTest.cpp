/*
 * Checks that text protected with a key file in a folder reads back with that key alone, and that
 * whatever cannot be read comes back as empty text instead of an error.
 */
#include "platform/ProtectedData.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProtectedData, StoredTextIsNotTheSecretAndReadsBack)
{
    QTemporaryDir dir;
    ProtectedData data(dir.path(), false);
    const QString secret = QString::fromUtf8("pr0xy-p\xC3\xA4ss word");
    const QString stored = data.protect(secret);
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(secret));
    // The stored text is Base64, so the secret is looked for in the decoded bytes as well.
    EXPECT_FALSE(QString::fromUtf8(QByteArray::fromBase64(stored.toLatin1())).contains("pr0xy"));
    EXPECT_NE(data.protect(secret), stored) << "each protection uses a fresh nonce";
    EXPECT_EQ(data.unprotect(stored), secret);
    // A second object on the same folder has to find the key the first one left there.
    EXPECT_EQ(ProtectedData(dir.path(), false).unprotect(stored), secret) << "the key persists";
    EXPECT_EQ(data.protect(""), "");
    EXPECT_EQ(data.unprotect(""), "");

    const QFileInfo keyFile(data.keyFilePath());
    EXPECT_TRUE(keyFile.exists());
    EXPECT_EQ(keyFile.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
}

TEST(ProtectedData, AlteredOrForeignTextGivesEmpty)
{
    QTemporaryDir mine;
    QTemporaryDir other;
    ProtectedData data(mine.path(), false);
    const QString stored = data.protect("secret");
    QByteArray altered = QByteArray::fromBase64(stored.toLatin1());
    // One flipped bit is enough for the whole text to be rejected.
    altered[20] = char(altered[20] ^ 1);
    EXPECT_EQ(data.unprotect(QString::fromLatin1(altered.toBase64())), "");
    EXPECT_EQ(data.unprotect("secret"), "") << "a clear-text value from an old file is not accepted";
    ProtectedData foreign(other.path(), false);
    EXPECT_EQ(foreign.unprotect(stored), "");
    // The foreign object has only read so far, and its folder must still be without a key file.
    EXPECT_FALSE(QFileInfo::exists(foreign.keyFilePath())) << "reading never creates a key";
}
