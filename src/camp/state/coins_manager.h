#pragma once

#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// The camp's purse.
class CoinsManager {
 public:
  void InitializeCoins(int coins) { _coins = coins; }
  int GetCurrentCoins() const { return _coins; }
  // Adds or takes without asking, even below 0.
  void ModifyCoins(int amount);
  // False, and nothing is spent, when there are too few.
  bool UseCoins(int amount);

  void Serialize(JsonArchive& archive);

 private:
  int _coins = 0;
  NewerFields _newerFields;
};

}  // namespace velkaro
