#include "core/app/ApplicationInfo.h"

namespace ApplicationInfo {

QString applicationName() { return QStringLiteral("Gravale"); }
QString organisationName() { return QStringLiteral("Vantrel Software"); }
QString versionText() { return QStringLiteral(GV_VERSION_TEXT); }
QString builtByText() { return QStringLiteral("Built by %1 %2").arg(applicationName(), versionText()); }

}  // namespace ApplicationInfo
