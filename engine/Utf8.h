#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Byte length of the code point that starts at text[i] (1 for a stray byte, so scans always advance).
std::size_t SequenceLength(std::string_view text, std::size_t i);
std::size_t CodePointCount(std::string_view text);
// The first `count` code points (never splits a sequence).
std::string Prefix(std::string_view text, std::size_t count);
// The last `count` code points.
std::string Suffix(std::string_view text, std::size_t count);
bool IsValid(std::string_view text);
// Drops the last code point; returns false when the text was empty.
bool PopBack(std::string& text);
std::string Encode(char32_t codePoint);
char32_t Decode(std::string_view text, std::size_t i);

} // namespace Engine::Utf8
