/*
 * Loads the service settings when the object is constructed. With no file to read, the defaults
 * stay; text that does not parse, or a timeout that is not positive, throws an error that starts
 * with the file's path. `Serialize` ties each member to its key in the JSON.
 */
#include "platform/settings.h"

#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/json_archive.h"

namespace velkaro {
namespace {

Json ParseWithoutQuoting(std::string_view text) {
  try {
    return Json::Parse(text);
  } catch (const Error&) {
    // The parser's own message quotes the text around the mistake, which may be a credential.
    throw Error("not valid JSON");
  }
}

}  // namespace

GameSettings::GameSettings() {
  const std::filesystem::path file = DataFolder() / "settings.json";
  const auto text = TryReadFile(file);
  if (!text) return;
  try {
    JsonArchive::Read(ParseWithoutQuoting(*text), *this);
    // Checked inside the `try`, so that this message gets the path in front like the parser's
    // errors.
    if (requestTimeoutSeconds <= 0) throw Error("requestTimeoutSeconds: expected a number above 0");
  } catch (const Error& error) {
    throw Error("{}: {}", file.string(), error.what());
  }
}

void GameSettings::Serialize(JsonArchive& archive) {
  // These strings are the file's format: a renamed key no longer matches the settings files that
  // players already have.
  archive.Field("debugBuild", debugBuild);
  archive.Field("clientId", clientId);
  archive.Field("clientToken", clientToken);
  archive.Field("tableServer", tableServer);
  archive.Field("tablePath", tablePath);
  archive.Field("sesToken", sesToken);
  archive.Field("assetServer", assetServer);
  archive.Field("giftCodeServer", giftCodeServer);
  archive.Field("giftCodeNonce", giftCodeNonce);
  archive.Field("requestTimeoutSeconds", requestTimeoutSeconds);
  archive.Field("adAppId", adAppId);
  archive.Field("adSlotDefault", adSlotDefault);
  archive.Field("adSlotNight", adSlotNight);
  archive.Field("adSlotSurvivor", adSlotSurvivor);
  archive.Field("adSlotFailAgain", adSlotFailAgain);
  archive.Field("adSlotKongTou", adSlotKongTou);
}

GameSettings& Settings() { return Service<GameSettings>(); }

}  // namespace velkaro
