/*
 * Changes the coin balance with sums done in 64 bits and clamped to int, notifies the game after
 * each change made here, and saves it.
 */
#include "camp/state/coins_manager.h"

#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"

namespace velkaro {

void CoinsManager::ModifyCoins(int amount) {
  _coins = SaturateToInt(int64_t{_coins} + amount);
  Game().NotifyCoinsChange();
}

bool CoinsManager::UseCoins(int amount) {
  if (_coins < amount) return false;
  _coins = SaturateToInt(int64_t{_coins} - amount);
  // Only this path counts as spending; coins taken through ModifyCoins are not added.
  Stats().costJinBi += amount;
  Game().NotifyCoinsChange();
  return true;
}

void CoinsManager::Serialize(JsonArchive& archive) {
  archive.Field("_coins", _coins);
  archive.KeepUnknown(_newerFields);
}

}  // namespace velkaro
