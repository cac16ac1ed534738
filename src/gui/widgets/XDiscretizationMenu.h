#pragma once

#include "gui/widgets/XMenu.h"

// The main window's Discretization menu as the areas below the menus see it: the selectors of
// period, time step, layer and species that a model item or a dialog refills or steps. The
// menus' DiscretizationMenu builds it.
class XDiscretizationMenu : public XMenu
{
    Q_OBJECT

public:
    using XMenu::XMenu;

    virtual void updateSpeciesComboBox() = 0;
    // The period, time-step, layer and species lists, as a model becomes active.
    virtual void refillSelectors() = 0;
    virtual void enterNavigationMode() = 0;
    // One layer up or down in the layer list.
    virtual void LayerUp_slot() = 0;
    virtual void LayerDown_slot() = 0;
};
