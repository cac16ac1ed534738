#pragma once

#include <QString>

// Key of a new data object or record: a random UUID's 16 bytes (RFC 4122 order) in base64 with
// the URL-safe characters "-" and "_", cut to 22 characters.
QString createGuidKey();
