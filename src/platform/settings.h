#pragma once

#include <string>

namespace velkaro {

class JsonArchive;

// What ties the game to outside services, from "settings.json" in the data folder (see docs/settings.md). The
// game plays offline with none of it. These are credentials: never log one.
struct GameSettings {
  // Throws when the file is there and cannot be understood.
  GameSettings();
  void Serialize(JsonArchive& archive);

  // Fetches the tables from the table server and keeps a diagnostic log.
  bool debugBuild = false;

  std::string clientId;
  std::string clientToken;

  std::string tableServer;
  std::string tablePath;
  std::string sesToken;
  std::string assetServer;
  std::string giftCodeServer;
  std::string giftCodeNonce;
  float requestTimeoutSeconds = 10;

  std::string adAppId;
  std::string adSlotDefault;
  std::string adSlotNight;
  std::string adSlotSurvivor;
  std::string adSlotFailAgain;
  std::string adSlotKongTou;
};

// Read on first use. A test may change them.
GameSettings& Settings();

}  // namespace velkaro
