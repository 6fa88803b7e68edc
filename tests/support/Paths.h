#pragma once

#include <filesystem>

namespace test {

/// The root of the checkout.
std::filesystem::path sourceFolder();

/// Where the programs under test were built.
std::filesystem::path buildFolder();

} // namespace test
