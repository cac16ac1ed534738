#pragma once

// Installs what the interface provides to the model library: message boxes and file dialogs for
// its messages and questions, and the map display of every package; and the map view the
// application data holds. main() and the interface
// tests call it once, after the application object exists.
class MapView;

namespace InterfaceServices {

void install();
// The packages the model library makes from then on draw on `view` until their model has an item
// (then on its map): the shell hands its map view as it is built, and takes it back as it goes
// (only its own: nothing when another view was handed since).
void drawPackagesOn(MapView& view);
void stopDrawingPackagesOn(const MapView& view);

}  // namespace InterfaceServices
