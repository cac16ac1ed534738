#pragma once

// How the process finds its local time zone.
namespace ProcessTimeZone {

// The system's zone file, which the C library reads when TZ is not set.
constexpr const char* kSystemZoneFile = "/etc/localtime";

// Without TZ the GNU C library looks at the system's zone file again (a stat of its path) at
// every conversion between local and universal time, and the program makes many of them (each
// time step of a model's periods, several a step, at every import and build). Naming the same
// file in TZ keeps the zone the library read first: the same local time, with no look at the
// file afterwards. A zone the system is switched to while the program runs is then taken at its
// next start. Leaves TZ alone when it is set, or when the zone file cannot be read (the library
// then keeps to universal time either way); true when it set TZ. Call it at the start of main,
// before any thread is started.
bool readZoneFileOnce(const char* zoneFile = kSystemZoneFile);

}  // namespace ProcessTimeZone
