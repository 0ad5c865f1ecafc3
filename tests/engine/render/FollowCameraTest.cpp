/*
 * Checks where a FollowCamera puts the main camera: on its target at first, then trailing it, and
 * within bounds. SetUp runs one frame, so each test begins with the camera in place.
 */
#include "engine/render/FollowCamera.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

class Following : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
- {name: Camera, components: {Camera: {}}}
- {name: Follower, components: {FollowCamera: {target: "@Player", lensSize: 9, damping: 0.5}}}
- {name: Player, at: [3, 4]}
)");
        Step();
    }

    static Vec2 CameraPosition() { return Camera::Main()->GetTransform().Position(); }
};

TEST_F(Following, StartsOnItsTargetAndTrailsItEvenlyThroughUnevenFrames) {
    EXPECT_EQ(CameraPosition(), (Vec2{3, 4}));
    EXPECT_EQ(Camera::Main()->orthographicSize, 9);
    Transform& player = Named("Player").GetTransform();
    for (int frame = 0; frame < 120; ++frame) {
        const float seconds = frame % 3 ? 0.01f : 0.05f;
        player.anchoredPosition.x += 5 * seconds;
        application->Step(seconds);
        if (frame < 100) continue;
        // The lag has settled by now and matches 5 * 0.5 / ln(100), that of a camera closing 99%
        // of a gap in 0.5 seconds.
        EXPECT_NEAR(player.Position().x - CameraPosition().x, 0.543f, 0.001f);
    }
}

TEST_F(Following, KeepsTheViewInItsBoundsAndCentresWhereTheyAreTooNarrow) {
    // The view is 32 by 18: x stops at 16, half its width, and y takes the middle of 10.
    Named<FollowCamera>("Follower").bounds = Rect{{0, 0}, {100, 10}};
    Step();
    EXPECT_EQ(CameraPosition(), (Vec2{16, 5}));
}

}  // namespace
}  // namespace afterhours
