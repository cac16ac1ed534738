/*
 * Counts the living scopes, so an inner one's end leaves the outer in effect.
 */
#include "core/model/StoredRowsKept.h"

namespace {

int openScopes = 0;

}  // namespace

StoredRowsKept::StoredRowsKept() { ++openScopes; }

StoredRowsKept::~StoredRowsKept() { --openScopes; }

bool StoredRowsKept::inEffect() { return openScopes > 0; }
