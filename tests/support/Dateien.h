#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Files that the saving and loading tests write and look into, byte for byte.

inline std::string dateiInhalt(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream puffer;
    puffer << ein.rdbuf();
    return puffer.str();
}

inline void dateiSchreiben(const std::filesystem::path& datei, const std::string& daten)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << daten;
}
