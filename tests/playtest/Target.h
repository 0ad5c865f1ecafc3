#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace afterhours {

// Something on the screen, as a player would point it out.
class Target {
public:
    // A label that contains the text; one that is exactly the text is preferred.
    static Target Text(std::string text) { return Target(ByText{std::move(text)}); }
    // "Name", or "Ancestor/Name".
    static Target Named(std::string path) { return Target(ByName{std::move(path)}); }
    static Target Tagged(std::string tag) { return Target(ByTag{std::move(tag)}); }
    static Target Of(ObjectOf object) { return Target(Ref<SceneObject>(object)); }
    // From the top left of a 1920 x 1080 screen.
    static Target At(float x, float y) { return Target(Vec2{x, ScreenSize.y - y}); }

    // On screen, and not behind an opaque cover.
    bool IsVisible() const;
    // A screen position at which the pointer reaches it now.
    std::optional<Vec2> TapPoint() const;
    // Any point of it, whatever lies above: where to drop something.
    std::optional<Vec2> Center() const;
    std::string Description() const;
    // The active objects that it could mean. Not for a point.
    std::vector<SceneObject*> Candidates() const;

private:
    struct ByText {
        std::string text;
    };
    struct ByName {
        std::string path;
    };
    struct ByTag {
        std::string tag;
    };
    using Kind = std::variant<ByText, ByName, ByTag, Ref<SceneObject>, Vec2>;

    explicit Target(Kind kind) : kind(std::move(kind)) {}

    Kind kind;
};

// The loaded scenes, the visible texts and what can be tapped.
std::string DescribeScreen();

}  // namespace afterhours
