/*
 * Walks, cuts, checks and converts UTF-8 held in byte strings. SequenceLength sets the step for
 * the forward scans and for Decode, so counting, cutting and decoding agree on where a code point
 * ends, even in broken text, where a stray byte counts as one. PopBack instead searches backwards
 * from the end.
 */
#include "engine/Utf8.h"

namespace Engine::Utf8 {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

// Needs i < text.size(). The lead byte's high bits give the length; a sequence that is cut off or
// lacks a continuation byte falls back to 1, so a scan cannot step past the end.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 1;
    return length;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i))
        ++count;
    return count;
}

std::string Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n)
        i += SequenceLength(text, i);
    return std::string(text.substr(0, i));
}

// Sequences are measured from their lead byte, so this counts from the front: the last 2 of 5 code
// points means skipping 3.
std::string Suffix(std::string_view text, std::size_t count) {
    std::size_t total = CodePointCount(text);
    if (count >= total) return std::string(text);
    std::size_t skip = total - count;
    std::size_t i = 0;
    for (std::size_t n = 0; n < skip; ++n)
        i += SequenceLength(text, i);
    return std::string(text.substr(i));
}

bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = SequenceLength(text, i);
        // A byte of 0x80 or more gets length 1 only when it starts no complete sequence.
        if (length == 1 && c >= 0x80) return false;
        i += length;
    }
    return true;
}

// Steps back over continuation bytes to the lead byte: for 61 D0 96 it moves from index 2 to 1 and
// erases both bytes of the last letter.
bool PopBack(std::string& text) {
    if (text.empty()) return false;
    std::size_t i = text.size() - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i])))
        --i;
    text.erase(i);
    return true;
}

std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

char32_t Decode(std::string_view text, std::size_t i) {
    std::size_t length = SequenceLength(text, i);
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (length == 1) return c < 0x80 ? c : 0xFFFD;
    // The mask strips the length bits from the lead byte, 0x1F for two bytes. D0 96 gives 0x10,
    // then 0x10 << 6 | 0x16 = 0x416.
    char32_t cp = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return cp;
}

} // namespace Engine::Utf8
