#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/features/air_drops/kong_tou_item_data.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

struct KongTouInst;

// An air-drop (KongTou) crate in the camp: the player picks one kind of supply and claims it with a video or
// a skip-ad ticket. The amounts grow with each drop of the run.
class KongTouModal : public BaseUi {
 public:
  void Set(std::shared_ptr<KongTouInst> kongTouInst);

  // What the crate of the current round offers.
  static std::vector<KongTouItemData> Offers();

 private:
  void OnCreate() override;
  void OnStart() override;
  void BindOffer(const KongTouItemData& offer, Object& row);
  void ClaimWithTicket();
  void ClaimWithVideo();
  void Open(const KongTouItemData& offer) const;

  std::vector<KongTouItemData> _itemDatas;
  std::optional<KongTouItemData> _select;
  std::shared_ptr<KongTouInst> _inst;
};

}  // namespace velkaro
