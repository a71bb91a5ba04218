#pragma once

// For headers that only pass rows on.

namespace velkaro::cfg {

struct Audio;
struct Build;
struct BuildGly;
struct CaiLiao;
struct Difficult;
struct FaZhe;
struct GlobalConfig;
struct LaJi;
struct Language;
struct Prop;
struct Report;
struct Resolution;
struct Role;
struct ShengHua;
struct Supplies;
struct TanSuo;
struct Weapon;
struct WeaponFeature;
struct ZhanShu;
struct Zombie;

}  // namespace velkaro::cfg
