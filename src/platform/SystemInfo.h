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
// A text that identifies this computer and stays the same between runs: the system's machine id
// (or a stand-in) under a keyed hash of this program's own, so that a lock file beside a project
// never carries the system's id itself, which other programs may trust.
QString machineId();
// The same hash of a given raw id.
QString machineIdFrom(const QByteArray& rawId);
// The system's own id of this computer (or its stand-in), unhashed: for recognising what earlier
// versions wrote, never to be written or shown.
QString systemMachineId();

}  // namespace SystemInfo
