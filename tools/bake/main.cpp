// Bakes the SVG pictures under ASSETS/Textures into the atlas in OUTPUT, rasterising only what CACHE lacks.

#include <fmt/core.h>

#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <thread>

#include "bake/AtlasWriter.h"
#include "engine/gfx/AtlasFormat.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same SVG is to give other pixels.
constexpr int kCacheVersion = 1;

// One picture on its way through the bake: `file` is known first, Run fills in the other two, and
// Bake moves the raster out.
struct Job {
    fs::path file;
    fs::path cached;
    Raster raster;
};

void Run(Job& job, const fs::path& cache) {
    const std::string svg = (std::ostringstream() << std::ifstream(job.file).rdbuf()).str();
    // Named by content, so an edited SVG gets a new entry while a moved or renamed one still finds
    // its old one.
    job.cached = cache / fmt::format("{}-{:016x}", kCacheVersion, std::hash<std::string>{}(svg));
    if (auto known = Raster::Load(job.cached)) {
        job.raster = std::move(*known);
        return;
    }
    try {
        job.raster = Raster::FromSvg(svg);
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(fmt::format("{}: {}", job.file.string(), fault.what()));
    }
    if (!fs::exists(job.cached)) job.raster.Save(job.cached);
}

void RunAll(std::vector<Job>& jobs, const fs::path& cache) {
    std::atomic<size_t> next = 0;
    // Declared after `next`, which the threads use by reference: if a get() throws, the remaining
    // futures wait for their threads before `next` goes. hardware_concurrency may return 0, hence
    // the minimum of one.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // next++ gives each index to one thread, so no two threads share a job; `jobs` must
            // not be resized meanwhile.
            for (size_t i = next++; i < jobs.size(); i = next++) Run(jobs[i], cache);
        });
    }
    for (auto& worker : workers) worker.get();
}

void Bake(const fs::path& assets, const fs::path& output, const fs::path& cache) {
    fs::create_directories(output);
    fs::create_directories(cache);
    std::vector<Job> jobs;
    for (const fs::path& file : fs::recursive_directory_iterator(assets / "Textures")) {
        if (file.extension() == ".svg") jobs.push_back({file});
    }
    RunAll(jobs, cache);

    std::map<std::string, Raster> pictures;
    pictures[engine::atlas::kWhite] = {{.box = {0, 0, 1, 1}, .ink = {0, 0, 1, 1}}, Bitmap(8, 8, {255, 255, 255, 255})};
    // Starts as everything in the cache, and what this bake used is struck out below. The paths
    // compare equal because both are built on `cache`.
    std::set<fs::path> stale{fs::directory_iterator(cache), fs::directory_iterator()};
    for (Job& job : jobs) {
        stale.erase(job.cached);
        // ASSETS/Textures/ui/a.svg becomes "Textures/ui/a".
        const std::string path = job.file.lexically_relative(assets).replace_extension().generic_string();
        // The grey twin has to be made before the raster is moved away below.
        if (job.raster.facts.hasGreyTwin)
            pictures[path + engine::atlas::kGreySuffix] = {job.raster.facts, job.raster.bitmap.Greyed()};
        pictures[path] = std::move(job.raster);
    }
    WriteAtlas(pictures, output);
    // Deleted only once the atlas is written, so a failed bake keeps its cache.
    for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: bake ASSETS OUTPUT CACHE");
        bake::Bake(argv[1], argv[2], argv[3]);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
