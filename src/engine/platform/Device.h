#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace afterhours {

// The machine that the game runs on, and what the game may ask of its system.
namespace Device {

bool IsMobile();
bool IsAndroid();
int MemoryMegabytes();
std::string Model();
std::filesystem::path ProgramFolder();
// Lets a test pass for another device.
void Pretend(bool mobile, bool android);

// Opens a web address in the system's browser. A headless run only records it.
void OpenUrl(const std::string& url);
const std::vector<std::string>& OpenedUrls();

// The game ends after this frame.
void RequestQuit();
bool IsQuitRequested();

}  // namespace Device
}  // namespace afterhours
