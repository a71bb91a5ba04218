#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

std::optional<std::string> TryReadFile(const std::filesystem::path& file);
// These throw an error that names the file.
std::string ReadFile(const std::filesystem::path& file);
// Makes the folders on the way. The file is the old one or the new one at every moment, even if the power
// fails.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// A file of the game's content, such as "art/Logo.svg", wherever the program was started from. What the build
// generates (the tables) is found as well as what is in `assets/`. The file need not exist.
std::filesystem::path AssetPath(std::string_view relative);
// The files of one kind in and below a folder of the content, in order, as the paths that name them: ("art",
// ".svg") gives "Icon/coin" among others.
std::vector<std::string> ResourcesIn(std::string_view folder, std::string_view extension);
// Until the services are reset, files in `folder` stand in for those of the game.
void AddAssetOverrides(const std::filesystem::path& folder);

// Where saves, settings and logs go: "velkaro" in the user's data folder, unless it has been set.
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

}  // namespace velkaro
