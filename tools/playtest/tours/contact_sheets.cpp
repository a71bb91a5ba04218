/*
 * Lays out the game's art in captioned cells and writes it as numbered pages: zombies, random
 * survivors, icons, and strips of stills from each animation. Sheet boots the engine without the
 * game, works out how many cells fit, and writes a page when the next cell would no longer fit.
 * Each tour adds its cells and must call Write once at the end for the last page. Tours that draw
 * lots seed the shared random stream first, so the same seed gives the same pages.
 */
#include <algorithm>
#include <map>

#include "engine/anim/skeleton.h"
#include "engine/app/screen.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

// Fills pages with cells of one size, and writes each when it is full.
class Sheet {
 public:
  Sheet(Tour& tour, std::string name, Vec2 cell, Color ground)
      : _tour(tour), _name(std::move(name)), _cell(cell) {
    tour.BootEngineOnly();
    Instantiate("Gallery/Sheet", Scene().Root()).Get<Image>("Ground").SetColor(ground);
    // The conversion to whole numbers drops the part of a cell that does not fit. On a canvas of
    // 1920 by 1080, cells of 236 by 264 give 1904 / 236 = 8 across and 1064 / 264 = 4 down, so 32
    // on a page.
    const glm::ivec2 fitting = (tour.Canvas().Get<Widget>().Size() - 16.0f) / cell;
    _perPage = fitting.x * fitting.y;
  }

  // A full page is written only when one more cell is asked for, so 64 cells at 32 a page make two
  // pages and no empty third. Writing destroys the cells: a reference returned from here holds
  // only until the next Add or Write.
  Object& Add(const std::string& caption) {
    if (_tour.At("Cells").ChildCount() == _perPage) Write();
    Object& cell = Instantiate("Gallery/Cell", _tour.At("Cells"));
    cell.Get<Widget>().SetSize(_cell);
    cell.Get<Label>("Name").SetText(caption);
    return cell;
  }

  Skeleton& AddFigure(const std::string& caption, const std::string& path, float scale) {
    Skeleton& figure = Add(caption).Get<Skeleton>("Figure");
    figure.SetData("Skeleton/" + path);
    figure.Self().SetScale(scale);
    return figure;
  }

  void Write() {
    // The number is raised before use, so the pages are called "-01", "-02" and so on.
    _tour.Shot(_tour.FileFor(fmt::format("{}-{:02}", _name, ++_pages)));
    // Destroyed at once and not at the end of the frame, since Add counts the children right
    // afterwards and would still find the page full.
    for (const Ref<Object>& cell : _tour.At("Cells").Children()) cell->DestroyNow();
  }

 private:
  Tour& _tour;
  std::string _name;
  Vec2 _cell;
  int _perPage = 0;
  int _pages = 0;
};

constexpr Color kDirt = Color::Rgb(0xCDA661);
constexpr Color kDusk = Color::Rgb(0x8890B8);
constexpr auto kSurvivor = "Role/boy_SkeletonData";

// One skin of each group ("2头发/3" is of the group "2头发"), in the order of the groups.
void DressAtRandom(Skeleton& survivor) {
  std::map<std::string, std::vector<std::string>> groups;
  for (const auto& [name, skin] : survivor.Data().skins)
    groups[name.substr(0, name.find('/'))].push_back(name);
  std::vector<std::string> skins;
  // The map sorts by the group's name, so the digit at its start sets the order, and the erase
  // below relies on the hat and hair coming first. It also needs both groups to exist.
  for (const auto& [group, names] : groups) skins.push_back(Random().Pick(names));
  // The first two are a hat and hair, of which a survivor has one.
  skins.erase(skins.begin() + Random().Range(0, 2));
  survivor.SetSkins(skins);
}

const GalleryTour kZombies("sheet-zombies", [](Tour& tour) {
  Sheet sheet(tour, "sheet-zombies", {236, 264}, kDirt);
  // Stops at the first number without a skeleton, so the kinds must be numbered from 1 without a
  // gap: if 5 were missing, 6 would not be shown.
  for (int kind = 1; SkeletonData::Exists(fmt::format("Zombie/{0}/zombie{0}_SkeletonData", kind)); ++kind) {
    sheet.AddFigure(std::to_string(kind), fmt::format("Zombie/{0}/zombie{0}_SkeletonData", kind), 1.4f)
        .Play("idle");
  }
  sheet.Write();
});

const GalleryTour kSurvivors("sheet-survivors", [](Tour& tour) {
  Sheet sheet(tour, "sheet-survivors", {190, 212}, kDirt);
  // Seeded after the sheet has booted the engine, so nothing drawn during the boot can shift the
  // looks.
  Random() = RandomStream(tour.Options().seed);
  for (int i = 0; i < 50; ++i) DressAtRandom(sheet.AddFigure("", kSurvivor, 1.5f));
  sheet.Write();
});

const GalleryTour kIcons("sheet-icons", [](Tour& tour) {
  Sheet sheet(tour, "sheet-icons", {100, 116}, Color::Rgb(0x7B8A8A));
  for (const std::string folder : {"InventoryIcon", "WeaponFeatureIcon", "Icon", "BuildIcon"}) {
    for (const std::string& path : ResourcesIn("art/" + folder, ".svg")) {
      Image& image = sheet.Add(path).Get<Image>("Picture");
      image.SetPicture(folder + "/" + path);
      image.Self().SetActive(true);
    }
  }
  sheet.Write();
});

const GalleryTour kFilmStrips("sheet-films", [](Tour& tour) {
  constexpr int kStills = 6;
  Sheet sheet(tour, "sheet-films", {105, 132}, kDusk);
  Random() = RandomStream(tour.Options().seed);
  for (const std::string& path : ResourcesIn("skeletons", ".xml")) {
    if (path.starts_with("Rig/")) continue;
    for (const auto& [name, animation] : SkeletonData::Load("Skeleton/" + path).animations) {
      // Drawn once for each animation and put back before each still, so that DressAtRandom makes
      // the same choices six times and the survivor keeps one outfit throughout the strip.
      const RandomStream look(Random().NextBits());
      const bool isFigure = SkeletonData::Load("Skeleton/" + path).FindAnimation("idle") || path == kSurvivor;
      for (int still = 0; still < kStills; ++still) {
        // The strip's name is spread over its first two cells: "Role/boy_SkeletonData" puts "boy"
        // under the first still and the animation's name under the second. The other four stay
        // blank.
        const std::string caption = still == 0
                                        ? ReplaceAll(fs::path(path).filename().string(), "_SkeletonData", "")
                                    : still == 1 ? name
                                                 : "";
        Skeleton& figure = sheet.AddFigure(caption, path, isFigure ? 0.75f : 0.4f);
        Random() = look;
        if (path == kSurvivor) DressAtRandom(figure);
        figure.Play(name);
        // Takes the middle of each sixth of the animation: a length of 1.2 gives stills at 0.1,
        // 0.3, 0.5, 0.7, 0.9 and 1.1. The very start and end, which look alike in a loop, are thus
        // left out.
        figure.Advance(animation.length * (static_cast<float>(still) + 0.5f) / kStills);
      }
    }
  }
  sheet.Write();
});

}  // namespace

}  // namespace velkaro
