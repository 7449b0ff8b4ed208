/*
 * Bakes the sheets of an art folder into one index with its page files, and draws only what the
 * cache lacks. `findSheets` makes a job for each sheet, worker threads fill the jobs in, and
 * `throwOnFaults` stops the run before `publish` touches the output. In the cache a sheet has an
 * index file, which lists its page files; the names of both contain a hash of the sheet's cutouts.
 * Tiles count pages from their sheet's first until `publish` joins the sheets and shifts the
 * numbers.
 */
#include "PictureBaker.hpp"

#include "Disk.hpp"
#include "Packer.hpp"

#include <glib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace bake {
namespace {

namespace atlas = engine::atlas;
namespace fs = std::filesystem;

constexpr double kFloorDensity = 1.45;
constexpr double kDesignDensity = 2;
constexpr std::array<std::string_view, 5> kFloorAtlases = {"floor", "hospital", "furniture", "medical", "fixtures"};
// Sixteen hex digits are 64 of the 160 bits of a SHA-1 digest.
constexpr std::size_t kKeyLength = 16;

// A job is handled by one worker alone, so its fields need no lock.
struct Job {
    fs::path file;
    std::string atlas;
    /// Its pages are files of the cache.
    atlas::Index baked;
    // Stays false when the cache had the sheet or when baking failed.
    bool drawn = false;
    std::string error;
};

std::vector<Job> findSheets(const fs::path& art) {
    std::vector<Job> jobs;
    for (const fs::path& file : fs::recursive_directory_iterator(art)) {
        const fs::path relative = file.lexically_relative(art);
        // The first folder below `art` names the atlas, so "floor/wood/oak.svg" belongs to
        // "floor". A sheet directly in `art` has no atlas and is passed over.
        if (file.extension() == ".svg" && relative.has_parent_path()) jobs.push_back({file, *relative.begin()});
    }
    // Directories are listed in no fixed order. Sorting keeps the page numbers and the order of
    // the faults the same from run to run.
    std::ranges::sort(jobs, {}, &Job::file);
    return jobs;
}

// The cutouts contain the paths, sizes and scales of the exports, so a change of density alone
// also gives a new key. So does a new format version.
std::string keyOf(const Sheet& sheet) {
    const std::string text = std::to_string(atlas::kVersion) + sheet.cutouts;
    gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.c_str(), -1);
    std::string key(digest, kKeyLength);
    g_free(digest);
    return key;
}

void bakeSheet(Job& job, const fs::path& cache) {
    const Sheet sheet = Sheet::load(job.file, usualDensity(job.atlas));
    const std::string name = job.file.stem().string() + "-" + keyOf(sheet);
    if (fs::exists(cache / name)) {
        job.baked = atlas::decode(readFile(cache / name));
        // The index alone is not enough, since a page may have gone from the cache; then the sheet
        // is drawn again.
        if (std::ranges::all_of(job.baked.pages, [&](const auto& page) { return fs::exists(cache / page); })) return;
    }

    PackedSheet packed = pack(sheet.exports, rasterise(sheet));
    job.baked = {.entries = std::move(packed.entries)};
    for (const std::string& page : packed.pages) {
        // The count before the push is the page's number, so the first name ends in "-0.page".
        job.baked.pages.push_back(name + "-" + std::to_string(job.baked.pages.size()) + ".page");
        writeFile(cache / job.baked.pages.back(), page);
    }
    // Written after the pages, so that a build sharing the cache does not find an index whose
    // pages are still to come.
    writeFile(cache / name, atlas::encode(job.baked));
    job.drawn = true;
}

void bakeInParallel(std::vector<Job>& jobs, const fs::path& cache) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker. A worker ends when it draws a number
        // past the last job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                bakeSheet(jobs[i], cache);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the program, so it is kept as text
                // for `throwOnFaults`.
                jobs[i].error = error.what();
            }
        }
    };
    // `hardware_concurrency` may return 0. The threads join when this vector is destroyed, which
    // happens before `work` and `next` go, as they were declared earlier.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

void throwOnFaults(const std::vector<Job>& jobs) {
    std::string faults;
    const auto add = [&](const std::string& fault) { faults += (faults.empty() ? "" : "\n") + fault; };
    std::map<std::string, fs::path> exporters;
    for (const Job& job : jobs) {
        if (!job.error.empty()) add(job.error);
        // `emplace` leaves an existing entry alone, so `first` is the sheet that claimed the path
        // earlier in the sorted order.
        for (const atlas::Entry& entry : job.baked.entries)
            if (const auto [first, isNew] = exporters.emplace(entry.path, job.file); !isNew)
                add(job.file.string() + ": \"" + entry.path + "\" is also exported by " + first->second.string());
    }
    if (!faults.empty()) throw std::runtime_error(faults);
}

/// A page's name holds its sheet's key, so one that is there already is right.
void publish(std::vector<Job>& jobs, const PictureFolders& folders) {
    atlas::Index index;
    std::set<fs::path> wanted = {folders.output / atlas::kIndexFile};
    for (Job& job : jobs) {
        for (atlas::Entry& entry : job.baked.entries) {
            // Must run before this sheet's pages are added: with 3 pages in the index, the sheet's
            // page 0 becomes 3.
            for (atlas::Tile& tile : entry.tiles) tile.page += static_cast<int>(index.pages.size());
            index.entries.push_back(std::move(entry));
        }
        for (const std::string& page : job.baked.pages) {
            index.pages.push_back(fs::path(atlas::kFolder) / job.atlas / page);
            const fs::path file = *wanted.insert(folders.output / index.pages.back()).first;
            if (!fs::exists(file)) writeFile(file, readFile(folders.cache / page));
        }
    }
    // Written after the new pages and before the old ones are removed, so the index on disk does
    // not name a page that is yet to be written or already deleted.
    writeFile(folders.output / atlas::kIndexFile, atlas::encode(index));

    // Collected first, because removing files during the walk could upset the iterator.
    std::vector<fs::path> stale;
    for (const auto& found : fs::recursive_directory_iterator(folders.output / atlas::kFolder))
        if (found.is_regular_file() && !wanted.contains(found)) stale.push_back(found);
    for (const fs::path& file : stale) fs::remove(file);
}

} // namespace

double usualDensity(const std::string& atlas) {
    // Compares beginnings, so an atlas called "floor-winter" counts as a floor atlas too.
    const bool inFloorUnits = std::ranges::any_of(kFloorAtlases, [&](auto name) { return atlas.starts_with(name); });
    return inFloorUnits ? kFloorDensity : kDesignDensity;
}

int bakePictures(const PictureFolders& folders) {
    std::vector<Job> jobs = findSheets(folders.art);
    bakeInParallel(jobs, folders.cache);
    throwOnFaults(jobs);
    publish(jobs, folders);
    return static_cast<int>(std::ranges::count(jobs, true, &Job::drawn));
}

} // namespace bake
