#pragma once

// Installs the cell dialogs of the list packages (the well dialog for the well package) as the
// editors their cell, section and reset operations open.
void registerListCellEditors();
