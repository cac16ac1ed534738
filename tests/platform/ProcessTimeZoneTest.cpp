#include "platform/ProcessTimeZone.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

// TZ as the test found it, put back when it ends.
class KeptTimeZoneVariable
{
public:
    KeptTimeZoneVariable()
    {
        if (const char* value = std::getenv("TZ"))
            m_value = value;
    }
    ~KeptTimeZoneVariable()
    {
        if (m_value)
            setenv("TZ", m_value->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    KeptTimeZoneVariable(const KeptTimeZoneVariable&) = delete;
    KeptTimeZoneVariable& operator=(const KeptTimeZoneVariable&) = delete;

private:
    std::optional<std::string> m_value;
};

std::optional<std::string> timeZoneVariable()
{
    const char* value = std::getenv("TZ");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A winter and a summer day's offsets from universal time, which differ where the zone keeps
// daylight saving time.
std::pair<int, int> localOffsets()
{
    const QTime noon(12, 0);
    return {QDateTime(QDate(2026, 1, 15), noon, Qt::LocalTime).offsetFromUtc(),
            QDateTime(QDate(2026, 7, 15), noon, Qt::LocalTime).offsetFromUtc()};
}

}  // namespace

// Without TZ the process names the system's zone file in it and keeps the local time it had; a
// TZ that is set, or a zone file that cannot be read, is left as it is.
TEST(ProcessTimeZone, NamesTheSystemZoneFileOnlyWhenTZIsUnset)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the zone file's repeated look is the GNU C library's";
#endif
    const KeptTimeZoneVariable kept;
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string missingFile = dir.filePath(QStringLiteral("no-zone")).toStdString();
    const bool systemFile = access(ProcessTimeZone::kSystemZoneFile, R_OK) == 0;

    struct Case {
        const char* what;
        std::optional<std::string> tzBefore;
        std::string zoneFile;
        bool setsTZ;
        std::optional<std::string> tzAfter;
    };
    const Case cases[] = {
        {"unset, system file", std::nullopt, ProcessTimeZone::kSystemZoneFile, systemFile,
         systemFile ? std::optional<std::string>(std::string(":") + ProcessTimeZone::kSystemZoneFile) : std::nullopt},
        {"unset, no file", std::nullopt, missingFile, false, std::nullopt},
        {"set", std::string("UTC"), ProcessTimeZone::kSystemZoneFile, false, std::string("UTC")},
        {"set empty", std::string(), ProcessTimeZone::kSystemZoneFile, false, std::string()},
    };
    for (const Case& c : cases) {
        if (c.tzBefore)
            setenv("TZ", c.tzBefore->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        const std::pair<int, int> before = localOffsets();
        EXPECT_EQ(ProcessTimeZone::readZoneFileOnce(c.zoneFile.c_str()), c.setsTZ) << c.what;
        EXPECT_EQ(timeZoneVariable(), c.tzAfter) << c.what;
        EXPECT_EQ(localOffsets(), before) << c.what;
    }
}
