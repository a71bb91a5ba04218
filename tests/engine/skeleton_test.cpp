/*
 * Drives a small two-bone doll through playback, events, queueing, mirroring, skins and broken
 * input, using assets written in place. The fixture registers a rig, a doll that extends it and
 * one live object, then gathers the doll's events and the entry callbacks wired by Watched in a
 * single list, so tests can compare the order across both sources. Time moves either through Wait,
 * which the time scale affects, or through Advance, which hands the doll one exact step.
 */
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonTest : public SceneTest {
 protected:
  SkeletonTest() {
    AddAsset("skeletons/doll.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
      <g id="arm" data-pivot="100 100"><rect x="0" y="90" width="100" height="20" fill="#FF0000"/></g>
      <g id="sleeve"><rect x="0" y="90" width="100" height="20" fill="#0000FF"/></g></svg>)");
    // Hand names arm as its parent before arm is declared, so bone order in the file is free.
    // Swing has events at 0 and at its full length, which covers both edges of a pass.
    AddAsset("skeletons/rig.xml", R"(<Skeleton>
      <Bone name="hand" parent="arm" at="0 100"/><Bone name="arm"/><Slot name="arm"/>
      <Animation name="idle" length="1"/>
      <Animation name="swing" length="0.1" ease="linear">
        <Bone name="arm" rotate="0:0 0.1:90"/><Event name="on" at="0"/><Event name="hit" at="0.04"/><Event name="off" at="0.1"/>
      </Animation></Skeleton>)");
    AddAsset("skeletons/Doll.xml", R"(<Skeleton extends="rig.xml" art="doll.svg">
      <Skin name="dressed"><Picture slot="arm" part="sleeve"/></Skin>
      <Animation name="slow" like="swing" length="1"/></Skeleton>)");
    doll =
        InWorld(R"(<Object><Skeleton name="Skin" skeleton="Skeleton/Doll"/></Object>)").Get<Skeleton>("Skin");
    doll->OnEvent.Connect(doll,
                          [this](AnimationEntry&, const std::string& event) { notes.push_back(event); });
  }

  AnimationEntryPtr Watched(AnimationEntryPtr entry) {
    const auto note = [this, name = entry->Name()](const char* what) {
      // The handler copies the name and the pointer, so it outlives note, but the text behind the
      // pointer must live as long: pass string literals.
      return [=, this] { notes.push_back(name + what); };
    };
    entry->OnStart.Connect(doll, note(" starts"));
    entry->OnComplete.Connect(doll, note(" completes"));
    entry->OnInterrupt.Connect(doll, note(" is interrupted"));
    entry->OnEnd.Connect(doll, note(" ends"));
    return entry;
  }

  Ref<Skeleton> doll;
  std::vector<std::string> notes;
};

TEST_F(SkeletonTest, EachEventFiresOncePerPassAtAnySpeed) {
  for (const float speed : {0.5f, 1.0f, 3.0f, 40.0f}) {
    notes.clear();
    Time().SetScale(speed);
    doll->Play("swing", true);
    // The wait scales to 6.02 seconds of animation, 60 passes of 0.1 with 0.02 to spare. At speed
    // 40 one frame spans several passes (at 60 frames a second, 0.67 seconds or nearly 7), hence
    // the tolerance.
    Wait(6.02f / speed);
    const auto passes = std::ranges::count(notes, "off");
    EXPECT_NEAR(static_cast<double>(passes), 60, speed == 40 ? 7 : 0) << speed;
    for (size_t i = 0; i < notes.size(); ++i)
      ASSERT_EQ(notes[i], (std::array{"on", "hit", "off"}[i % 3])) << speed;
  }
}

TEST_F(SkeletonTest, AReversedEntryFiresItsEventsBackwardsAndOnlyOnce) {
  doll->Play("swing")->reversed = true;
  Wait(1);
  EXPECT_THAT(notes, ElementsAre("off", "hit", "on"));
}

TEST_F(SkeletonTest, AQueuedEntryTakesOverWithTheTimeThatIsLeft) {
  Watched(doll->Play("swing"));
  const AnimationEntryPtr idle = Watched(doll->Queue("idle", true));
  // One step overshoots swing's 0.1 by 0.25, and idle must begin with that remainder instead of at
  // 0.
  doll->Advance(0.35f);
  EXPECT_THAT(notes, ElementsAre("swing starts", "on", "hit", "off", "swing completes",
                                 "swing is interrupted", "swing ends", "idle starts"));
  EXPECT_NEAR(idle->Time(), 0.25f, 1e-5f);
}

TEST_F(SkeletonTest, AListenerMayStartAnotherAnimation) {
  const AnimationEntryPtr swing = Watched(doll->Play("swing"));
  // The entry's listener runs before the doll's. Play ends swing on the spot, so "hit" is noted
  // after "swing ends", and "off" and "completes" never come.
  swing->OnEvent.Connect(doll, [this](const std::string& event) {
    if (event == "hit") doll->Play("idle");
  });
  Wait(0.5f);
  EXPECT_THAT(notes, ElementsAre("swing starts", "on", "swing is interrupted", "swing ends", "hit"));
  EXPECT_TRUE(doll->IsPlaying("idle"));
}

TEST_F(SkeletonTest, BonesFollowAStretchedAnimationAndTheMirror) {
  doll->Play("slow");
  // Stretched tenfold, swing is half done at 0.5, so the arm has turned 45 degrees clockwise, read
  // as -45. The hand, one unit left of the pivot, moves to (-0.7071, 0.7071).
  doll->Advance(0.5f);
  EXPECT_NEAR(doll->BoneRotation("hand"), -45, 1e-3f);
  EXPECT_LT(Distance(doll->BonePosition("hand"), {-0.7071f, 0.7071f}), 1e-3f);
  doll->Self().SetMirrored(true);
  EXPECT_GT(doll->BonePosition("hand").x, 0.7f);
}

TEST_F(SkeletonTest, SkinsAndTheMaskDecideWhatIsDrawn) {
  const auto armColor = [this] {
    // Pixel (25, 50) is world (-0.5, 0), halfway along the arm.
    return Camera::Photograph(doll->Self(), {Vec2(-1), Vec2(1)}, {100, 100}).At(25, 50);
  };
  EXPECT_EQ(armColor(), Color::Rgb(0xFF0000));
  doll->SetSkins({"dressed"});
  EXPECT_EQ(armColor(), Color::Rgb(0x0000FF));
  // The arm spans y from -0.1 to 0.1, wholly below this mask.
  doll->SetMask(Rect{{-1, 0.2f}, {1, 1}});
  EXPECT_EQ(armColor(), kClear);
}

TEST_F(SkeletonTest, ABrokenFileNamesItsPlace) {
  for (const char* line :
       {"<Bone name='a' parent='a'/>", "<Slot name='s' part='wing'/>", "<Animation name='x' like='y'/>",
        "<Animation name='x' length='1'><Bone name='arm' x='1:0 0:1'/></Animation>"}) {
    AddAsset("skeletons/Broken.xml", fmt::format("<Skeleton extends='Doll.xml'>\n{}</Skeleton>", line));
    EXPECT_THAT([] { SkeletonData::Load("Skeleton/Broken"); },
                testing::ThrowsMessage<Error>(HasSubstr("Broken.xml:2")));
  }
}

}  // namespace
}  // namespace velkaro
