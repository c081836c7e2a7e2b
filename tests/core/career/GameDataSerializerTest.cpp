#include "core/career/GameDataSerializer.h"
#include "core/career/GameDataDump.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Sample(const std::string& name) {
    return ReadFile(std::string(COURTCALL_SHARED_DIR) + "/nrbf/samples/" + name);
}

TEST(GameDataSerializerTest, DumpsThePeersSamplesAsThePeerDoes) {
    for (const char* name : {"default", "rich"}) {
        auto data = Core::GameDataSerializer::Read(Sample(std::string(name) + ".bin"));
        EXPECT_EQ(Core::GameDataDump::Dump(*data), Sample(std::string(name) + ".dump.txt")) << name;
    }
}

} // namespace
