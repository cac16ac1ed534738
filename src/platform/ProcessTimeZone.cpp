#include "platform/ProcessTimeZone.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include <unistd.h>

namespace ProcessTimeZone {

bool readZoneFileOnce(const char* zoneFile)
{
#if defined(__GLIBC__)
    if (std::getenv("TZ") || access(zoneFile, R_OK) != 0)
        return false;
    // A leading colon: the rest names a zone file, read as the library reads its default one.
    const std::string value = std::string(":") + zoneFile;
    if (setenv("TZ", value.c_str(), 0) != 0)
        return false;
    tzset();
    return true;
#else
    (void)zoneFile;
    return false;
#endif
}

}  // namespace ProcessTimeZone
