#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace Engine {

// Decodes pictures of the raster cache on a thread of its own, so that the first scene's pictures are ready when
// the window and its renderer, which take most of the start, have been created.
class RasterPrefetch {
public:
    explicit RasterPrefetch(std::vector<std::string> files);
    ~RasterPrefetch();
    RasterPrefetch(const RasterPrefetch&) = delete;
    RasterPrefetch& operator=(const RasterPrefetch&) = delete;

    // The decoded picture of a file of the list (the caller frees it), waiting for it if it is still being
    // decoded; nullptr for a file not on the list or that did not decode.
    SDL_Surface* Take(const std::string& file);

private:
    void Run();

    static constexpr std::size_t MaxThreads = 3;
    std::vector<std::string> files;
    std::mutex mutex;
    std::condition_variable ready;
    std::map<std::string, SDL_Surface*> decoded;
    std::vector<char> finished;
    std::size_t next = 0;
    std::vector<std::thread> workers;
};

} // namespace Engine
