#include <SDL.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <thread>
#include <tuple>

#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

class RenderTest : public SceneTest {
 protected:
  RenderTest() {
    Screen().SetActualSize({384, 216});
    AddAsset("art/Hut.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 20 20">
      <rect width="20" height="20" fill="#FFFFFF"/><rect width="10" height="10" fill="#000000" class="window"/></svg>)");
  }
  // "Wide": a full-screen backdrop of one opaque colour, as large as the canvas's pictures of the kind.
  void AddBlueBackdrop() {
    AddAsset("art/Wide.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1350" viewBox="0 0 2400 1350">
      <rect width="2400" height="1350" fill="#0000FF"/></svg>)");
  }
  // In steps of 1/255, over every channel of every pixel.
  static int LargestDifference(const Bitmap& a, const Bitmap& b) {
    EXPECT_EQ(a.size, b.size);
    int largest = 0;
    for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
      for (const int shift : {0, 8, 16, 24}) {
        largest = std::max(largest, std::abs(static_cast<int>(a.pixels[i] >> shift & 255) -
                                             static_cast<int>(b.pixels[i] >> shift & 255)));
      }
    }
    return largest;
  }
  static void ExpectColor(const Bitmap& shot, Vec2 world, unsigned rgb) {
    const glm::ivec2 point = Camera::ToScreen(world);
    const Color seen = shot.At(point.x, shot.size.y - point.y);
    const Color off = seen - Color::Rgb(rgb);
    EXPECT_LT(std::abs(off.r) + std::abs(off.g) + std::abs(off.b), 0.06f)
        << seen.Hex() << " at " << world.x << "," << world.y;
  }
};

TEST_F(RenderTest, SpritesSortByOrderThenByWhereTheyStand) {
  InWorld(
      R"(<Object><Sprite picture="Hut" color="#FF0000" at="0 0"/><Sprite picture="Hut" color="#00FF00" at="0 0.2"/>
    <Sprite picture="Hut" color="#0000FF" at="5 0.2" order="1"/><Sprite picture="Hut" at="5 0"/></Object>)");
  const Bitmap shot = Camera::Screenshot();
  ExpectColor(shot, {0.5f, 0}, 0xFF0000);
  ExpectColor(shot, {5.5f, 0}, 0x0000FF);
  EXPECT_EQ(Service<Graphics>().DrawCalls(), 1);
}

TEST_F(RenderTest, NightDarkensAllButWindowsLampsAndTheCanvas) {
  InWorld(
      R"(<GlobalLight color="night"><Sprite picture="Hut"/><Sprite picture="Hut" at="4 0"><Lamp radius="4"/></Sprite>
    <Sprite picture="Hut" at="-4 0" lit="false"/></GlobalLight>)");
  OnCanvas(R"(<Image color="#FFFFFF" size="200" anchor="top"/>)");
  const Bitmap shot = Camera::Screenshot();
  ExpectColor(shot, {-0.5f, -0.5f}, 0x6E76A9);
  ExpectColor(shot, {-0.5f, 0.5f}, 0xFFE9A0);
  ExpectColor(shot, {4.5f, -0.3f}, 0xFFE6B0);
  ExpectColor(shot, {-3.5f, 0}, 0xFFFFFF);
  ExpectColor(shot, {0, 4.5f}, 0xFFFFFF);
}

// Where OpenGL cannot be had the game draws with SDL's software renderer, which reads outside a large texture
// for a triangle across the screen, turned or not, unless it is cut smaller; and draws some of the pieces of
// a middling upright picture not at all if they share their corners. In the release build that read crashes
// the test; here the pictures must also come out whole, each part of them where it belongs, and a polygon's
// colours must run from corner to corner across its pieces.
TEST_F(RenderTest, TheSoftwareRendererDrawsLargeAndMiddlingPicturesWhole) {
  static SDL_Renderer* const software =
      SDL_CreateSoftwareRenderer(SDL_CreateRGBSurface(0, 16, 16, 32, 0, 0, 0, 0));
  Service<Graphics>().UseRenderer(software);
  Screen().SetActualSize({1920, 1080});
  struct Case {
    std::string picture;
    // Its size on the canvas, or none to fill the screen.
    glm::ivec2 size;
    int turn;
    // The part of the picture that is checked, a share of its size about its middle.
    float share;
  };
  const Case cases[] = {{"Wide", {}, 0, 0.4f},
                        {"Wide", {}, 10, 0.4f},
                        {"Tall", {100, 180}, 0, 0.9f},
                        {"Tall", {100, 180}, 20, 0.5f},
                        {"Middling", {500, 700}, 0, 0.9f}};
  // Blue throughout, and red from none at the left edge to full at the right.
  for (const auto& [name, width, height] :
       {std::tuple{"Wide", 2400, 1350}, std::tuple{"Tall", 100, 180}, std::tuple{"Middling", 500, 700}}) {
    AddAsset(fmt::format("art/{}.svg", name),
             fmt::format(
                 R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">
      <linearGradient id="ramp"><stop offset="0" stop-color="#0000FF"/><stop offset="1" stop-color="#FF00FF"/>
      </linearGradient><rect width="{0}" height="{1}" fill="url(#ramp)"/></svg>)svg",
                 width, height));
  }
  for (const auto& [picture, size, turn, share] : cases) {
    const bool fills = size == glm::ivec2();
    SCOPED_TRACE(fmt::format("{} turned {}", picture, turn));
    Object& backdrop = OnCanvas(fmt::format(
        R"(<Image color="#000000" size="fill"><Image picture="{}" size="{}" rotate="{}"/></Image>)", picture,
        fills ? "fill" : fmt::format("{} {}", size.x, size.y), turn));
    const Bitmap shot = Camera::Screenshot();
    const Vec2 shown = fills ? Vec2(shot.size) : Vec2(size) * Screen().CanvasScale();
    const glm::ivec2 from = glm::ivec2((Vec2(shot.size) - shown * share) / 2.0f);
    const glm::ivec2 to = glm::ivec2((Vec2(shot.size) + shown * share) / 2.0f);
    // No piece is missing, nor any gap between them.
    int gaps = 0;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) gaps += shot.At(x, y).b < 0.9f;
    }
    EXPECT_EQ(gaps, 0);
    // Along the screen's middle row, however the picture is turned about its middle, the red grows with the
    // distance along the picture's width: cos(turn) of the distance across the screen.
    const float cosine = std::cos(static_cast<float>(turn) * std::numbers::pi_v<float> / 180);
    for (const float across : {-0.2f, -0.1f, 0.1f, 0.2f}) {
      const Vec2 at = Vec2(shot.size) / 2.0f + Vec2(across * shown.x, 0);
      const float red = shot.At(static_cast<int>(at.x), static_cast<int>(at.y)).r;
      EXPECT_NEAR(red, 0.5f + across * cosine, 0.03f)
          << fmt::format("at {:.1f} of the picture's width", across);
    }
    // Unless it covers the whole screen unturned, it leaves the screen's corners.
    const Rect view = Camera::View();
    const bool covered = fills && turn == 0;
    for (const Vec2 corner : {Vec2(0.01f), Vec2(0.99f), Vec2(0.01f, 0.99f), Vec2(0.99f, 0.01f)}) {
      const glm::ivec2 point = Camera::ToScreen(view.At(corner));
      const Color seen = shot.At(point.x, shot.size.y - point.y);
      EXPECT_EQ(seen.b > 0.5f, covered) << seen.Hex() << " at a corner";
    }
    backdrop.Destroy();
  }
  // Red at the left edge and green at the right, as lamplight tints a patch corner by corner.
  Graphics& graphics = Service<Graphics>();
  const Bitmap& lit = graphics.DrawToBitmap({1920, 1080}, Color::Rgb(0), [&graphics] {
    const Raster white = graphics.White();
    const Vec2 uv = white.uv.Center();
    const Color red = Color::Rgb(0xFF0000);
    const Color green = Color::Rgb(0x00FF00);
    const Vertex corners[] = {
        {{0, 0}, uv, red}, {{1920, 0}, uv, green}, {{1920, 1080}, uv, green}, {{0, 1080}, uv, red}};
    graphics.AddPolygon(white.texture, corners);
  });
  for (const float across : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    const Color seen = lit.At(static_cast<int>(across * 1920), 540);
    EXPECT_NEAR(seen.r, 1 - across, 0.03f) << fmt::format("at {:.1f} of the width", across);
    EXPECT_NEAR(seen.g, across, 0.03f) << fmt::format("at {:.1f} of the width", across);
  }
}

TEST_F(RenderTest, TheCanvasClipsFadesFillsAndGreys) {
  OnCanvas(R"(<Image color="#000000" size="fill">
    <Box size="200" clip="true" opacity="0.5"><Image color="#FFFFFF" size="400"/></Box>
    <Image picture="Hut" at="400 0" fill="0.4" fill-from="clockwise"/>
    <Image picture="Ui/bar-red" size="200 100" at="-400 0" fill="0.5" greyed="true"/></Image>)");
  const Bitmap shot = Camera::Screenshot();
  ExpectColor(shot, {0.5f, 0}, 0x808080);
  ExpectColor(shot, {1.5f, 0}, 0x000000);
  ExpectColor(shot, {4.7f, -0.2f}, 0xFFFFFF);
  ExpectColor(shot, {4.2f, -0.8f}, 0x000000);
  ExpectColor(shot, {-4.5f, 0}, 0x666666);
  ExpectColor(shot, {-3.5f, 0}, 0x000000);
}

// A list shows where it stands by a bar at its edge, unless it is told not to.
TEST_F(RenderTest, AScrollViewDrawsItsBarUnlessToldNot) {
  OnCanvas(R"(<Image color="#000000" size="fill">
    <ScrollView size="400" at="-300 0"><Column><Image color="#000000" size="200 1600"/></Column></ScrollView>
    <ScrollView size="400" at="300 0" bar="false"><Column><Image color="#000000" size="200 1600"/></Column></ScrollView>
    </Image>)");
  const Bitmap shot = Camera::Screenshot();
  const glm::ivec2 withBar = Camera::ToScreen({-1.02f, 1.5f});
  EXPECT_NE(shot.At(withBar.x, shot.size.y - withBar.y).Hex(), Color::Rgb(0x000000).Hex());
  ExpectColor(shot, {4.98f, 1.5f}, 0x000000);
}

// A picture that covers the screen and reaches past its edges is rasterised only as far as it shows, once,
// even while it zooms within a clip of its own.
TEST_F(RenderTest, APictureLargerThanTheScreenIsRasterisedOnlyWhereItShows) {
  Screen().SetActualSize({1920, 1080});
  AddAsset("art/Wide.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1350" viewBox="0 0 2400 1350">
      <rect width="2400" height="1350" fill="#0000FF"/><rect width="1200" height="1350" fill="#FF0000"/>
      <rect x="240" width="240" height="1350" fill="#00FF00"/></svg>)");
  Object& box = OnCanvas(R"(<Box size="fill" clip="true">
    <Image picture="Wide" size="fill" min-width="2400" min-height="1350" fit="cover" float="true"/></Box>)");
  const Graphics& graphics = Service<Graphics>();
  const int64_t before = graphics.RasterisedPixels();
  const Bitmap shot = Camera::Screenshot();
  EXPECT_EQ(graphics.RasterisedPixels() - before, 1920 * 1080);
  for (const auto& [x, rgb] : std::map<int, unsigned>{{2, 0x00FF00},
                                                      {236, 0x00FF00},
                                                      {244, 0xFF0000},
                                                      {956, 0xFF0000},
                                                      {964, 0x0000FF},
                                                      {1917, 0x0000FF}}) {
    EXPECT_EQ(shot.At(x, 540).Hex(), Color::Rgb(rgb).Hex()) << x;
  }

  box.SetScale(Vec2(0.9f));
  (void)Camera::Screenshot();
  box.SetScale(Vec2(1));
  (void)Camera::Screenshot();
  EXPECT_EQ(graphics.RasterisedPixels() - before, 1920 * 1080);
}

// On a screen whose proportions put the picture's edge on a twentieth, a zoom that strays from it by less
// than half a pixel keeps what was rasterised.
TEST_F(RenderTest, AZoomingPictureWhoseEdgeFallsOnATwentiethIsRasterisedOnce) {
  Screen().SetActualSize({1366, 767});
  AddBlueBackdrop();
  Object& table = OnCanvas(R"(<Panel size="fill" margin="-28" padding="28" float="true">
    <Box size="fill" clip="true"><Image picture="Wide" size="fill" min-width="2400" min-height="1350"
      fit="cover" float="true"/></Box></Panel>)");
  const Graphics& graphics = Service<Graphics>();
  const int64_t before = graphics.RasterisedPixels();
  int64_t once = 0;
  for (const float scale : {0.8f, 0.83f, 0.87f, 0.9f, 0.93f, 0.96f, 0.98f, 0.99f, 1.0f}) {
    table.SetScale(Vec2(scale));
    (void)Camera::Screenshot();
    if (once == 0) once = graphics.RasterisedPixels() - before;
    EXPECT_EQ(graphics.RasterisedPixels() - before, once) << scale;
  }
}

// What a window will show can be drawn ahead from a part made for that alone, which shows nothing: the window
// then finds its pictures rasterised.
TEST_F(RenderTest, APartDrawnAheadLeavesItsPicturesRasterisedForTheWindow) {
  Screen().SetActualSize({1920, 1080});
  AddBlueBackdrop();
  constexpr std::string_view kBackdrop =
      R"(<Image picture="Wide" size="fill" min-width="2400" min-height="1350" fit="cover" float="true"/>)";
  Object& part = OnCanvas(kBackdrop);
  const Graphics& graphics = Service<Graphics>();
  const int64_t before = graphics.RasterisedPixels();
  Canvas().Get<CanvasRoot>().RasteriseAhead(part);
  part.Destroy();
  Wait(0.1f);
  for (int waited = 0; graphics.AheadPending() > 0 && waited < 1000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(Camera::Screenshot().At(960, 540).Hex(), kScreenGround.Hex());

  OnCanvas(kBackdrop);
  EXPECT_EQ(Camera::Screenshot().At(960, 540).Hex(), Color::Rgb(0x0000FF).Hex());
  EXPECT_EQ(graphics.RasterisedPixels(), before);
}

// What a window's backdrop hides, by covering the whole screen opaquely, is not drawn, but has its pictures
// rasterised ahead: once the window goes, they are at hand. A backdrop that lets anything through hides
// nothing.
TEST_F(RenderTest, WhatAnOpaqueBackdropHidesIsRasterisedAheadRatherThanDrawn) {
  const std::string hut =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect width="200" height="200" fill="#FF0000"/></svg>)";
  AddBlueBackdrop();
  AddAsset("art/Holed.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1350" viewBox="0 0 2400 1350">
      <rect width="2400" height="1300" fill="#0000FF"/></svg>)");
  const auto wait = [this] {
    Wait(0.1f);
    for (int waited = 0; Service<Graphics>().AheadPending() > 0 && waited < 1000; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  const Graphics& graphics = Service<Graphics>();
  struct Case {
    const char* name;
    const char* backdrop;
    bool hides;
  };
  const std::vector<Case> cases{
      {"opaque",
       R"(<Image name="Backdrop" picture="Wide" size="fill" min-width="2400" min-height="1350" fit="cover" float="true"/>)",
       true},
      {"faded",
       R"(<Image name="Backdrop" picture="Wide" size="fill" min-width="2400" min-height="1350" fit="cover" float="true" opacity="0.99"/>)",
       false},
      {"with a gap",
       R"(<Image name="Backdrop" picture="Holed" size="fill" min-width="2400" min-height="1350" fit="stretch" float="true"/>)",
       false},
      {"smaller", R"(<Image name="Backdrop" picture="Wide" size="1800 1000" fit="stretch" float="true"/>)",
       false},
  };
  for (const Case& c : cases) {
    // Pictures not shown before.
    const std::string name = fmt::format("Hut{}", &c - cases.data());
    AddAsset(fmt::format("art/{}.svg", name), hut);
    Object& ahead = OnCanvas(fmt::format(R"(<Box size="fill">{}</Box>)", c.backdrop));
    Canvas().Get<CanvasRoot>().RasteriseAhead(ahead);
    ahead.Destroy();
    wait();

    Object& world = InWorld(fmt::format(R"(<Sprite picture="{}" at="-5 0"/>)", name));
    Object& window = OnCanvas(fmt::format(
        R"(<Box size="fill"><Image picture="{}" size="200" at="500 0"/>{}</Box>)", name, c.backdrop));
    const int64_t before = graphics.RasterisedPixels();
    const Bitmap shot = Camera::Screenshot();
    EXPECT_EQ(graphics.RasterisedPixels() == before, c.hides) << c.name;
    if (c.hides) {
      EXPECT_EQ(shot.At(shot.size.x / 2, shot.size.y / 2).Hex(), Color::Rgb(0x0000FF).Hex()) << c.name;
      wait();
      window.Child("Backdrop").SetActive(false);
      const Bitmap uncovered = Camera::Screenshot();
      EXPECT_EQ(graphics.RasterisedPixels(), before) << c.name;
      ExpectColor(uncovered, {-4.5f, 0.5f}, 0xFF0000);
      ExpectColor(uncovered, {5, 0}, 0xFF0000);
    }
    world.Destroy();
    window.Destroy();
    Wait(0.1f);
  }
}

// What a backdrop hides for long stays in the atlas as though it were drawn, where a large picture that is
// neither drawn nor kept gives its texture up: uncovering it rasterises nothing.
TEST_F(RenderTest, WhatABackdropHidesForLongStaysAtHand) {
  AddBlueBackdrop();
  Object& window = OnCanvas(R"(<Box size="fill"><Image picture="Hut" size="4500" fit="stretch" float="true"/>
    <Image name="Backdrop" picture="Wide" size="fill" min-width="2400" min-height="1350" fit="cover" float="true"
      active="false"/></Box>)");
  const Graphics& graphics = Service<Graphics>();
  (void)Camera::Screenshot();
  ASSERT_EQ(graphics.LargeCount(), 1);
  window.Child("Backdrop").SetActive(true);
  // Longer than a large picture lasts undrawn.
  for (int frame = 0; frame < 1300; ++frame) (void)Camera::Screenshot();
  EXPECT_EQ(graphics.LargeCount(), 1);
  const int64_t before = graphics.RasterisedPixels();
  window.Child("Backdrop").SetActive(false);
  ExpectColor(Camera::Screenshot(), {0, 0}, 0xFFFFFF);
  EXPECT_EQ(graphics.RasterisedPixels(), before);
}

// A backdrop hides only what is drawn before it: what comes after it on its canvas, and all on a canvas
// above, shows over it, and a backdrop on a canvas below hides nothing of the canvas above.
TEST_F(RenderTest, WhatComesAfterABackdropStillShows) {
  AddBlueBackdrop();
  AddAsset(
      "art/Red.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect width="200" height="200" fill="#FF0000"/></svg>)");
  const std::string backdrop =
      R"(<Image picture="Wide" size="fill" min-width="2400" min-height="1350" fit="cover" float="true"/>)";
  const std::string red = R"(<Image picture="Red" size="100"/>)";
  struct Case {
    const char* name;
    std::string canvas;
    // On a canvas of its own, above the other if `order` is positive.
    std::string other;
    int order;
    bool redShows;
  };
  const std::vector<Case> cases{
      {"before it", red + backdrop, "", 0, false},
      {"after it", backdrop + red, "", 0, true},
      {"on a canvas above", backdrop, red, 1, true},
      {"over a canvas below", red, backdrop, -1, true},
  };
  for (const Case& c : cases) {
    Object& window = OnCanvas(fmt::format(R"(<Box size="fill">{}</Box>)", c.canvas));
    Object& other = Scene().Root().AddChild("Other");
    other.Add<CanvasRoot>().SetSortingOrder(c.order);
    const std::string name = fmt::format("Other{}", &c - cases.data());
    AddAsset(fmt::format("templates/{}.xml", name), fmt::format(R"(<Box size="fill">{}</Box>)", c.other));
    Instantiate(name, other);
    // The first picture tells that the backdrop is opaque, the second hides what it covers.
    (void)Camera::Screenshot();
    const Bitmap shot = Camera::Screenshot();
    EXPECT_EQ(shot.At(shot.size.x / 2, shot.size.y / 2).Hex(),
              Color::Rgb(c.redShows ? 0xFF0000 : 0x0000FF).Hex())
        << c.name;
    window.Destroy();
    other.Destroy();
    Wait(0.1f);
  }
}

// By day a drawn picture that shines at night has its glow made ahead; one hidden by a backdrop too, so that
// a night that falls as the backdrop goes rasterises nothing.
TEST_F(RenderTest, WhatABackdropHidesByDayHasItsGlowReadyForTheNight) {
  AddBlueBackdrop();
  // Not shown before it is hidden.
  AddAsset("art/Lit.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 20 20">
      <rect width="20" height="20" fill="#FFFFFF"/><rect width="10" height="10" fill="#000000" class="window"/></svg>)");
  const Graphics& graphics = Service<Graphics>();
  const auto finish = [&graphics] {
    for (int waited = 0; graphics.AheadPending() > 0 && waited < 1000; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  Object& window =
      OnCanvas(R"(<Box size="fill"><Image name="Backdrop" picture="Wide" size="fill" min-width="2400"
    min-height="1350" fit="cover" float="true"/></Box>)");
  (void)Camera::Screenshot();
  InWorld(R"(<Sprite picture="Lit" at="-5 0"/>)");
  (void)Camera::Screenshot();
  finish();
  (void)Camera::Screenshot();
  finish();

  InWorld(R"(<GlobalLight color="night"/>)");
  window.Child("Backdrop").SetActive(false);
  const int64_t before = graphics.RasterisedPixels();
  ExpectColor(Camera::Screenshot(), {-5.5f, 0.5f}, 0xFFE9A0);
  EXPECT_EQ(graphics.RasterisedPixels(), before);
}

TEST_F(RenderTest, StoppedParticlesLiveOutTheirTimeAndAStoppedClipHolds) {
  Particles& fire = InWorld(R"(<Particles picture="Hut" rate="10" life="1"/>)").Get<Particles>();
  Object& clip = InWorld(R"(<Sprite behaviour="FrameClip" frames="Hut Ui/tick" frame-time="1.5"/>)");
  Wait(2);
  fire.Stop();
  clip.Get<FrameClip>().Stop();
  Wait(0.5f);
  EXPECT_NEAR(fire.Count(), 5, 1);
  Wait(1);
  EXPECT_EQ(fire.Count(), 0);
  EXPECT_EQ(clip.Get<Sprite>().GetPicture()->Name(), "Ui/tick");
}

TEST_F(RenderTest, ResizingDoesNotPileUpBackdrops) {
  Widget& backdrop = OnCanvas(R"(<Image picture="Hut"/>)").Get<Widget>();
  constexpr int kSizes = 24;
  for (int step = 0; step < kSizes; ++step) {
    backdrop.SetSize(Vec2(4200 + 10 * step));
    ExpectColor(Camera::Screenshot(), {1, -1}, 0xFFFFFF);
  }
  EXPECT_THAT(Service<Graphics>().LargeCount(), testing::AllOf(testing::Gt(0), testing::Lt(kSizes)));
}

TEST_F(RenderTest, TheBackdropsOfASceneThatWentGoWithIt) {
  AddAsset("scenes/Next.xml", "<Scene/>");
  OnCanvas(R"(<Image picture="Hut" size="4200 4200"/>)");
  (void)Camera::Screenshot();
  ASSERT_GT(Service<Graphics>().LargeCount(), 0);
  Scene().Load("Next");
  Frames(2);
  (void)Camera::Screenshot();
  EXPECT_EQ(Service<Graphics>().LargeCount(), 0);
}

TEST_F(RenderTest, GlyphsUndrawnForLongGiveTheirPlaceInTheAtlasToNewOnes) {
  Screen().SetActualSize({1920, 1080});
  Label& label = OnCanvas(R"(<Label font-size="40" size="1920 1080"/>)").Get<Label>();
  Graphics& graphics = Service<Graphics>();
  // Three hundred ideographs that no other round shows.
  const auto idle = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      graphics.BeginFrame({16, 16}, kClear);
      graphics.EndFrame();
    }
  };
  const auto showRound = [&](int round, float fontSize = 40) {
    label.SetFontSize(fontSize);
    std::string text;
    for (char32_t glyph = 0x4E00 + 400 * (round % 40); text.size() < 900; ++glyph) {
      text += {static_cast<char>(0xE0 | glyph >> 12), static_cast<char>(0x80 | (glyph >> 6 & 0x3F)),
               static_cast<char>(0x80 | (glyph & 0x3F))};
    }
    label.Self().SetActive(true);
    label.SetText(text);
    Bitmap shot = Camera::Screenshot();
    label.Self().SetActive(false);
    return shot;
  };
  showRound(0);
  const int shelves = graphics.ShelfCount();
  ASSERT_GT(shelves, 1);
  for (int round = 1; round < 4; ++round) {
    idle(3600);
    showRound(round);
  }
  EXPECT_LE(graphics.ShelfCount(), shelves + 1);

  // A full page makes room from the rows drawn longest ago before another is made.
  for (int round = 4; round < 40; ++round) {
    idle(60);
    showRound(round);
  }
  EXPECT_EQ(graphics.PageCount(), 1);

  // Rows of other heights that have gone a while undrawn make room for glyphs of a new size.
  constexpr std::array kSizes{150.0f, 24.0f, 100.0f, 60.0f, 16.0f, 120.0f, 36.0f};
  const auto sizeOf = [&](int round) { return kSizes[static_cast<size_t>(round) % kSizes.size()]; };
  std::map<int, Bitmap> shown;
  for (int round = 40; round < 61; ++round) {
    idle(60);
    shown[round] = showRound(round, sizeOf(round));
  }
  EXPECT_EQ(graphics.PageCount(), 1);
  // Rather than make another page, a full one takes rows drawn from only a few frames ago.
  for (int round = 61; round < 121; ++round) {
    idle(1);
    showRound(round);
  }
  EXPECT_EQ(graphics.PageCount(), 1);
  // Joining rows must not spoil the glyphs drawn from them before, nor those drawn from their neighbours.
  for (const auto& [round, shot] : shown)
    EXPECT_LE(LargestDifference(showRound(round, sizeOf(round)), shot), 2) << round;
}

// A screen that shows more than a page holds at once adds a page, which goes once the screen has gone,
// though pictures from both pages are still drawn all along and newcomers keep coming.
TEST_F(RenderTest, APageAddedToAFullOneIsGivenBackOnceTheFirstCanTakeWhatItStillShows) {
  Graphics& graphics = Service<Graphics>();
  const Picture& hut = Picture::Load("Hut");
  const auto size = [](int i) { return glm::ivec2(100 + i, 240); };
  const auto draw = [&](int from, int to) {
    for (int i = from; i < to; ++i) (void)graphics.RasterOf(hut, size(i), Picture::Look::Plain);
  };
  constexpr int kCrowd = 300;
  // Some from the first page and some from the added one.
  const auto drawStaying = [&] {
    draw(0, 20);
    draw(kCrowd - 10, kCrowd);
  };
  graphics.BeginFrame({16, 16}, kClear);
  draw(0, kCrowd);
  graphics.EndFrame();
  ASSERT_EQ(graphics.PageCount(), 2);
  // Long after, with those that stay and one newcomer every few seconds drawn in every frame.
  int newcomers = 0;
  for (int frame = 1; frame <= 6000; ++frame) {
    if (frame % 300 == 0) ++newcomers;
    graphics.BeginFrame({16, 16}, kClear);
    drawStaying();
    draw(kCrowd, kCrowd + newcomers);
    graphics.EndFrame();
  }
  EXPECT_EQ(graphics.PageCount(), 1);
  const int64_t before = graphics.RasterisedPixels();
  graphics.BeginFrame({16, 16}, kClear);
  drawStaying();
  draw(kCrowd, kCrowd + newcomers);
  graphics.EndFrame();
  EXPECT_EQ(graphics.RasterisedPixels(), before);
}

// The page added to a full one is not as tall as the first, and what is drawn from it looks the same.
TEST_F(RenderTest, GlyphsOnAnAddedPageLookAsOnTheFirst) {
  Screen().SetActualSize({1920, 1080});
  Label& label = OnCanvas(R"(<Label font-size="40" size="1920 1080"/>)").Get<Label>();
  label.SetText("Rations for the night: 12");
  label.Self().SetActive(false);
  Graphics& graphics = Service<Graphics>();
  const Picture& hut = Picture::Load("Hut");
  // Fills the first page in one frame, so that what comes next goes to another.
  graphics.BeginFrame({16, 16}, kClear);
  for (int i = 0; i < 300; ++i) (void)graphics.RasterOf(hut, {100 + i, 240}, Picture::Look::Plain);
  graphics.EndFrame();
  ASSERT_EQ(graphics.PageCount(), 2);
  label.Self().SetActive(true);
  const Bitmap added = Camera::Screenshot();
  label.Self().SetActive(false);
  for (int frame = 0; frame < 2000; ++frame) {
    graphics.BeginFrame({16, 16}, kClear);
    graphics.EndFrame();
  }
  ASSERT_EQ(graphics.PageCount(), 1);
  label.Self().SetActive(true);
  EXPECT_LE(LargestDifference(Camera::Screenshot(), added), 2);
}

TEST_F(RenderTest, TallGlyphsThatFindThePageFullGetTexturesOfTheirOwnRatherThanAnotherPage) {
  Screen().SetActualSize({1920, 1080});
  std::string text;
  for (char32_t glyph = 0x4E00; text.size() < 750; ++glyph) {
    text += {static_cast<char>(0xE0 | glyph >> 12), static_cast<char>(0x80 | (glyph >> 6 & 0x3F)),
             static_cast<char>(0x80 | (glyph & 0x3F))};
  }
  OnCanvas(R"(<Label font-size="300" min-font-size="300" size="1920 1080"/>)").Get<Label>().SetText(text);
  (void)Camera::Screenshot();
  EXPECT_EQ(Service<Graphics>().PageCount(), 1);
  EXPECT_GT(Service<Graphics>().LargeCount(), 0);
}

// A lamp (lit) is half hidden by a post drawn over it and shows through a pane that lets half of it by; a
// hat that borrows the lamp's shape shines with it, and a coat under a lit group takes its shine.
TEST_F(RenderTest, OnlyWhatShinesAndIsSeenGlows) {
  AddAsset("art/Street.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10" viewBox="0 0 40 10">
    <g id="lamp-post"><rect id="lamp" width="10" height="10" fill="#FF8000" class="glow"/>
      <rect x="5" width="5" height="10" fill="#FFFFFF" stroke="#FFFFFF"/>
      <rect width="10" height="5" fill="#000000" fill-opacity="0.5"/></g>
    <g id="hat"><use href="#lamp" x="10"/></g>
    <g class="glow"><rect id="coat" x="20" width="10" height="10" fill="#0000FF"/></g>
    <g id="bag"><rect x="30" width="10" height="10" fill="#00FF00"/><use href="#bag-strap"/></g>
    <rect id="bag-strap" x="30" width="1" height="1" fill="#00FF00"/></svg>)");
  const std::filesystem::path file = AssetPath("art/Street.svg");
  const Bitmap glow = Picture::LoadSheet(file).Rasterise({40, 10}, Picture::Look::Glow);
  const auto alphaAt = [&](int x, int y) { return glow.pixels[static_cast<size_t>(y * 40 + x)] >> 24; };
  EXPECT_EQ(alphaAt(2, 8), 255u);
  EXPECT_EQ(alphaAt(7, 8), 0u);
  EXPECT_NEAR(alphaAt(2, 2), 128, 2);
  EXPECT_EQ(glow.pixels[8 * 40 + 2] & 0xFFFFFF, 0xFF8000u);
  EXPECT_EQ(alphaAt(35, 5), 0u);

  for (const auto& [part, glows] : std::map<std::string, bool>{
           {"lamp-post", true}, {"hat", true}, {"coat", true}, {"bag", false}, {"bag-strap", false}}) {
    EXPECT_EQ(Picture::FindPart(file, part)->MayGlow(), glows) << part;
  }
}

// What shines is rasterised by day, on a thread of its own, so that nightfall has only to upload it; and it
// glows as one rasterised at nightfall does.
TEST_F(RenderTest, WhatShinesByNightIsRasterisedAheadByDay) {
  Object& day = InWorld(R"(<GlobalLight color="#FFFFFF"><Sprite picture="Hut"/></GlobalLight>)");
  const Graphics& graphics = Service<Graphics>();
  (void)Camera::Screenshot();
  for (int waited = 0; graphics.AheadPending() > 0 && waited < 1000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(graphics.AheadPending(), 0);

  day.SetActive(false);
  InWorld(R"(<GlobalLight color="night"><Sprite picture="Hut"/></GlobalLight>)");
  const int64_t before = graphics.RasterisedPixels();
  const Bitmap shot = Camera::Screenshot();
  EXPECT_EQ(graphics.RasterisedPixels(), before);
  ExpectColor(shot, {-0.5f, -0.5f}, 0x6E76A9);
  ExpectColor(shot, {-0.5f, 0.5f}, 0xFFE9A0);
}

// By day the worker has the night's glows to make, and a window that a tap opens at once must not wait
// behind them.
TEST_F(RenderTest, WhatGlowsWaitsBehindWhatIsAskedAheadAfterIt) {
  AddAsset("art/Lamps.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="1200" viewBox="0 0 12 12">
      <g class="glow"><circle cx="6" cy="6" r="5" fill="#FFE9A0"/></g></svg>)");
  Graphics& graphics = Service<Graphics>();
  const Picture& lamps = Picture::Load("Lamps");
  const Picture& hut = Picture::Load("Hut");
  constexpr int kGlows = 5;
  for (int i = 0; i < kGlows; ++i) graphics.RasteriseAhead(lamps, glm::ivec2(1200 - i), Picture::Look::Glow);
  graphics.RasteriseAhead(hut, {50, 50}, Picture::Look::Plain);
  // Two done: if the hut went last, it is not one of them.
  for (int waited = 0; graphics.AheadPending() > kGlows - 1 && waited < 10000; ++waited)
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  const int64_t before = graphics.RasterisedPixels();
  (void)graphics.RasterOf(hut, {50, 50}, Picture::Look::Plain);
  EXPECT_EQ(graphics.RasterisedPixels(), before);
}

// A drawing read ahead is shown as it was read, without going back to its file.
TEST_F(RenderTest, DrawingsReadAheadNeedNoFileWhenFirstShown) {
  const auto tile = [](std::string_view color) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <rect width="4" height="4" fill="{}"/></svg>)",
                       color);
  };
  AddAsset("art/Ahead/Tile.svg", tile("#FF0000"));
  AddAsset("art/Ahead/More/Tile.svg", tile("#FF0000"));
  for (const auto& sheet : Picture::SheetsUnder("art/Ahead")) Picture::ReadAhead(sheet);
  AddAsset("art/Ahead/Tile.svg", tile("#00FF00"));
  AddAsset("art/Ahead/More/Tile.svg", tile("#00FF00"));
  for (const char* path : {"Ahead/Tile", "Ahead/More/Tile"}) {
    const Bitmap shown = Picture::Load(path).Rasterise({4, 4}, Picture::Look::Plain);
    EXPECT_EQ(shown.pixels[5], 0xFFFF0000u) << path;
  }
}

// A long run comes to draw most drawings that are not read ahead; those drawn longest ago are parsed again,
// from their file, if they are rasterised again.
TEST_F(RenderTest, DrawingsDrawnLongAgoAreParsedAgainAndThoseReadAheadOrDrawnLatelyAreKept) {
  const auto tile = [](std::string_view color) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <rect width="4" height="4" fill="{}"/></svg>)",
                       color);
  };
  constexpr int kTiles = 100;
  const auto path = [](int i) { return fmt::format("Drawn/Tile{}", i); };
  AddAsset("art/Ahead/Tile.svg", tile("#FF0000"));
  Picture::ReadAhead(AssetPath("art/Ahead/Tile.svg"));
  for (int i = 0; i < kTiles; ++i) AddAsset(fmt::format("art/{}.svg", path(i)), tile("#FF0000"));
  for (int i = 0; i < kTiles; ++i) {
    (void)Picture::Load(path(i)).Rasterise({4, 4}, Picture::Look::Plain);
    (void)Picture::Load("Ahead/Tile").Rasterise({4, 4}, Picture::Look::Plain);
  }
  for (int i = 0; i < kTiles; ++i) AddAsset(fmt::format("art/{}.svg", path(i)), tile("#00FF00"));
  AddAsset("art/Ahead/Tile.svg", tile("#00FF00"));
  const auto shown = [](const std::string& path) {
    return Picture::Load(path).Rasterise({4, 4}, Picture::Look::Plain).pixels[5];
  };
  EXPECT_EQ(shown(path(kTiles - 1)), 0xFFFF0000u);
  EXPECT_EQ(shown("Ahead/Tile"), 0xFFFF0000u);
  EXPECT_EQ(shown(path(0)), 0xFF00FF00u);
}

// The worker that rasterises ahead draws the parts of one sheet one after another: it parses the sheet once
// for them all, and keeps that parse for itself, apart from the frames' and any other thread's. It keeps only
// those of the few sheets it drew last, whatever else it draws in a long run.
TEST_F(RenderTest, PartsOfOneSheetDrawnApartShareTheirThreadsOneParse) {
  const auto sheet = [](std::string_view color) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">
      <rect id="Left" width="4" height="4" fill="{0}"/><rect id="Right" x="4" width="4" height="4" fill="{0}"/>
      </svg>)",
                       color);
  };
  AddAsset("art/Pair.svg", sheet("#FF0000"));
  const Picture& left = *Picture::FindPart(AssetPath("art/Pair.svg"), "Left");
  const Picture& right = *Picture::FindPart(AssetPath("art/Pair.svg"), "Right");
  // The middle pixel of `part` drawn on a thread of its own, once `first` has run there.
  const auto drawnApart = [](const Picture& part, const std::function<void()>& first) {
    uint32_t pixel = 0;
    std::jthread([&] {
      first();
      pixel = part.RasteriseApart({4, 4}, Picture::Look::Plain).pixels[10];
    }).join();
    return pixel;
  };
  const auto drawLeftThenRepaint = [&] {
    (void)left.RasteriseApart({4, 4}, Picture::Look::Plain);
    AddAsset("art/Pair.svg", sheet("#00FF00"));
  };
  EXPECT_EQ(drawnApart(right, drawLeftThenRepaint), 0xFFFF0000u);
  EXPECT_EQ(drawnApart(right, [] {}), 0xFF00FF00u);

  std::vector<const Picture*> others;
  for (int i = 0; i < 20; ++i) {
    AddAsset(fmt::format("art/Other{}.svg", i), sheet("#000000"));
    others.push_back(&Picture::Load(fmt::format("Other{}", i)));
  }
  const auto drawLeftRepaintThenDrawOthers = [&] {
    (void)left.RasteriseApart({4, 4}, Picture::Look::Plain);
    AddAsset("art/Pair.svg", sheet("#0000FF"));
    for (const Picture* other : others) (void)other->RasteriseApart({8, 4}, Picture::Look::Plain);
  };
  EXPECT_EQ(drawnApart(right, drawLeftRepaintThenDrawOthers), 0xFF0000FFu);
}

// A picture taken in each frame is read back, in bands, into the memory of the last one, which a new size
// replaces.
TEST_F(RenderTest, PicturesOfTheScreenReuseTheirMemoryWhileTheSizeStays) {
  InWorld(R"(<Object><Sprite picture="Hut" color="#FF0000" at="0 4"/><Sprite picture="Hut" color="#00FF00"/>
    <Sprite picture="Hut" color="#0000FF" at="0 -4.8"/></Object>)");
  const auto expectSprites = [](const Bitmap& shot) {
    ExpectColor(shot, {0.5f, 4.2f}, 0xFF0000);
    ExpectColor(shot, {0.5f, 0.2f}, 0x00FF00);
    ExpectColor(shot, {0.5f, -4.6f}, 0x0000FF);
  };
  const Bitmap& first = Camera::Screenshot();
  const Bitmap& second = Camera::Screenshot();
  EXPECT_EQ(second.pixels.data(), first.pixels.data());
  expectSprites(second);
  for (const glm::ivec2 size : {glm::ivec2(192, 108), glm::ivec2(1920, 1080)}) {
    Screen().SetActualSize(size);
    const Bitmap& resized = Camera::Screenshot();
    EXPECT_EQ(resized.size, size);
    EXPECT_EQ(resized.pixels.size(), static_cast<size_t>(size.x * size.y));
    expectSprites(resized);
  }
}

// Pictures are trimmed of their clear rim before they go into the atlas, and an opaque one is left as it is.
TEST(BitmapTest, TrimmingDropsTheClearRimAndKeepsTheRest) {
  struct Case {
    const char* name;
    // '#' is a pixel that shows.
    std::vector<std::string> rows;
    glm::ivec2 corner;
    glm::ivec2 size;
  };
  const std::vector<Case> cases{
      {"opaque", {"###", "###"}, {0, 0}, {3, 2}},
      {"rim", {"....", ".#..", "..#.", "...."}, {1, 1}, {2, 2}},
      {"one corner", {"...", "...", "..#"}, {2, 2}, {1, 1}},
      {"widest below", {"..#..", ".....", "#...#"}, {0, 0}, {5, 3}},
      {"left first, right last", {".#...", "...#."}, {1, 0}, {3, 2}},
      {"clear", {"...", "..."}, {3, 2}, {0, 0}},
  };
  for (const Case& c : cases) {
    Bitmap bitmap({static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size())});
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        if (c.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#')
          bitmap.pixels[static_cast<size_t>(y * bitmap.size.x + x)] =
              0xFF000000u | static_cast<uint32_t>(y * 16 + x);
      }
    }
    const Bitmap before = bitmap;
    EXPECT_EQ(bitmap.Trim(), c.corner) << c.name;
    ASSERT_EQ(bitmap.size, c.size) << c.name;
    ASSERT_EQ(bitmap.pixels.size(), static_cast<size_t>(c.size.x * c.size.y)) << c.name;
    for (int y = 0; y < c.size.y; ++y) {
      for (int x = 0; x < c.size.x; ++x) {
        EXPECT_EQ(bitmap.pixels[static_cast<size_t>(y * c.size.x + x)],
                  before.pixels[static_cast<size_t>((y + c.corner.y) * before.size.x + x + c.corner.x)])
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(RenderTest, ABrokenPictureNamesItsPlace) {
  AddAsset("art/Torn.svg", "<svg width='1' height='1'>\n<g></svg>");
  EXPECT_THAT([] { Picture::Load("Torn"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Torn.svg:2")));
}

}  // namespace
}  // namespace velkaro
