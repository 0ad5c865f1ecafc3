#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/night/talk/Talk.h"

namespace afterhours {

class InteractableLampGenie;

// One wish that the genie can offer. It sits on a child of the genie.
class LampWishComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void Bind(InteractableLampGenie* value);
    InteractableLampGenie* Genie() const { return genie; }
    bool IsPoolEnabled() const { return includeInWishPool && IsActiveAndEnabled(); }

    virtual void InitializeWish() {}
    // True if the wish makes sense now. It may settle what its text and its effect will be about.
    virtual bool PrepareForOffer() { return true; }
    virtual std::string GetChoiceText() const = 0;
    // What is heard if the player picks the wish. Writing it does not yet grant anything.
    virtual Talk BuildWishBranch();

protected:
    // Takes effect, and gives the genie's comment.
    virtual Talk Grant() = 0;

private:
    bool includeInWishPool = true;

    Ref<InteractableLampGenie> genie;
};

}  // namespace afterhours
