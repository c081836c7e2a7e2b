/*
 * Checks, repairs and produces UTF-8. IsValid and Repair both walk the text through Sequence, so
 * they agree on what is valid and repaired text passes the check. Append goes the other way, from
 * code point to bytes.
 */
#include "nrbf/Utf8.h"

#include <cstring>

namespace Nrbf::Utf8 {

// Length of the valid UTF-8 sequence at text[i] (0 when invalid); cp receives its code point.
int Sequence(std::string_view text, size_t i, uint32_t& cp) {
    // Needs i below text.size(). On failure cp may hold a partial value.
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    // Bytes 80 to BF only continue a sequence, and C0 and C1 could only start overlong forms, so
    // none of them may lead.
    int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || c > 0xF4 || i + length > text.size()) return 0;
    cp = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < length; ++k) {
        unsigned char d = static_cast<unsigned char>(text[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past 10FFFF. Two-byte forms need no check
    // since the lead is at least C2.
    bool ok = length == 2 || (length == 3 && cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) ||
              (length == 4 && cp >= 0x10000 && cp <= 0x10FFFF);
    return ok ? length : 0;
}

bool IsValid(std::string_view text) {
    uint32_t cp;
    for (size_t i = 0; i < text.size();) {
        // Most text is ASCII: skip it eight bytes at a time.
        uint64_t chunk;
        // The mask tests the top bit of all eight bytes; memcpy allows any alignment.
        if (i + 8 <= text.size() && (std::memcpy(&chunk, text.data() + i, 8), (chunk & 0x8080808080808080ull) == 0)) {
            i += 8;
            continue;
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        int length = Sequence(text, i, cp);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Copies text, replacing every invalid UTF-8 sequence with U+FFFD.
std::string Repair(std::string_view text) {
    std::string out;
    uint32_t cp;
    for (size_t i = 0; i < text.size();) {
        int length = Sequence(text, i, cp);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte only, so a valid character after a bad lead survives. A cut-off
            // E2 82 yields two replacements.
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// Picks the shortest form: 0x20AC becomes E2 82 AC.
void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace Nrbf::Utf8
