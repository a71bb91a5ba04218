/*
 * Finds content and the user's data folder, and reads and writes whole files. The asset roots and
 * data folder live in one service, worked out on first use, so ResetServices also drops overrides
 * and a changed data folder. AssetPath searches the roots in order, and ResourcesIn builds on it.
 * Writing goes through OpenFile, which turns failed system calls into errors.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace velkaro {

namespace fs = std::filesystem;

namespace {

fs::path DefaultDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "velkaro";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/velkaro";
}

struct Folders {
  // A program of the build has the content beside it; an installed one finds it where the install put it
  // (VELKARO_INSTALLED_CONTENT is relative to the program's folder).
  Folders() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path content =
        fs::exists(program / "assets") ? program : (program / VELKARO_INSTALLED_CONTENT).lexically_normal();
    // Order is priority: a generated file hides an asset of the same relative path.
    assets = {content / "generated", content / "assets"};
  }

  std::vector<fs::path> assets;
  fs::path data = DefaultDataFolder();
};

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    // The destructor does not run when a constructor throws, so no invalid descriptor gets closed.
    if (_descriptor < 0) Fail();
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  void Write(std::string_view content) const {
    // A write may take only part of the content, so the rest is offered again; an interrupted call
    // is simply repeated.
    while (!content.empty()) {
      const ssize_t written = write(_descriptor, content.data(), content.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) content.remove_prefix(written);
    }
  }

  void Sync() const {
    // EINVAL means that this kind of file cannot be synced, which is not treated as a failure.
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail();
  }

 private:
  [[noreturn]] void Fail() const { throw Error("Cannot write {}: {}", _path.string(), std::strerror(errno)); }

  fs::path _path;
  int _descriptor;
};

}  // namespace

std::optional<std::string> TryReadFile(const fs::path& file) {
  std::error_code ignored;
  const std::ifstream stream(file, std::ios::binary);
  // Opening a directory as a stream can succeed on Linux, so it is ruled out separately. An empty
  // file gives an empty string, not null.
  if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::string ReadFile(const fs::path& file) {
  if (auto content = TryReadFile(file)) return *std::move(content);
  throw Error("Cannot read {}", file.string());
}

void WriteFileAtomically(const fs::path& file, std::string_view content) {
  // Made absolute because a bare file name has no parent path to create or open.
  const fs::path folder = fs::absolute(file).parent_path();
  const fs::path draft = file.string() + ".new";
  fs::create_directories(folder);
  try {
    {
      // The draft sits in the same folder so that the rename can replace the target in one step.
      // It is synced and closed first; otherwise a crash could leave the final name on incomplete
      // content.
      const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
      out.Write(content);
      out.Sync();
    }
    fs::rename(draft, file);
  } catch (const std::exception&) {
    // A draft left beside the file would only hold on to the space that a full disk lacks, and would be
    // taken for a newer copy by whoever looks into the folder.
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
  // The rename is an entry in the folder, so the folder needs a sync of its own to survive a power
  // loss.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

fs::path AssetPath(std::string_view relative) {
  const auto& roots = Service<Folders>().assets;
  std::error_code ignored;
  for (const fs::path& root : roots) {
    if (fs::exists(root / relative, ignored)) return root / relative;
  }
  // A file found nowhere still gets a path, under the last root.
  return roots.back() / relative;
}

std::vector<std::string> ResourcesIn(std::string_view folder, std::string_view extension) {
  // Only the first root that has the folder is listed; the roots are not merged.
  const std::filesystem::path root = AssetPath(folder);
  std::vector<std::string> paths;
  if (!std::filesystem::exists(root)) return paths;
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    if (file.path().extension() == extension)
      paths.push_back(file.path().lexically_relative(root).replace_extension().string());
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(paths);
  return paths;
}

void AddAssetOverrides(const fs::path& folder) {
  auto& roots = Service<Folders>().assets;
  // Goes to the front, so the override added last wins.
  roots.insert(roots.begin(), folder);
}

fs::path DataFolder() { return Service<Folders>().data; }

void SetDataFolder(const fs::path& folder) { Service<Folders>().data = folder; }

}  // namespace velkaro
