#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 checks shared by the reader and the writer.
namespace Nrbf::Utf8 {

// Length of the valid UTF-8 sequence at text[i] (0 when invalid); cp receives its code point.
int Sequence(std::string_view text, size_t i, uint32_t& cp);
bool IsValid(std::string_view text);
// Copies text, replacing every invalid sequence with U+FFFD.
std::string Repair(std::string_view text);
void Append(std::string& out, uint32_t cp);

} // namespace Nrbf::Utf8
