/*
 * Adds the components and effects of the students to the class registry that the caller hands in.
 * The function keeps no state and creates none of these objects itself. It names the classes as
 * template arguments, which is why the header of each is included here.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/night/effects/BoredEffect.h"
#include "game/night/effects/BoredRateModifierEffect.h"
#include "game/night/effects/BoredomCureEffect.h"
#include "game/night/effects/CapabilityEffect.h"
#include "game/night/effects/DecayRateModifierEffect.h"
#include "game/night/effects/DynamicFieldAbilityEffect.h"
#include "game/night/effects/FatigueEffect.h"
#include "game/night/effects/FieldAbilityModifierEffect.h"
#include "game/night/effects/FieldDurationModifierEffect.h"
#include "game/night/effects/FieldItemCapacityEffect.h"
#include "game/night/effects/FieldMissionFailureGiftEffect.h"
#include "game/night/effects/FieldReturnGuaranteeEffect.h"
#include "game/night/effects/HallucinationEffect.h"
#include "game/night/effects/HelicopterHidingEffect.h"
#include "game/night/effects/HidingCostEffect.h"
#include "game/night/effects/InterceptEffect.h"
#include "game/night/effects/LeaveCompanionEffect.h"
#include "game/night/effects/NoFieldMissionEffect.h"
#include "game/night/effects/SpecificItemLootModifierEffect.h"
#include "game/night/effects/StudentEffect_AddAffectionPerTurn.h"
#include "game/night/effects/StudentEffect_AffectionPerTurnByName.h"
#include "game/night/effects/SurvivalDecayEffect.h"
#include "game/night/effects/TagEffect.h"
#include "game/night/effects/WeightModifierEffect.h"
#include "game/night/students/AffectionTextEffect.h"
#include "game/night/students/DraggableStudent.h"
#include "game/night/students/HeartSpawner.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/RoomCharacterDisplay.h"
#include "game/night/students/StudentAvatar.h"
#include "game/night/students/StudentNameTag.h"
#include "game/night/students/StudentTooltip.h"
#include "game/night/students/WantSign.h"

namespace afterhours {

// A new class needs both its include and a place in one of these lists. The compiler reports an
// unknown name, but a class that is left out of the lists compiles without complaint and is simply
// not registered by this function.
void RegisterStudentClasses(Classes& classes) {
    // AffectionTextEffect stands here in spite of its name: it animates a label, and its header
    // lies with the students and not with the effects.
    classes.Add<InteractableStudent, StudentTooltip, WantSign, AffectionTextEffect, HeartSpawner>();
    classes.Add<DraggableStudent, StudentNameTag, StudentAvatar, RoomCharacterDisplay>();

    // From here on the lists hold the classes from the effects folder, grouped roughly by subject,
    // so that a new one is easy to place and a double entry easy to notice.
    classes.Add<CapabilityEffect, TagEffect>();
    classes.Add<SurvivalDecayEffect, DecayRateModifierEffect, FatigueEffect, LeaveCompanionEffect>();
    classes.Add<BoredEffect, BoredRateModifierEffect, BoredomCureEffect>();
    classes.Add<StudentEffect_AddAffectionPerTurn, StudentEffect_AffectionPerTurnByName>();
    classes.Add<FieldAbilityModifierEffect, DynamicFieldAbilityEffect, FieldDurationModifierEffect>();
    classes.Add<FieldItemCapacityEffect, FieldReturnGuaranteeEffect, NoFieldMissionEffect>();
    classes.Add<FieldMissionFailureGiftEffect, HidingCostEffect, WeightModifierEffect>();
    classes.Add<InterceptEffect, HallucinationEffect, HelicopterHidingEffect, SpecificItemLootModifierEffect>();
}

}  // namespace afterhours
