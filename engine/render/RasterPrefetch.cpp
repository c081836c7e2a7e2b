#include "engine/render/RasterPrefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace Engine {

RasterPrefetch::RasterPrefetch(std::vector<std::string> list) : files(std::move(list)), finished(files.size()) {
    if (files.empty()) return;
    // Once here, so that the decoder's own lazy set-up never runs on two threads.
    IMG_Init(IMG_INIT_PNG);
    // The largest picture (a background) alone takes about as long as the window's creation: the others go
    // to other threads beside it.
    const std::size_t threads = std::min<std::size_t>(files.size(), MaxThreads);
    for (std::size_t i = 0; i < threads; ++i)
        workers.emplace_back([this] { Run(); });
}

RasterPrefetch::~RasterPrefetch() {
    {
        std::lock_guard lock(mutex);
        next = files.size();
    }
    for (std::thread& worker : workers)
        worker.join();
    for (auto& [file, surface] : decoded)
        SDL_FreeSurface(surface);
}

void RasterPrefetch::Run() {
    for (;;) {
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex);
            if (next >= files.size()) return;
            index = next++;
        }
        SDL_Surface* surface = IMG_Load(files[index].c_str());
        {
            std::lock_guard lock(mutex);
            if (surface) decoded[files[index]] = surface;
            finished[index] = true;
        }
        ready.notify_all();
    }
}

SDL_Surface* RasterPrefetch::Take(const std::string& file) {
    auto at = std::find(files.begin(), files.end(), file);
    if (at == files.end()) return nullptr;
    const std::size_t index = std::size_t(at - files.begin());
    std::unique_lock lock(mutex);
    ready.wait(lock, [&] { return bool(finished[index]); });
    auto it = decoded.find(file);
    if (it == decoded.end()) return nullptr;
    SDL_Surface* surface = it->second;
    decoded.erase(it);
    return surface;
}

} // namespace Engine
