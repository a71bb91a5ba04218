/*
 * Turns skeleton XML into SkeletonData in two stages and keeps the result for later calls. Draft
 * merges a file over the one that it extends, and Builder then turns the merged elements into
 * bones, slots, skins and animations. Bones come first and slots second, since the rest refers to
 * them by index and names are looked up in the lists made so far. File names inside the XML are
 * resolved against the folder of the file they stand in. Load stores the data in the Skeletons
 * service once both stages have succeeded.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/xml.h"
#include "engine/render/picture.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

// The file being loaded has depth 0, so it can stand on a chain of 16 others and a 17th fails.
// This limit also ends a circle of files that extend each other.
constexpr int kDeepestInheritance = 16;

// The prefix is optional: "Skeleton/Dog/a" and "Dog/a" both lead to skeletons/Dog/a.xml.
fs::path FileOf(std::string_view path) {
  constexpr std::string_view kFolder = "Skeleton/";
  if (path.starts_with(kFolder)) path.remove_prefix(kFolder.size());
  return AssetPath(fmt::format("skeletons/{}.xml", path));
}

// An element with the folder that its file names are relative to.
struct Source {
  XmlElement element;
  fs::path folder;
};

// An animation and those that it is like, the most basic first.
using Lineage = std::vector<Source>;

// A skeleton file with all that it extends merged in.
struct Draft {
  Attributes attributes;
  std::vector<XmlElement> bones;
  std::vector<XmlElement> slots;
  // Skins and animations keep their folder because Builder resolves their part names later; a slot
  // has its own resolved at once in AddSlot.
  std::map<std::string, Source> skins;
  std::map<std::string, Lineage> animations;

  // The file is parsed first, but its contents are merged only after those of its base, so they
  // win where both set something.
  void Read(const fs::path& file, int depth = 0) {
    XmlElement root = ReadXml(file);
    const fs::path folder = file.parent_path();
    if (depth > kDeepestInheritance) root.Fail("extends itself");
    if (const auto base = root.attributes.Take("extends")) Read(folder / *base, depth + 1);
    // Resolved before the merge, because a file that extends this one may lie in another folder
    // and would inherit the bare name.
    if (const auto art = root.attributes.Take("art")) root.attributes.Set("art", (folder / *art).string());
    attributes = Merged(attributes, root.attributes);

    // These point into the children of root, which must not change until the list is empty.
    // Animations wait here because one may be like another that stands further down.
    std::vector<const XmlElement*> ownAnimations;
    for (XmlElement& child : root.children) {
      const std::string name = child.Required("name");
      if (child.tag == "Bone") {
        Merge(bones, child);
      } else if (child.tag == "Slot") {
        AddSlot(child, folder);
      } else if (child.tag == "Skin") {
        // Replaces an inherited skin of the same name as a whole, whereas bones and slots are
        // merged attribute by attribute.
        skins.insert_or_assign(name, Source{child, folder});
      } else if (child.tag == "Animation") {
        ownAnimations.push_back(&child);
      } else {
        child.Fail("does not belong in a skeleton");
      }
    }
    while (!ownAnimations.empty()) AddAnimation(ownAnimations, 0, folder);
  }

  static auto Named(std::vector<XmlElement>& list, const std::string& name) {
    return std::ranges::find(list, name, [](const XmlElement& element) { return element.Required("name"); });
  }

  // With x=1 y=2 in base and y=5 in over, the result is x=1 y=5. It takes its place from over, the
  // later of the two.
  static Attributes Merged(const Attributes& base, const Attributes& over) {
    Attributes merged(over.Place());
    for (const Attributes* source : {&base, &over}) {
      for (const Attributes::Entry& entry : source->Entries()) merged.Set(entry.name, entry.value);
    }
    return merged;
  }

  // A known element keeps its position and its children and gets only the new attributes; an
  // unknown one goes to the end. The reference points into the list, so it holds only until the
  // list changes.
  static XmlElement& Merge(std::vector<XmlElement>& list, const XmlElement& element) {
    const auto known = Named(list, element.Required("name"));
    if (known == list.end()) return list.emplace_back(element);
    known->attributes = Merged(known->attributes, element.attributes);
    return *known;
  }

  // Without before or after, a slot stays where it was inherited, or goes last if it is new. Given
  // a, b, c, a slot c with before="a" is taken out and put back at a, giving c, a, b; after="a"
  // gives a, c, b. If both are set, before decides.
  void AddSlot(XmlElement slot, const fs::path& folder) {
    const auto before = slot.attributes.Take("before");
    const auto after = slot.attributes.Take("after");
    if (const std::string* part = slot.attributes.Find("part");
        part && part->find('#') != std::string::npos) {
      // A part with a # names a sheet by its file, so it is resolved while the folder is known. A
      // name without one is looked up on the skeleton's own sheet.
      slot.attributes.Set("part", (folder / *part).string());
    }
    // Copied back with the inherited attributes, which the erase below would otherwise lose.
    slot = Merge(slots, slot);
    if (!before && !after) return;
    // Erased before the search, so that the iterator to the neighbour stays valid and a slot
    // placed next to itself is refused.
    slots.erase(Named(slots, slot.Required("name")));
    const auto neighbour = Named(slots, before ? *before : *after);
    if (neighbour == slots.end()) slot.Fail("is placed next to a slot that does not exist");
    slots.insert(neighbour + (before ? 0 : 1), slot);
  }

  // One that it is like comes first, wherever that stands in the file.
  void AddAnimation(std::vector<const XmlElement*>& waiting, size_t index, const fs::path& folder) {
    const XmlElement& animation = *waiting[index];
    // Taken out before the recursion, so each call shortens the list and circles end. If a is like
    // b and b is like a, the call for b no longer finds a waiting and fails below, unless a base
    // file has supplied an a.
    waiting.erase(waiting.begin() + static_cast<ptrdiff_t>(index));
    Lineage lineage;
    if (const std::string* like = animation.attributes.Find("like")) {
      const auto model =
          std::ranges::find(waiting, *like, [](const XmlElement* other) { return other->Required("name"); });
      if (model != waiting.end()) AddAnimation(waiting, static_cast<size_t>(model - waiting.begin()), folder);
      // The map also holds what came from base files, so an animation can be like its own name:
      // walk then gets the inherited lineage of walk with itself added at the end.
      if (!animations.contains(*like)) animation.attributes.Fail("like", "is not an animation");
      lineage = animations.at(*like);
    }
    lineage.push_back({animation, folder});
    // Without like, the lineage holds this animation alone, and an inherited one of the same name
    // is dropped entirely.
    animations.insert_or_assign(animation.Required("name"), std::move(lineage));
  }
};

// Good for one use, since Build moves the finished data out.
class Builder {
 public:
  explicit Builder(Draft draft) : _draft(std::move(draft)) {}

  SkeletonData Build() {
    const XmlElement root{"Skeleton", _draft.attributes};
    // Has to be set before the first bone or slot, because OwnPart searches this sheet.
    _sheet = root.attributes.Get<std::string>("art");
    _data.scale = root.attributes.Get("scale", 1.0f);
    // The default is the middle of the sheet, so a view of 200 by 100 gives (100, 50). It is
    // worked out before the call, so the sheet is loaded even if origin is given.
    _data.origin = root.attributes.Get(
        "origin", _sheet.empty() ? Vec2(0) : Picture::LoadSheet(_sheet).ViewSize() / 2.0f);
    const bool lit = root.attributes.Get("lit", true);
    root.RefuseUnread();

    for (const XmlElement& bone : _draft.bones) AddBone(bone, 0);
    for (const XmlElement& slot : _draft.slots) AddSlot(slot, lit);
    for (const auto& [name, skin] : _draft.skins) {
      SkeletonData::Skin& parts = _data.skins[name];
      for (const XmlElement& picture : skin.element.children) {
        parts.emplace_back(SlotNamed(picture, "slot"), Part(picture, picture.Required("part"), skin.folder));
      }
    }
    for (const auto& [name, lineage] : _draft.animations)
      _data.animations[name] = BuildAnimation(name, lineage);
    return std::move(_data);
  }

 private:
  const Picture* OwnPart(const std::string& id) const {
    return _sheet.empty() ? nullptr : Picture::FindPart(_sheet, id);
  }

  // Returns null only for "-", which asks for no part; a name that is not found fails.
  // "faces#smile" means smile on the sheet faces in the folder, and "smile" alone means the
  // skeleton's own sheet.
  const Picture* Part(const XmlElement& element, const std::string& name, const fs::path& folder) const {
    if (name == "-") return nullptr;
    const size_t hash = name.find('#');
    const Picture* part = hash == std::string::npos
                              ? OwnPart(name)
                              : Picture::FindPart(folder / name.substr(0, hash), name.substr(hash + 1));
    if (!part) element.Fail(fmt::format("names the part '{}', which is not on its sheet", name));
    return part;
  }

  int SlotNamed(const XmlElement& element, std::string_view attribute) const {
    const int slot = _data.FindSlot(element.Required(attribute));
    if (slot < 0) element.attributes.Fail(attribute, "is not a slot");
    return slot;
  }

  int BoneNamed(const XmlElement& element, std::string_view attribute) const {
    const int bone = _data.FindBone(element.Required(attribute));
    if (bone < 0) element.attributes.Fail(attribute, "is not a bone");
    return bone;
  }

  // Adds the parent first by recursion, which gives it the lower index. A bone can thus be added
  // before its turn, and the loop in Build then merely gets the known index back.
  int AddBone(const XmlElement& element, size_t depth) {
    const Attributes& attributes = element.attributes;
    SkeletonData::Bone bone{element.Required("name")};
    if (const int known = _data.FindBone(bone.name); known >= 0) return known;
    if (const std::string* parentName = attributes.Find("parent")) {
      const auto parent = Draft::Named(_draft.bones, *parentName);
      // A chain of parents among n bones has at most n - 1 steps, so a greater depth than n means
      // that they form a circle.
      if (parent == _draft.bones.end() || depth > _draft.bones.size())
        attributes.Fail("parent", "cannot be its parent");
      bone.parent = AddBone(*parent, depth + 1);
    }
    const Picture* part = OwnPart(bone.name);
    const Vec2 inherited =
        bone.parent >= 0 ? _data.bones[static_cast<size_t>(bone.parent)].joint : _data.origin;
    // The joint is taken from the attribute, else from the pivot of the part with the bone's name,
    // else from the parent's joint, and for a bone without a parent from the origin.
    bone.joint = attributes.Get("at", part && part->Pivot() ? *part->Pivot() : inherited);
    bone.move = {attributes.Get("x", 0.0f), attributes.Get("y", 0.0f)};
    // The common factor multiplies those of the axes: scale 2 with scale-x 0.5 gives (1, 2).
    bone.scale = attributes.Get("scale", 1.0f) *
                 Vec2(attributes.Get("scale-x", 1.0f), attributes.Get("scale-y", 1.0f));
    attributes.Read("rotate", bone.rotate);
    element.RefuseUnread();
    _data.bones.push_back(std::move(bone));
    return static_cast<int>(_data.bones.size()) - 1;
  }

  void AddSlot(const XmlElement& element, bool lit) {
    const Attributes& attributes = element.attributes;
    SkeletonData::Slot slot{element.Required("name")};
    // A bone that is named has to exist. Without the attribute the slot takes the bone of its own
    // name, and -1 if there is none.
    slot.bone = attributes.Find("bone") ? BoneNamed(element, "bone") : _data.FindBone(slot.name);
    // The same goes for the part, with null if there is none. The folder is empty because
    // Draft::AddSlot has already resolved a name with a #.
    slot.part = attributes.Find("part") ? Part(element, element.Required("part"), {}) : OwnPart(slot.name);
    attributes.Read("color", slot.color);
    // Comes after the colour, so that it replaces the alpha set there.
    attributes.Read("alpha", slot.color.a);
    slot.lit = attributes.Get("lit", lit);
    element.RefuseUnread();
    _data.slots.push_back(std::move(slot));
  }

  // Replaces the track if the element has the attribute.
  template <class Value, class Parse>
  static void ReadTrack(const XmlElement& element, std::string_view name, const std::string& ease,
                        float stretch, Track<Value>& track, Parse parse) {
    using Shape = typename Track<Value>::Shape;
    static const std::map<std::string, Shape> kShapes{{"smooth", Shape::Smooth},
                                                      {"linear", Shape::Linear},
                                                      {"in", Shape::In},
                                                      {"out", Shape::Out},
                                                      {"step", Shape::Step}};
    std::vector<std::string> keys;
    if (!element.attributes.Read(name, keys)) return;
    // An animation that sets a track replaces all the keys its model had there; it does not add to
    // them.
    track.keys.clear();
    for (const std::string& key : keys) {
      const std::vector<std::string> fields = Split(key, ':');
      // A key is value, time:value or time:value:ease. With a stretch of 2, "0.5:10:linear"
      // becomes a linear key at 1 with the value 10, while "10" alone lies at 0 and uses the
      // default ease.
      const float time = fields.size() > 1 ? element.attributes.Number(name, fields[0]) * stretch : 0;
      const auto shape = kShapes.find(fields.size() > 2 ? fields[2] : ease);
      if (shape == kShapes.end()) element.attributes.Fail(name, "has an unknown ease");
      // Two keys may share a time; only going back is refused.
      if (!track.keys.empty() && time < track.keys.back().time)
        element.attributes.Fail(name, "has its keys out of order");
      track.keys.push_back({time, parse(fields[fields.size() > 1 ? 1 : 0]), shape->second});
    }
  }

  // Keeps one entry per bone or slot, so that an animation reaches the tracks its model filled.
  // The reference holds until the next entry is added to the list.
  template <class Tracks>
  static Tracks& TracksOf(std::vector<Tracks>& list, int Tracks::*member, int index) {
    const auto known = std::ranges::find(list, index, member);
    return known != list.end() ? *known : list.emplace_back(Tracks{index});
  }

  void ReadTracks(const XmlElement& element, const Source& source, float stretch,
                  SkeletonData::Animation& animation) const {
    // The ease of a key beats that of its element, which beats that of the animation.
    const std::string ease =
        element.attributes.Get("ease", source.element.attributes.Get<std::string>("ease", "smooth"));
    const auto readNumbers = [&](std::string_view name, Track<float>& track) {
      ReadTrack(element, name, ease, stretch, track,
                [&](const std::string& word) { return element.attributes.Number(name, word); });
    };
    if (element.tag == "Bone") {
      auto& tracks = TracksOf(animation.bones, &SkeletonData::BoneTracks::bone, BoneNamed(element, "name"));
      readNumbers("x", tracks.x);
      readNumbers("y", tracks.y);
      readNumbers("rotate", tracks.rotate);
      readNumbers("scale", tracks.scale);
      readNumbers("scale-x", tracks.scaleX);
      readNumbers("scale-y", tracks.scaleY);
    } else if (element.tag == "Slot") {
      auto& tracks = TracksOf(animation.slots, &SkeletonData::SlotTracks::slot, SlotNamed(element, "name"));
      readNumbers("alpha", tracks.alpha);
      ReadTrack(element, "color", ease, stretch, tracks.color, [&](const std::string& word) {
        const auto color = Color::TryParse(word);
        if (!color) element.attributes.Fail("color", "is not a colour");
        return *color;
      });
      ReadTrack(element, "part", ease, stretch, tracks.part, [&](const std::string& word) {
        // "*" gives an empty optional, which leaves the choice to the skin, while "-" gives an
        // optional that holds null, so no part at all.
        return word == "*" ? std::nullopt : std::optional(Part(element, word, source.folder));
      });
    } else {
      element.Fail("does not belong in an animation");
    }
    element.RefuseUnread();
  }

  // Applies the lineage from the most basic to the animation itself, all stretched to the last
  // length. A model of length 1 under an animation of length 2 has a stretch of 2, so its key at
  // 0.5 ends up at 1.
  SkeletonData::Animation BuildAnimation(const std::string& name, const Lineage& lineage) const {
    std::vector<float> lengths;
    for (const Source& source : lineage) {
      // A missing length is taken over from the one before; the first has none before it and
      // fails.
      lengths.push_back(source.element.attributes.Get("length", lengths.empty() ? 0 : lengths.back()));
      if (lengths.back() <= 0) source.element.Fail("needs a length above 0");
    }
    SkeletonData::Animation animation{name, lengths.back()};
    for (size_t i = 0; i < lineage.size(); ++i) {
      const float stretch = animation.length / lengths[i];
      std::vector<SkeletonData::Event> events;
      for (const XmlElement& element : lineage[i].element.children) {
        if (element.tag == "Event") {
          const float time = element.attributes.Number("at", element.Required("at"));
          if (time < 0 || time > lengths[i]) element.attributes.Fail("at", "lies outside the animation");
          // The range is checked in the source's own time. After stretching, rounding could put an
          // event just past the end, hence the cap.
          events.push_back({element.Required("name"), std::min(time * stretch, animation.length)});
        } else {
          ReadTracks(element, lineage[i], stretch, animation);
        }
      }
      // Events are replaced as a set, and an animation without any keeps those of its model.
      if (!events.empty()) animation.events = std::move(events);
    }
    // Stable, so events at the same time keep their order in the file.
    std::ranges::stable_sort(animation.events, {}, &SkeletonData::Event::time);
    return animation;
  }

  Draft _draft;
  std::string _sheet;
  SkeletonData _data;
};

struct Skeletons {
  // Entries of a map stay in place, so references returned by Load outlive later loads.
  std::map<std::string, SkeletonData, std::less<>> byPath;
};

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

const SkeletonData& SkeletonData::Load(std::string_view path) {
  auto& loaded = Service<Skeletons>().byPath;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  Draft draft;
  draft.Read(FileOf(path));
  SkeletonData data = Builder(std::move(draft)).Build();
  data.path = path;
  // Reached only if nothing has thrown, so after an error the next call reads the file again.
  return loaded.emplace(path, std::move(data)).first->second;
}

bool SkeletonData::Exists(std::string_view path) {
  // Does not parse the file, so Load may still fail after this returns true.
  return Service<Skeletons>().byPath.contains(path) || fs::exists(FileOf(path));
}

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = animations.find(name);
  return found == animations.end() ? nullptr : &found->second;
}

}  // namespace velkaro
