/*
 * Builds the survivor table: a tap on a header picks the column, the camp's survivors are sorted
 * by it, and one row is bound for each. Opening the modal, choosing a column, switching the view
 * and the game's OnSurvivorChange event all end in SortAndShow, which sorts afresh before it
 * draws. The sort column and its direction are kept by SimpleSurvivorListCont, while the chosen
 * view is kept only in whether Content/Basic is active. Both must therefore be set before the rows
 * are drawn.
 */
#include "ui/widgets/survivors/survivor_list_modal.h"

#include <cmath>
#include <ranges>
#include <string>

#include "app/approximately.h"
#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_helper.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/survivors/energy_conts.h"
#include "ui/widgets/survivors/simple_survivor_list_cont.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kHeaderSound{"53"};
constexpr AudioId kRowSound{"52"};
constexpr AudioId kCloseSound{"54"};
constexpr AudioId kSwitchSound{"331"};
constexpr AudioId kTipCloseSound{"181"};
constexpr TextId kAbilityHelp{"1422"};
constexpr TextId kBasicHelp{"1423"};
constexpr int kTipOffset = 40;

constexpr std::string_view kRows = "Content/ScrollBox/Viewport/Content";
constexpr int kColumnCount = 11;
constexpr int kLevelColumn = 1;
// Of each view; the other columns are in both.
constexpr int kAbilityColumns[] = {5, 6, 7};
constexpr int kBasicColumns[] = {8, 9, 10};

// The row's infection and its treatment mark take turns.
constexpr int kAlternationId = 101;
// Length of one fade. The loop in BindRow chains four of them, so a full round takes four seconds.
constexpr float kFadeSeconds = 1;

constexpr Color kInfectedColor = Color::Rgb(0xFF0808);
constexpr Color kHealthyColor = Color::Rgb(0x89E724);
constexpr Color kBusyColor = Color::Rgb(0xED4A2A);
constexpr Color kIdleColor = Color::Rgb(0x72D547);

std::string Header(int column) { return fmt::format("Content/Head/Th{}", column); }

// RENTI_SHIYAN shares its text with REST, and a value outside the listed states ends up with that
// same text after the switch.
TextId StateText(SurvivorWorkStateEnum state) {
  using enum SurvivorWorkStateEnum;
  switch (state) {
    case IN_HOUSE: return TextId("2056");
    case GO_OUT: return TextId("2058");
    case PEIXUN: return TextId("2057");
    case SHENGHUA: return TextId("2315");
    case ZhiLiao: return TextId("2638");
    case BUSY: return TextId("2724");
    case RENTI_SHIYAN:
    case REST: return TextId("2059");
  }
  return TextId("2059");
}

// Without a weapon the level counts as 0, which gives unarmed survivors a key to be sorted by.
int WeaponLevel(const SurvivorInst& survivor) {
  const ItemPtr weapon = survivor.Weapon();
  return weapon ? weapon->Level : 0;
}

// Whoever has the higher level comes first, whichever way the column runs.
int HigherLevelFirst(const SurvivorInst& a, const SurvivorInst& b) { return b.Level() - a.Level(); }

// With sort at 1 the larger key comes first: keys 30 and 50 give 1 * (50 - 30) = 20, above 0, so
// `b` goes ahead. With sort at -1 it is the other way round. Equal keys fall back to the level,
// which ignores sort.
int ByKey(int sort, int keyA, int keyB, const SurvivorInst& a, const SurvivorInst& b) {
  return keyA != keyB ? sort * (keyB - keyA) : HigherLevelFirst(a, b);
}

// A sort that needs nothing of the comparison: with any answers it ends, and stays within the list.
template <class Compare>
void InsertionSort(SurvivorList& list, Compare compare) {
  // An element moves left only past neighbours that it must strictly precede, so ties keep the
  // order they came in. The index stops at 0 whatever the comparison answers, a guarantee that
  // std::sort does not give for inconsistent answers.
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = i; j > 0 && compare(*list[j], *list[j - 1]) < 0; --j) std::swap(list[j], list[j - 1]);
  }
}

}  // namespace

int SurvivorListModal::Compare(int sortType, int sort, const SurvivorInst& a, const SurvivorInst& b) {
  switch (sortType) {
    case 1: return sort * (b.Level() - a.Level());
    case 2:
      // Runs opposite to the number columns: with sort at 1 the state with the lower enum value
      // comes first. Reordering the enum's values would therefore reorder this column.
      return a.WorkState != b.WorkState
                 ? (static_cast<int>(a.WorkState) - static_cast<int>(b.WorkState)) * sort
                 : HigherLevelFirst(a, b);
    case 3: return ByKey(sort, a.Energy(), b.Energy(), a, b);
    case 4: return ByKey(sort, WeaponLevel(a), WeaponLevel(b), a, b);
    case 5: {
      // Attack is a float but the result is an int, so the difference is cut toward zero. With
      // sort at 1, 10.2 against 11.5 gives 1 and puts `b` first, while 10.2 against 10.9 gives 0
      // and leaves the pair as it stands.
      const float attackA = a.FinalAttack();
      const float attackB = b.FinalAttack();
      if (MyHelper::IsApproximately(attackA, attackB)) return HigherLevelFirst(a, b);
      // Less than a whole point apart counts as a tie, and then the level does not decide.
      return sort * static_cast<int>(std::trunc(attackB - attackA));
    }
    case 6: return ByKey(sort, a.FinalDefense(), b.FinalDefense(), a, b);
    case 7: return ByKey(sort, a.FinalInitHealth(), b.FinalInitHealth(), a, b);
    case 8: return ByKey(sort, a.Attack(), b.Attack(), a, b);
    case 9: return ByKey(sort, a.Defense(), b.Defense(), a, b);
    case 10: return ByKey(sort, a.InitHealth(), b.InitHealth(), a, b);
    case 11:
      // Only the direction is returned, since cutting a difference of fractions to an int would
      // turn most of them into 0. With sort at 1 the more infected comes first: 0.6 against 0.2
      // gives -1, so `a` leads.
      if (MyHelper::IsApproximately(a.ganRanDu, b.ganRanDu)) return HigherLevelFirst(a, b);
      return a.ganRanDu > b.ganRanDu ? -sort : sort;
    default: return 0;
  }
}

SurvivorList SurvivorListModal::Sorted(int sortType, int sort) {
  // The level column is sorted by the shared list part, so case 1 of Compare is not reached from
  // here.
  if (sortType == kLevelColumn) return SimpleSurvivorListCont::SortLevel(sort);
  SurvivorList sorted = Camp().Survivors();
  InsertionSort(sorted, [sortType, sort](const SurvivorInst& a, const SurvivorInst& b) {
    return Compare(sortType, sort, a, b);
  });
  return sorted;
}

void SurvivorListModal::OnCreate() {
  _simpleSurvivorListCont = Self().Add<SimpleSurvivorListCont>();
  // The column number serves three ends at once: it names the header (Th1 to Th11), it is the sort
  // type handed to SetTh, and it selects the case in Compare. Moving a column means changing all
  // of them together.
  for (int column = 1; column <= kColumnCount; ++column) {
    AddEventListener(Header(column)).PlaySound(kHeaderSound).OnClick(this, [this, column] {
      ChooseColumn(column);
    });
  }
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/NengLi/Switch").PlaySound(kSwitchSound).OnClick(this, [this] {
    SwitchView(true);
  });
  AddEventListener("Content/Basic/Switch").PlaySound(kSwitchSound).OnClick(this, [this] {
    SwitchView(false);
  });
  AddEventListener("Content/NengLi/Tip").OnClick(this, [this](Object& tip) {
    Canvas().ShowInfoTip(kAbilityHelp, tip, kTipOffset, 0, kTipCloseSound);
  });
  AddEventListener("Content/Basic/Tip").OnClick(this, [this](Object& tip) {
    Canvas().ShowInfoTip(kBasicHelp, tip, kTipOffset, 0, kTipCloseSound);
  });
  Game().OnSurvivorChange.Connect(this, &SurvivorListModal::SurvivorChangeHandler);
}

// Each opening starts over in the ability view with the level column chosen. Only headers and
// panels are set here; the cells of the rows follow in BindRow.
void SurvivorListModal::OnEnable() {
  for (const int column : kAbilityColumns) SetShown(Header(column), true);
  for (const int column : kBasicColumns) SetShown(Header(column), false);
  SetShown("Content/Basic", false);
  SetShown("Content/NengLi", true);
  _simpleSurvivorListCont->SetTh(Child(Header(kLevelColumn)), kLevelColumn);
}

void SurvivorListModal::OnActiveModal() { SortAndShow(); }

void SurvivorListModal::ChooseColumn(int sortType) {
  _simpleSurvivorListCont->SetTh(Child(Header(sortType)), sortType);
  SortAndShow();
}

void SurvivorListModal::SurvivorChangeHandler() {
  // Sort type 0 stands for no chosen column, and Compare has no order for it, so a change that
  // arrives then draws nothing.
  if (_simpleSurvivorListCont->SortType() != 0) SortAndShow();
}

void SurvivorListModal::SortAndShow() const {
  ShowSurvivor(Sorted(_simpleSurvivorListCont->SortType(), _simpleSurvivorListCont->Sort()));
}

void SurvivorListModal::ShowSurvivor(const SurvivorList& survivors) const {
  // Whoever is not in the house counts as busy: of 12 survivors with 5 in the house, the labels
  // get 5 and 7.
  const auto idle = std::ranges::count_if(survivors, [](const SurvivorPtr& one) { return one->IsInHouse(); });
  SetLabelArgs("Content/Idle/Text", {static_cast<int>(idle)});
  SetLabelArgs("Content/Busy/Text", {static_cast<int>(survivors.size() - idle)});

  // Read once from the panel and handed to each row, so that all rows of one drawing show the same
  // view.
  const bool basicView = Child("Content/Basic").IsActive();
  int index = 0;
  Get<ListContext>(kRows).Refresh(survivors,
                                  [this, &index, basicView](const SurvivorPtr& survivor, Object& row) {
                                    BindRow(survivor, index++, row, basicView);
                                  });
}

// Parts that depend on the survivor are switched off as well as on, so a row that was bound before
// does not keep the marks or weapon of its former survivor.
void SurvivorListModal::BindRow(const SurvivorPtr& survivor, int index, Object& row, bool basicView) const {
  const SurvivorInst& one = *survivor;
  row.SetName(one.Id());
  row.Child("Bg2").SetActive(index % 2 == 1);
  SetSkin(row.Get<Skeleton>("IconMask/Icon"), one);
  SetLabelArgs(row.Child("Lv"), {one.Level()});
  SetLabel(row.Child("NickName"), one.NickNameLocalization());
  row.Child("IconMask/Gly").SetActive(one.IsGly());

  const bool infected = MyHelper::IsGe(one.ganRanDu, 1);
  SetLabel(row.Child("GanRan"), MyUtil::ToPercentShow(one.ganRanDu));
  row.Get<Label>("GanRan").SetColor(infected ? kInfectedColor : kHealthyColor);

  row.Child("ZhiLiaoIn").SetActive(false);
  row.Child("YiZhiIn").SetActive(false);
  Object* mark = nullptr;
  // Being under treatment now goes before having treatment days left, so at most one of the two
  // marks is shown.
  if (one.WorkState == SurvivorWorkStateEnum::ZhiLiao) {
    mark = &row.Child("ZhiLiaoIn");
  } else if (one.zhiliaoRemainDay >= 1) {
    mark = &row.Child("YiZhiIn");
  }
  auto& infection = row.Get<Widget>("GanRan");
  // The old loop has to end before the opacity is set back to 1, or it would go on fading the
  // number of a row that may no longer have a mark.
  KillTweens(row, kAlternationId);
  infection.SetOpacity(1);
  if (mark) {
    mark->SetActive(true);
    auto& markLook = mark->Get<Widget>();
    markLook.SetOpacity(0);
    // The number fades out before the mark fades in, and the mark is gone before the number
    // returns, so the two do not overlap.
    Sequence(row)
        .Append(TweenFade(infection, 0, kFadeSeconds).SetEase(Ease::Linear))
        .Append(TweenFade(markLook, 1, kFadeSeconds).SetEase(Ease::Linear))
        .Append(TweenFade(markLook, 0, kFadeSeconds).SetEase(Ease::Linear))
        .Append(TweenFade(infection, 1, kFadeSeconds).SetEase(Ease::Linear))
        .Loops(kLoopForever)
        .Id(kAlternationId);
  }

  auto& state = row.Get<Label>("State");
  state.SetColor(kBusyColor);
  SetLabel(row.Child("State"), StateText(one.WorkState));
  if (one.IsInHouse()) state.SetColor(kIdleColor);

  row.Get<EnergyCont>("Energy").Set(one);

  const ItemPtr weapon = one.Weapon();
  row.Child("Weapon/Image").SetActive(weapon != nullptr);
  row.Child("Weapon/Lv").SetActive(weapon != nullptr);
  if (weapon) {
    SetImage(row.Child("Weapon/Image"), TableHelper::InventoryIcon(weapon->Icon()));
    SetLabel(row.Child("Weapon/Lv"), "Lv." + std::to_string(weapon->Level));
  }

  // Final attack is the one fractional value among these cells, hence the rounding. Attacks that
  // differ by less than a point can therefore look equal or one apart here.
  SetLabel(row.Child("attack"), RoundToInt(one.FinalAttack()));
  SetLabel(row.Child("defense"), one.FinalDefense());
  SetLabel(row.Child("health"), one.FinalInitHealth());
  SetLabel(row.Child("Power"), one.Attack());
  SetLabel(row.Child("Muscle"), one.Defense());
  SetLabel(row.Child("Tizhi"), one.InitHealth());
  SetLabelArgs(row.Child("PowerAdd"), {one.AttackGrowth});
  SetLabelArgs(row.Child("MuscleAdd"), {one.DefenseGrowth});
  SetLabelArgs(row.Child("TizhiAdd"), {one.HealthGrowth});
  for (const char* cell : {"attack", "defense", "health"}) row.Child(cell).SetActive(!basicView);
  for (const char* cell : {"Power", "PowerAdd", "Muscle", "MuscleAdd", "Tizhi", "TizhiAdd"})
    row.Child(cell).SetActive(basicView);

  // The handler captures the survivor and not the row's index, so a tap opens the sheet of the one
  // shown, wherever sorting has put the row.
  AddEventListener(row).PlaySound(kRowSound).OnClick(this,
                                                     [survivor] { SurvivorDetModal::Show(survivor, true); });
}

// The panels are switched before the redraw because ShowSurvivor reads the view back from
// Content/Basic. Drawn first, the rows would show the old view's cells under the new headers.
void SurvivorListModal::SwitchView(bool basic) {
  for (const int column : kBasicColumns) SetShown(Header(column), basic);
  for (const int column : kAbilityColumns) SetShown(Header(column), !basic);
  SetShown("Content/NengLi", !basic);
  SetShown("Content/Basic", basic);
  SurvivorChangeHandler();
}

}  // namespace velkaro
