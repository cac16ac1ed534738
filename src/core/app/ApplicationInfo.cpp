#include "app/ApplicationInfo.h"

namespace ApplicationInfo {

QString applicationName() { return QStringLiteral("Gravale"); }
QString organisationName() { return QStringLiteral("Vantrel Software"); }
QString versionText() { return QStringLiteral(GV_VERSION_TEXT); }

}  // namespace ApplicationInfo
