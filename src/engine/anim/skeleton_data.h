#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace velkaro {

class Picture;

// The keys of one value over an animation.
template <class Value>
struct Track {
  enum class Shape { Smooth, Linear, In, Out, Step };
  struct Key {
    float time;
    Value value;
    Shape shape;
  };

  std::vector<Key> keys;
};

// A skeleton file (see docs/art.md), shared by every skeleton that shows it. Lengths are the sheet's, y down.
struct SkeletonData {
  struct Bone {
    std::string name;
    // Always an earlier one, or -1.
    int parent = -1;
    Vec2 joint{0};
    Vec2 move{0};
    Vec2 scale{1};
    float rotate = 0;
  };
  struct Slot {
    std::string name;
    int bone = -1;
    const Picture* part = nullptr;
    Color color;
    bool lit = true;
  };
  struct BoneTracks {
    int bone;
    Track<float> x, y, rotate, scale, scaleX, scaleY;
  };
  struct SlotTracks {
    int slot;
    Track<float> alpha;
    Track<Color> color;
    // No value leaves it to the skin.
    Track<std::optional<const Picture*>> part;
  };
  struct Event {
    std::string name;
    float time;
  };
  struct Animation {
    std::string name;
    float length = 0;
    std::vector<BoneTracks> bones;
    std::vector<SlotTracks> slots;
    // In the order of their times.
    std::vector<Event> events;
  };
  using Skin = std::vector<std::pair<int, const Picture*>>;

  // "Skeleton/Dog/robot_SkeletonData" is `assets/skeletons/Dog/robot_SkeletonData.xml`. Throws an error that
  // names the file and line.
  static const SkeletonData& Load(std::string_view path);
  static bool Exists(std::string_view path);

  // -1 or null if there is none.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  std::string path;
  float scale = 1;
  Vec2 origin{0};
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace velkaro
