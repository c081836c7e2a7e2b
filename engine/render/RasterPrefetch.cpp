#include "engine/render/RasterPrefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace Engine {

RasterPrefetch::RasterPrefetch(std::vector<std::string> list) : files(std::move(list)) {
    if (files.empty()) return;
    // Once here, so that the decoder's own lazy set-up never runs on two threads.
    IMG_Init(IMG_INIT_PNG);
    worker = std::thread([this] { Run(); });
}

RasterPrefetch::~RasterPrefetch() {
    stop = true;
    if (worker.joinable()) worker.join();
    for (auto& [file, surface] : decoded)
        SDL_FreeSurface(surface);
}

void RasterPrefetch::Run() {
    for (const std::string& file : files) {
        if (stop) break;
        SDL_Surface* surface = IMG_Load(file.c_str());
        {
            std::lock_guard lock(mutex);
            if (surface) decoded[file] = surface;
            ++done;
        }
        ready.notify_all();
    }
    {
        std::lock_guard lock(mutex);
        done = files.size();
    }
    ready.notify_all();
}

SDL_Surface* RasterPrefetch::Take(const std::string& file) {
    auto at = std::find(files.begin(), files.end(), file);
    if (at == files.end()) return nullptr;
    const std::size_t index = std::size_t(at - files.begin());
    // Pictures are decoded in the list's order: this one is ready once as many are done.
    std::unique_lock lock(mutex);
    ready.wait(lock, [&] { return done > index; });
    auto it = decoded.find(file);
    if (it == decoded.end()) return nullptr;
    SDL_Surface* surface = it->second;
    decoded.erase(it);
    return surface;
}

} // namespace Engine
