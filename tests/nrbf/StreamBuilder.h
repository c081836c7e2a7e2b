/*
 * Builds binary streams for tests and loads the sample files. The append methods add to bytes and
 * return the builder, so a stream reads as one chain in record order. Nothing is checked, which
 * lets tests write malformed streams as easily as valid ones.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

// Hand-made streams for the reader's tests, byte by byte.
class StreamBuilder {
public:
    StreamBuilder& Byte(uint8_t b) {
        bytes += static_cast<char>(b);
        return *this;
    }
    StreamBuilder& I32(int32_t v) {
        // Low byte first; the unsigned cast keeps the shifts free of sign bits, so -2 becomes FE
        // FF FF FF.
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    StreamBuilder& Lps(std::string_view text) {
        uint32_t length = static_cast<uint32_t>(text.size());
        // Seven bits per byte, low ones first, with the top bit set while more follow: length 300
        // becomes AC 02. The loop runs at least once, so an empty text still writes a 0 byte.
        do {
            uint8_t b = length & 0x7F;
            length >>= 7;
            Byte(length ? (b | 0x80) : b);
        } while (length);
        bytes.append(text);
        return *this;
    }
    StreamBuilder& Raw(std::string_view raw) {
        bytes.append(raw);
        return *this;
    }
    StreamBuilder& Header(int32_t root = 1) { return Byte(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(int32_t id, std::string_view name = "Lib") { return Byte(0x0C).I32(id).Lps(name); }
    // ClassWithMembersAndTypes with Int32 members only.
    StreamBuilder& IntClass(int32_t id, std::string_view name, std::initializer_list<std::string_view> members,
                            int32_t library) {
        Byte(0x05).I32(id).Lps(name).I32(static_cast<int32_t>(members.size()));
        for (auto m : members)
            Lps(m);
        // The member kinds come first as one block, then the primitive types as another; they are
        // not interleaved per member.
        for (size_t i = 0; i < members.size(); ++i)
            Byte(0);
        for (size_t i = 0; i < members.size(); ++i)
            Byte(8);
        return I32(library);
    }
    StreamBuilder& End() { return Byte(0x0B); }
    // Notes where the next byte goes, for the offset a refusal should report.
    StreamBuilder& Mark(size_t& at) {
        at = bytes.size();
        return *this;
    }

    std::string bytes;
};

inline std::string ReadFile(const std::string& path) {
    // Binary mode prevents newline translation, which would shift offsets. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string SamplePath(const std::string& name) {
    return std::string(COURTCALL_SHARED_DIR) + "/nrbf/samples/" + name;
}
