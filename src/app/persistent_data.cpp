/*
 * Gives typed access to the preference store and decides when it is saved. Save writes at once,
 * unless a OneWrite is open; then it leaves a note, and the last OneWrite to close does the
 * writing. HoldDataFolder separately uses a file lock to keep a second process off the same data
 * folder.
 */
#include "app/persistent_data.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"

namespace velkaro::PersistentData {
namespace {

constexpr std::string_view kTrue = "0";
constexpr std::string_view kFalse = "1";

// How many `OneWrite` are open, and whether a save waits for the last of them.
int heldWrites = 0;
bool isSaveHeld = false;

// The lock on the data folder; the system lets it go with the process, however that ends.
struct FolderHold {
  FolderHold() = default;
  // A copy would close the same descriptor twice.
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;
  ~FolderHold() {
    if (descriptor >= 0) close(descriptor);
  }

  int descriptor = -1;
};

struct SaveFailures {
  Signal<> signal;
};

void Write() {
  if (!Prefs().Save()) OnSaveFailed().Raise();
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Prefs().GetInt(key, fallback); }

void SetInt(std::string_view key, int value) { Prefs().SetInt(key, value); }

float GetFloat(std::string_view key, float fallback) { return Prefs().GetFloat(key, fallback); }

void SetFloat(std::string_view key, float value) { Prefs().SetFloat(key, value); }

std::string GetString(std::string_view key) { return Prefs().GetString(key); }

void SetString(std::string_view key, std::string_view value) { Prefs().SetString(key, value); }

// Any text other than "0" reads as false.
bool GetBool(std::string_view key) { return GetString(key) == kTrue; }

void SetBool(std::string_view key, bool value) { SetString(key, value ? kTrue : kFalse); }

bool HasKey(std::string_view key) { return Prefs().Has(key); }

void Delete(std::string_view key) { Prefs().Delete(key); }

void DeleteAll() { Prefs().DeleteAll(); }

void Save() {
  if (heldWrites > 0) {
    // Three saves inside two nested OneWrites end in a single write, when the outer one closes.
    isSaveHeld = true;
    return;
  }
  Write();
}

Signal<>& OnSaveFailed() { return Service<SaveFailures>().signal; }

OneWrite::OneWrite() { ++heldWrites; }

OneWrite::~OneWrite() {
  // An inner OneWrite returns before the exchange and leaves the note for the outer one. The last
  // clears it, so the next group starts with no save due.
  if (--heldWrites > 0 || !std::exchange(isSaveHeld, false)) return;
  // An exception that escaped a destructor would end the program.
  Guarded(Write);
}

bool HoldDataFolder() {
  FolderHold& hold = Service<FolderHold>();
  // The lock belongs to the open file, so opening it again would make this process compete with
  // itself.
  if (hold.descriptor >= 0) return true;
  std::error_code ignored;
  std::filesystem::create_directories(DataFolder(), ignored);
  const int descriptor =
      open((DataFolder() / "preferences.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Only a lock seen to be held elsewhere counts as a refusal; a file that can't be opened does
  // not.
  if (descriptor < 0) return true;
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    hold.descriptor = descriptor;
    return true;
  }
  // Read before close, which may overwrite errno.
  const bool isHeldElsewhere = errno == EWOULDBLOCK;
  close(descriptor);
  return !isHeldElsewhere;
}

std::filesystem::path SaveDir() {
  std::filesystem::path folder = std::filesystem::current_path() / "Save";
  std::filesystem::create_directories(folder);
  return folder;
}

std::string ReadText(std::string_view key) {
  // Only the last part of the key counts: "a/b.txt" reads "b.txt" in the save folder. A file that
  // can't be read gives empty text.
  return TryReadFile(SaveDir() / std::filesystem::path(key).filename()).value_or("");
}

}  // namespace velkaro::PersistentData
