#pragma once

// Installs what the interface provides to the model library: message boxes and file dialogs for
// its messages and questions, and the map display of every package. main() and the interface
// tests call it once, after the application object exists.
namespace InterfaceServices {

void install();

}  // namespace InterfaceServices
