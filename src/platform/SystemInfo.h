#pragma once

#include <QString>

// What the program asks of the machine it runs on.
namespace SystemInfo {

// Processor architectures, numbered as the engine-path defaults expect them.
enum Architecture { ArchitectureX86 = 0, ArchitectureArm = 5, ArchitectureX64 = 9, ArchitectureArm64 = 12, ArchitectureUnknown = 0xffff };

Architecture processorArchitecture();
// The logged-on user's name (at most 1024 characters).
QString userName();
QString hostName();
// A text that identifies this computer and stays the same between runs.
QString machineId();

}  // namespace SystemInfo
