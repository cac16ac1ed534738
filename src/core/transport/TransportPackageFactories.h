#pragma once

// Installs the factory that gives every new transport model (ZMt3dData) its ten packages, and the
// checks of the files its import passes over. They are in place once the model library is loaded.
void registerTransportPackageFactory();
