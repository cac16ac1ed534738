#pragma once

#include <QString>

// Names and version of the program, as shown in titles and used for the settings groups.
namespace ApplicationInfo {

QString applicationName();   // "Gravale"
QString organisationName();  // "Vantrel Software"
QString versionText();       // "11.0.4"
// "Built by Gravale 11.0.4": how the engines' input files name their maker.
QString builtByText();

}  // namespace ApplicationInfo
