// libFuzzer entry point shared by the fuzz targets. Built with clang's -fsanitize=fuzzer
// for real fuzzing (scripts/fuzz.sh), and with replay_main.cpp as a plain program that runs
// the committed inputs as a regression test.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
