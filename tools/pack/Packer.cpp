/*
 * Rebuilds the output files whose recipe has changed, with a ledger as the memory between runs.
 * packAssets() returns at once when the sources' digest matches, no listed file is gone and the
 * set is published. Otherwise it sorts the assets into kept files and jobs, runs the jobs in
 * parallel, deletes files that are not in the ledger, publishes the set and writes the ledger a
 * second time. Only that last write carries the sources' digest.
 */
#include "pack/Packer.h"

#include <algorithm>

#include "pack/Files.h"
#include "pack/Parallel.h"
#include "pack/ResourceSet.h"
#include "pack/Words.h"

namespace brakkon::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPackaged = "assets";
constexpr const char* kResources = "resources";
constexpr const char* kDownloadable = "resources/files";
constexpr const char* kLedger = "resources/ledger.txt";

// What the last run made, and from what.
struct Ledger {
    // Equals no digest of sixteen hexadecimal digits, so a run that did not finish is not taken
    // for up to date.
    std::string sources = "unfinished";
    std::map<std::string, std::string> files;

    static Ledger read(const fs::path& path) {
        Ledger ledger;
        const auto words = split(fs::exists(path) ? readFile(path) : "", " \n");
        if (!words.empty()) ledger.sources = words.front();
        // After the first word, names and recipes alternate, so names must hold no blanks. A name
        // without a recipe is dropped.
        for (std::size_t i = 2; i < words.size(); i += 2) ledger.files[words[i - 1]] = words[i];
        return ledger;
    }

    void write(const fs::path& path) const {
        std::string text = sources + '\n';
        for (const auto& [file, recipe] : files) text += file + ' ' + recipe + '\n';
        writeFile(path, text);
    }
};

struct Job {
    std::string file;
    std::string recipeDigest;
    const Recipe* recipe;
};

void removeStrangers(const fs::path& output, const Ledger& ledger) {
    for (const fs::path folder : {kPackaged, kDownloadable}) {
        for (const std::string& name : listFiles(output / folder)) {
            if (!ledger.files.contains((folder / name).string())) fs::remove(output / folder / name);
        }
    }
}

// Follows the downloadable files' contents alone, so that a rebuilt tool does not make a new version.
std::string versionOf(const fs::path& folder) {
    // Seven digits are 28 bits, at most 268435455, which fits a long of 32 bits.
    constexpr std::size_t kHexDigits = 7;
    std::string digests;
    for (const std::string& name : listFiles(folder)) digests += name + digest(readFile(folder / name));
    return std::to_string(std::stol(digest(digests).substr(0, kHexDigits), nullptr, 16));
}

}  // namespace

std::vector<std::string> packAssets(const Sources& sources, const fs::path& output,
                                    const std::string& toolVersion) {
    const std::string sourcesDigest = digest(toolVersion + sources.fingerprint());
    Ledger before = Ledger::read(output / kLedger);
    // A file that has vanished leaves the ledger and so counts as changed below.
    const auto lost =
        std::erase_if(before.files, [&](const auto& entry) { return !fs::exists(output / entry.first); });
    if (before.sources == sourcesDigest && lost == 0 && isResourceSetPublished(output / kResources))
        return {};

    const Assets assets = sources.assets();
    Ledger ledger;
    std::vector<Job> jobs;
    for (const auto& [path, recipe] : assets) {
        Job job{path.starts_with('/') ? kDownloadable + path : path,
                digest(toolVersion + recipe->fingerprint()), recipe.get()};
        if (before.files[job.file] == job.recipeDigest) {
            ledger.files[job.file] = job.recipeDigest;
        } else {
            jobs.push_back(std::move(job));
        }
    }

    // Should this run fail half-way, the ledger vouches for no file that it may have touched.
    ledger.write(output / kLedger);
    forEachIndex(jobs.size(),
                 [&](std::size_t i) { writeFile(output / jobs[i].file, jobs[i].recipe->bytes()); });

    std::vector<std::string> made;
    for (const Job& job : jobs) {
        ledger.files[job.file] = job.recipeDigest;
        made.push_back(job.file);
    }
    // Needs the finished ledger, or it would delete the new files too. The version must wait until
    // the strangers are gone, as it covers whatever is in the folder.
    removeStrangers(output, ledger);
    publishResourceSet(output / kResources, versionOf(output / kDownloadable));
    ledger.sources = sourcesDigest;
    ledger.write(output / kLedger);
    return made;
}

}  // namespace brakkon::pack
