#include "engine/render/RasterPrefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Engine;

namespace {

std::string WritePicture(const std::filesystem::path& folder, const std::string& name, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    const std::string path = (folder / name).string();
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
    return path;
}

} // namespace

TEST(RasterPrefetchTest, EachListedPictureIsHandedOverOnceAndAMissingOneAsNothing) {
    const auto folder = std::filesystem::temp_directory_path() / ("courtcall-prefetch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // More pictures than threads, so that some are decoded after others were taken.
    std::vector<std::string> files;
    for (int i = 0; i < 7; ++i)
        files.push_back(WritePicture(folder, "p" + std::to_string(i) + ".png", 16 + i, 8));
    const std::string missing = (folder / "gone.png").string();
    files.insert(files.begin() + 2, missing);
    {
        RasterPrefetch prefetch(files);
        EXPECT_EQ(prefetch.Take((folder / "unlisted.png").string()), nullptr);
        EXPECT_EQ(prefetch.Take(missing), nullptr);
        // Taken in reverse, the last one first: each is waited for, not assumed ready in list order.
        for (int i = 6; i >= 1; --i) {
            SDL_Surface* surface = prefetch.Take((folder / ("p" + std::to_string(i) + ".png")).string());
            ASSERT_NE(surface, nullptr) << i;
            EXPECT_EQ(surface->w, 16 + i);
            EXPECT_EQ(surface->h, 8);
            SDL_FreeSurface(surface);
            EXPECT_EQ(prefetch.Take((folder / ("p" + std::to_string(i) + ".png")).string()), nullptr) << "once";
        }
        // p0 is never taken: the prefetch frees it.
    }
    std::filesystem::remove_all(folder);
}
