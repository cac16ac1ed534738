// The application data's keys in the settings file.
#include "gui/app/GAppData.h"

#include "gui/app/InterfaceSettings.h"
#include "gui/app/RememberedLocations.h"
#include "core/app/SettingsFile.h"
#include "platform/ProtectedData.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>

#include <algorithm>

namespace {

// A text from the settings file that will name a file or a program: control characters (a line
// break smuggled into an INI value, a NUL) disqualify it, and the current value stays.
QString checkedText(const QString& text, const QString& current)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return current;
    return text;
}

struct PathKey {
    const SettingsEntry<QString>& key;
    QString EnginePaths::*member;
};

const PathKey kEngineKeys[] = {
    {InterfaceSettings::modflow2005, &EnginePaths::modflow2005}, {InterfaceSettings::modflowNwt, &EnginePaths::modflowNwt},
    {InterfaceSettings::gsflow, &EnginePaths::gsflow},           {InterfaceSettings::mt3dUsgs, &EnginePaths::mt3dUsgs},
    {InterfaceSettings::mt3dms, &EnginePaths::mt3dms},           {InterfaceSettings::seawat, &EnginePaths::seawat},
    {InterfaceSettings::pest, &EnginePaths::pest},               {InterfaceSettings::beopest, &EnginePaths::beopest},
    {InterfaceSettings::pestchek, &EnginePaths::pestchek},       {InterfaceSettings::pestStop, &EnginePaths::pestStop},
    {InterfaceSettings::modpath, &EnginePaths::modpath},         {InterfaceSettings::textEditor, &EnginePaths::textEditor},
    {InterfaceSettings::zoneBudget, &EnginePaths::zoneBudget},
};

// A start extent's corners under the keys named after it ("LastGeographicLocation", ...).
void readCorners(SettingsFile& settings, const QString& extent, ZPoint2D& p1, ZPoint2D& p2)
{
    p1.x = settings.valueOr(InterfaceSettings::extentP1X, p1.x, extent);
    p1.y = settings.valueOr(InterfaceSettings::extentP1Y, p1.y, extent);
    p2.x = settings.valueOr(InterfaceSettings::extentP2X, p2.x, extent);
    p2.y = settings.valueOr(InterfaceSettings::extentP2Y, p2.y, extent);
}

void writeCorners(SettingsFile& settings, const QString& extent, const ZPoint2D& p1, const ZPoint2D& p2)
{
    settings.setValue(InterfaceSettings::extentP1X, p1.x, extent);
    settings.setValue(InterfaceSettings::extentP1Y, p1.y, extent);
    settings.setValue(InterfaceSettings::extentP2X, p2.x, extent);
    settings.setValue(InterfaceSettings::extentP2Y, p2.y, extent);
}

const QString kGeographicExtent = QStringLiteral("LastGeographicLocation");
const QString kEarlierExtent = QStringLiteral("LastLocation");
const QString kCartesianExtent = QStringLiteral("LastCartesianLocation");

}  // namespace

void GAppData::readSettings()
{
    using Keys = InterfaceSettings;
    SettingsFile settings(settingsFilePath());
    // A key the file does not hold leaves the value as it is (the default, on a first reading),
    // but for the few that have always been read with their default.
    m_preferences.defaultCoordinateSystemId =
        settings.valueOr(Keys::defaultCoordinateSystemId, m_preferences.defaultCoordinateSystemId);
    mostRecentProjectFile = checkedText(settings.value(Keys::mostRecentProject), QString());
    for (const PathKey& entry : kEngineKeys)
        engines.*entry.member = checkedText(settings.valueOr(entry.key, engines.*entry.member), engines.*entry.member);
    m_preferences.numberOfAgents = settings.valueOr(Keys::numberOfAgents, m_preferences.numberOfAgents);
    m_preferences.pestVersion = settings.value(Keys::pestVersion);
    m_preferences.beopestPort = settings.value(Keys::beopestPort);
    m_preferences.pestMasterHost = settings.value(Keys::pestMasterHost);
    m_preferences.saveProjectFileOption = settings.value(Keys::saveProjectFileOption);
    m_preferences.deleteModelFileOption = settings.value(Keys::deleteModelFileOption);
    m_preferences.deleteModelFiles = settings.value(Keys::deleteModelFiles);
    m_preferences.numberOfBackups = settings.valueOr(Keys::numberOfBackups, m_preferences.numberOfBackups);
    m_preferences.exportPrecision = settings.valueOr(Keys::exportPrecision, m_preferences.exportPrecision);
    m_preferences.displayPrecision = settings.valueOr(Keys::displayPrecision, m_preferences.displayPrecision);
    m_preferences.startInFirstPeriod = settings.valueOr(Keys::startInFirstPeriod, m_preferences.startInFirstPeriod);
    m_preferences.displayPackageOption =
        settings.valueOr(Keys::displayPackageOption, m_preferences.displayPackageOption);
    onlineCheckUrl = checkedText(settings.valueOr(Keys::onlineCheckUrl, onlineCheckUrl), onlineCheckUrl);
    engines.timeoutSeconds = std::max(0, settings.valueOr(Keys::engineTimeoutSeconds, engines.timeoutSeconds));

    RememberedLocations& locations = rememberedLocations();
    locations.geographicSaved = settings.valueOr(Keys::geographicExtentSaved, locations.geographicSaved);
    if (locations.geographicSaved) {
        readCorners(settings, kGeographicExtent, locations.geographicP1, locations.geographicP2);
    } else {
        locations.geographicSaved = settings.value(Keys::earlierExtentSaved);
        if (locations.geographicSaved)
            readCorners(settings, kEarlierExtent, locations.geographicP1, locations.geographicP2);
    }
    locations.cartesianSaved = settings.valueOr(Keys::cartesianExtentSaved, locations.cartesianSaved);
    if (locations.cartesianSaved)
        readCorners(settings, kCartesianExtent, locations.cartesianP1, locations.cartesianP2);

    m_preferences.proxyType = settings.value(Keys::proxyType);
    m_preferences.proxyHostname = settings.value(Keys::proxyHostname);
    m_preferences.proxyPort = settings.value(Keys::proxyPort);
    m_preferences.proxyUsername = settings.value(Keys::proxyUsername);
    m_preferences.proxyPassword = ProtectedData(getSettingsFolder(), true).unprotect(settings.value(Keys::proxyPassword));

    applyProxySettings();
}

void GAppData::writeSettings()
{
    using Keys = InterfaceSettings;
    SettingsFile settings(settingsFilePath());
    settings.setValue(Keys::defaultCoordinateSystemId, m_preferences.defaultCoordinateSystemId);
    settings.setValue(Keys::mostRecentProject, mostRecentProjectFile);
    for (const PathKey& entry : kEngineKeys)
        settings.setValue(entry.key, engines.*entry.member);
    settings.setValue(Keys::numberOfAgents, m_preferences.numberOfAgents);
    settings.setValue(Keys::pestVersion, m_preferences.pestVersion);
    settings.setValue(Keys::beopestPort, m_preferences.beopestPort);
    settings.setValue(Keys::pestMasterHost, m_preferences.pestMasterHost);
    settings.setValue(Keys::saveProjectFileOption, m_preferences.saveProjectFileOption);
    settings.setValue(Keys::engineTimeoutSeconds, engines.timeoutSeconds);
    settings.setValue(Keys::deleteModelFileOption, m_preferences.deleteModelFileOption);
    settings.setValue(Keys::deleteModelFiles, m_preferences.deleteModelFiles);
    settings.setValue(Keys::numberOfBackups, m_preferences.numberOfBackups);
    settings.setValue(Keys::exportPrecision, m_preferences.exportPrecision);
    settings.setValue(Keys::displayPrecision, m_preferences.displayPrecision);
    settings.setValue(Keys::startInFirstPeriod, m_preferences.startInFirstPeriod);
    settings.setValue(Keys::displayPackageOption, m_preferences.displayPackageOption);
    settings.setValue(Keys::onlineCheckUrl, onlineCheckUrl);
    const RememberedLocations& locations = rememberedLocations();
    if (locations.geographicSaved) {
        settings.setValue(Keys::geographicExtentSaved, true);
        writeCorners(settings, kGeographicExtent, locations.geographicP1, locations.geographicP2);
    }
    if (locations.cartesianSaved) {
        settings.setValue(Keys::cartesianExtentSaved, true);
        writeCorners(settings, kCartesianExtent, locations.cartesianP1, locations.cartesianP2);
    }

    settings.setValue(Keys::proxyType, m_preferences.proxyType);
    settings.setValue(Keys::proxyHostname, m_preferences.proxyHostname);
    settings.setValue(Keys::proxyPort, m_preferences.proxyPort);
    settings.setValue(Keys::proxyUsername, m_preferences.proxyUsername);
    settings.setValue(Keys::proxyPassword, ProtectedData(getSettingsFolder(), true).protect(m_preferences.proxyPassword));
}

void GAppData::applyProxySettings()
{
    switch (m_preferences.proxyType) {
    case 1:
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        break;
    case 2:
    case 3: {
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        const auto type = m_preferences.proxyType == 2 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy;
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(type, m_preferences.proxyHostname, quint16(m_preferences.proxyPort), m_preferences.proxyUsername, m_preferences.proxyPassword));
        break;
    }
    default:
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    }
}
