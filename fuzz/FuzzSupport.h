#pragma once
// What the fuzz targets share: a quiet engine, and the input written to a
// file of this process's own, since the loaders under test read files.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Quiets the engine log and points the asset roots at this process's folder
// and the test fixtures (so nested layouts, pictures and particles resolve).
void setUpEngine();
// This process's scratch folder (ends with '/').
const std::string& scratchDir();
// Writes the input to `name` in the scratch folder; returns its full path.
std::string writeInput(const std::uint8_t* data, std::size_t size, const std::string& name);

}  // namespace fuzz
