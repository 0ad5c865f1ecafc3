/*
 * Adds the interface's component types, from the canvas and the widgets to the layouts, to the
 * registry that the caller passes in.
 */
#include "engine/ui/Ui.h"

#include "engine/scene/Classes.h"
#include "engine/ui/PostPass.h"

namespace afterhours {

void RegisterUiClasses(Classes& classes) {
    classes.Add<Canvas, CanvasGroup, ClipRect, Image, Label, PostPass, EventTrigger, PressGuard>();
    classes.Add<Button, Toggle, ToggleGroup, Slider, Dropdown, ScrollView, TextField>();
    classes.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
}

}  // namespace afterhours
