#include <set>

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Transform.h"
#include "game/search/GameTimeSystem.h"
#include "game/search/SearchGameManager.h"
#include "game/search/map/ActivityPoint.h"
#include "game/search/map/DepthSorted.h"
#include "game/search/map/EvacuationEntrance.h"
#include "game/search/map/MapGenerator.h"
#include "game/search/player/PlayerController2D.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

// Open grass past the far end of the road, where nothing stands.
constexpr Vec2 OpenGround{112, -46};
constexpr LayerMask Obstacles = LayerMask::Of(1) | LayerMask::Of(2);
// What a drawing shows where it is at least half opaque.
constexpr float Seen = 0.5f;

Vec2 WhereInPicture(const SpriteRenderer& sprite, Vec2 point) {
    const Rect bounds = sprite.WorldBounds();
    return {(point.x - bounds.min.x) / bounds.size.x, (point.y - bounds.min.y) / bounds.size.y};
}

// How far out from the middle of a sprite its drawing is seen that way, in world units.
float DrawnReach(const SpriteRenderer& sprite, Vec2 direction) {
    const Vec2 middle = sprite.WorldBounds().Center();
    float reach = 0;
    for (float along = 0;; along += 0.005f) {
        const Vec2 at = WhereInPicture(sprite, middle + direction * along);
        if (at.x < 0 || at.y < 0 || at.x > 1 || at.y > 1) return reach;
        if (sprite.picture->AlphaAt(at) >= Seen) reach = along;
    }
}

// The height of the map at which the lowest seen row of a sprite's drawing lies.
float DrawnFoot(const SpriteRenderer& sprite) {
    const Vec2 pixels = sprite.picture->Size();
    const Rect bounds = sprite.WorldBounds();
    for (int row = 0; row < pixels.y; ++row) {
        for (int column = 0; column < pixels.x; ++column) {
            const Vec2 at{(column + 0.5f) / pixels.x, (row + 0.5f) / pixels.y};
            if (sprite.picture->AlphaAt(at) >= Seen) return bounds.min.y + at.y * bounds.size.y;
        }
    }
    return bounds.Center().y;
}

struct MapLooksTest : GameTest {
    void SetUp() override {
        Play("include common/start-search.play");
        GameTimeSystem::Instance->AdvanceTime(30);
        player.Await("the bus", [] { return Game().IsPlayerControllable(); });
        ASSERT_FALSE(Physics::OverlapCircle(OpenGround, 12, Obstacles, Triggers::Skip));
    }

    static SearchGameManager& Game() { return *SearchGameManager::Instance; }
    static SceneObject& Walker() { return Game().Player().Owner(); }
    static const SpriteRenderer& Figure() { return *Walker().FindChild("Figure")->Get<SpriteRenderer>(); }
    static float WalkerRadius() { return Walker().Get<CircleCollider>()->radius; }
    static Vec2 Feet() { return Walker().GetTransform().Position(); }

    void StandAt(Vec2 place) {
        Walker().GetTransform().SetPosition(place);
        player.Step(4);
    }

    SceneObject& PlaceOnOpenGround(SceneObject* kind) {
        SceneObject* placed =
            Instantiate(kind, nullptr, [](SceneObject& copy) { copy.GetTransform().SetPosition(OpenGround); });
        player.Step(2);
        return *placed;
    }
};

// The ring shows the zone that takes E: standing on its band brings the prompt, and a step off it takes the prompt
// away, all round. The player is in the zone once their own circle touches it, so that step is their width.
TEST_F(MapLooksTest, AnActivitysPromptShowsOnItsRingAndNotBeyond) {
    const float offTheRing = WalkerRadius() + 0.05f;
    for (const ActivitySpawnEntry& entry : Game().ActivitySpawnEntries()) {
        SceneObject& placed = PlaceOnOpenGround(entry.prefab);
        const std::string name = entry.Activity()->ActivityName();
        const SpriteRenderer& ring = *placed.FindChild("Marker/Ring")->Get<SpriteRenderer>();
        const SceneObject& prompt = *placed.FindChild("Hint");
        const Vec2 middle = ring.WorldBounds().Center();
        for (float degrees = 0; degrees < 360; degrees += 45) {
            const Vec2 way = Vec2{1, 0}.Rotated(degrees);
            const float edge = DrawnReach(ring, way);
            StandAt(middle + way * (edge - 0.05f));
            EXPECT_TRUE(prompt.IsActive()) << name << " on its ring, " << degrees << " degrees round";
            StandAt(middle + way * (edge + offTheRing));
            EXPECT_FALSE(prompt.IsActive()) << name << " off its ring, " << degrees << " degrees round";
        }
        DestroyNow(&placed);
    }
}

// The zone reaches on to the kerb, past the mark, so that walking on to the bus still boards; but all of the mark is
// in.
TEST_F(MapLooksTest, AnywhereOnTheBoardingMarkBoards) {
    Game().Debug_CompleteAll();
    player.Step();
    const auto& entrance = *FindFirst<EvacuationEntrance>();
    const SpriteRenderer& mark = *entrance.Get<SpriteRenderer>();
    for (float degrees = 0; degrees < 360; degrees += 45) {
        const Vec2 way = Vec2{1, 0}.Rotated(degrees);
        StandAt(mark.WorldBounds().Center() + way * (DrawnReach(mark, way) - 0.05f));
        EXPECT_TRUE(entrance.IsPlayerInside()) << degrees << " degrees round";
    }
}

// Something that stands on the map, and the band of heights at which it meets the ground: between its origin and the
// lowest row of its drawing. Whoever stands below the band is in front of it, and above it behind.
struct Standing {
    const SceneObject* thing;
    float lowest;
    float highest;
};

std::vector<Standing> StandingIn(const SceneObject& placed) {
    std::vector<Standing> found;
    for (const DepthSorted* sorted : placed.GetAllInChildren<DepthSorted>()) {
        const SpriteRenderer* sprite = sorted->Owner().GetInChildren<SpriteRenderer>();
        if (!sprite || !sprite->picture) continue;
        const float origin = sorted->GetTransform().Position().y;
        const float drawn = DrawnFoot(*sprite);
        found.push_back({&sorted->Owner(), std::min(origin, drawn), std::max(origin, drawn)});
    }
    return found;
}

// Every kind of thing that stands on the day's map: the park's pieces, one of each look, and all that the day places.
std::vector<SceneObject*> StandingKinds(const SearchGameManager& game) {
    std::vector<SceneObject*> kinds;
    std::set<std::string> looks;
    const SceneObject& park = *Assets::FindTemplate("search/park");
    for (const DepthSorted* sorted : park.GetAllInChildren<DepthSorted>(Inactive::Include)) {
        // A piece is what a group of the park holds; a group has nothing but its transform.
        SceneObject* piece = &sorted->Owner();
        while (piece->Parent() != &park && piece->Parent()->Components().size() > 1) piece = piece->Parent();
        const SpriteRenderer* sprite = sorted->Owner().GetInChildren<SpriteRenderer>(Inactive::Include);
        if (sprite && sprite->picture && looks.insert(piece->Name() + " " + sprite->picture->Name()).second)
            kinds.push_back(piece);
    }
    const MapGenerator& generator = *FindFirst<MapGenerator>();
    std::ranges::copy(generator.PointTemplates(), std::back_inserter(kinds));
    for (const ActivitySpawnEntry& entry : game.ActivitySpawnEntries()) kinds.push_back(entry.prefab);
    return kinds;
}

// Whoever stands lower on the map is drawn over the other where they overlap on screen: the player walks past each
// kind of standing thing just in front of it and just behind it.
TEST_F(MapLooksTest, ThePlayerWalkingPastAnythingThatStandsIsDrawnInDepthOrder) {
    constexpr float Just = 0.05f;
    const std::vector<SceneObject*> kinds = StandingKinds(Game());
    ASSERT_GT(kinds.size(), 20);
    for (SceneObject* kind : kinds) {
        SceneObject& placed = PlaceOnOpenGround(kind);
        const std::vector<Standing> standing = StandingIn(placed);
        ASSERT_FALSE(standing.empty()) << kind->Name();
        float left = OpenGround.x, right = OpenGround.x, lowest = OpenGround.y, highest = OpenGround.y;
        for (const Standing& each : standing) {
            for (const SpriteRenderer* sprite : each.thing->GetAllInChildren<SpriteRenderer>()) {
                left = std::min(left, sprite->WorldBounds().min.x);
                right = std::max(right, sprite->WorldBounds().Max().x);
            }
            lowest = std::min(lowest, each.lowest);
            highest = std::max(highest, each.highest);
        }
        const float halfFigure = Figure().WorldBounds().size.x / 2;
        const auto isClear = [&](float y) {
            Physics::SyncTransforms();
            for (float x = left - halfFigure; x <= right + halfFigure; x += 0.1f) {
                if (Physics::OverlapCircle({x, y}, WalkerRadius(), Obstacles, Triggers::Skip)) return false;
            }
            return true;
        };
        float inFront = lowest - Just, behind = highest + Just;
        while (!isClear(inFront)) inFront -= Just;
        while (!isClear(behind)) behind += Just;

        for (const float line : {inFront, behind}) {
            int checked = 0;
            StandAt({left - halfFigure, line});
            Input::InjectKey(Key::D, true);
            for (int frame = 0; Feet().x < right + halfFigure && frame < 60 * 10; ++frame) {
                player.Step();
                const Rect figure = Figure().WorldBounds();
                for (const Standing& each : standing) {
                    for (const SpriteRenderer* sprite : each.thing->GetAllInChildren<SpriteRenderer>()) {
                        if (sprite->sortingLayer != Figure().sortingLayer || !sprite->WorldBounds().Overlaps(figure))
                            continue;
                        const std::string where = Format("{0} at {1}, player's feet at {2}", sprite->Owner().Path(),
                                                         sprite->GetTransform().Position(), Feet());
                        if (Feet().y < each.lowest - Just / 2) {
                            EXPECT_GT(Figure().Order(), sprite->Order()) << "in front of " << where;
                            ++checked;
                        } else if (Feet().y > each.highest + Just / 2) {
                            EXPECT_LT(Figure().Order(), sprite->Order()) << "behind " << where;
                            ++checked;
                        }
                    }
                }
            }
            Input::InjectKey(Key::D, false);
            EXPECT_GE(Feet().x, right + halfFigure) << kind->Name() << ": the walk at " << line << " was stopped";
            EXPECT_GT(checked, 0) << kind->Name() << ": the walk at " << line << " never crossed it on screen";
        }
        DestroyNow(&placed);
    }
}

}  // namespace
}  // namespace afterhours
