#pragma once

// Installs the parts of the object tree that stand above it: the seven top-level folders of a
// new tree and the emptying of the tree and its docks when a project closes. Called by
// InterfaceServices::install().
namespace ObjectTreeServices {

void install();

}  // namespace ObjectTreeServices
