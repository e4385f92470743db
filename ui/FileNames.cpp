/*
 * Derives a file ending from a dialog filter and applies it to chosen names. Both name functions
 * rely on hasEnding(), so an ending already there in other letter case is not added twice.
 */
#include "ui/FileNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace ui {

std::string filterEnding(const std::string& filter)
{
    const std::size_t first = filter.find('|');
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t second = filter.find('|', first + 1);
    // For "Saves|*.svs|All|*.*" the bars are at 5 and 11, so 5 characters are taken: "*.svs".
    const std::string pattern = filter.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (!pattern.starts_with("*.") || pattern.size() < 3) {
        return {};
    }
    const std::string ending = pattern.substr(1);
    // The search starts after the dot; "*.a;*.b" is rejected here.
    if (ending.find_first_of("*?; ", 1) != std::string::npos) {
        return {};
    }
    return ending;
}

bool hasEnding(const std::string& name, const std::string& ending)
{
    if (name.size() < ending.size()) {
        return false;
    }
    // The size check above keeps this start iterator inside the name.
    return std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) {
                          // tolower is undefined for negative char values, hence the casts.
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}

std::string withEnding(const std::string& name, const std::string& ending)
{
    if (name.empty() || hasEnding(name, ending)) {
        return name;
    }
    return name + ending;
}

std::string existingWithEnding(const std::string& name, const std::string& ending)
{
    if (name.empty() || ending.empty() || hasEnding(name, ending)) {
        return name;
    }
    std::error_code error;
    // With the error code, a failed lookup counts as not found instead of throwing.
    if (std::filesystem::exists(name, error)) {
        return name;
    }
    const std::string withIt = name + ending;
    return std::filesystem::is_regular_file(withIt, error) ? withIt : name;
}

} // namespace ui
