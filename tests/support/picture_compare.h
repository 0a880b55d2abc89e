// Golden pictures: the live picture, with its palette applied, against a reference PNG,
// compared by decoded pixels.
#pragma once

#include <string>

namespace tarvone::testing {

// Empty when the live picture matches the reference; otherwise says where it first
// differs (pixel and text cell) and writes the live picture as actualPath.
std::string ComparePictureWithPng(const std::string& referencePath, const std::string& actualPath);

}  // namespace tarvone::testing
