#include "duredirodoz/ST.hpp"
#include "duredirodoz/storage/SaveFile.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "soak/Child.hpp"
#include "soak/Sitting.hpp"
#include "soak/Survey.hpp"
#include "soak/Trials.hpp"
#include "support/FullDisk.hpp"
#include "support/HospitalVisit.hpp"
#include "support/TextFile.hpp"

#include <nlohmann/json.hpp>

namespace soak {
namespace {

namespace fs = std::filesystem;
using duredirodoz::SaveFile;
using engine::Random;
using nlohmann::json;

constexpr double kPatience = 30;
constexpr double kSecondsOfUse = 400;
constexpr double kSecondsAfterDamage = 15;
constexpr int kMostRowsDamaged = 25;
const std::string kWorld = "world";

template <class List>
auto anyOf(const List& list, Random& random) {
    return *std::next(std::begin(list), random.integer(0, static_cast<int>(std::size(list)) - 1));
}

/// A value of some other kind than `value`.
json otherKindThan(const json& value, Random& random) {
    static const json kinds = json::parse(R"([null, true, 7, "text", [1, "a"], {"a": 1}])");
    for (;;) {
        json other = anyOf(kinds, random);
        if (other.is_number() ? !value.is_number() : other.type() != value.type()) return other;
    }
}

/// Rewrites some rows of a table, in a file that stays sound.
void rewrite(const fs::path& folder, const std::string& table, Random& random,
             const std::function<std::string(json row)>& change) {
    SaveFile save(folder);
    const SaveFile::Rows rows = save.rows(table);
    for (int count = random.integer(1, kMostRowsDamaged); count > 0; --count) {
        const auto [key, text] = anyOf(rows, random);
        const json row = json::parse(text, nullptr, false);
        if (!row.is_discarded()) save.put(table, key, change(row));
    }
}

void truncate(const fs::path& folder, Random& random) {
    const fs::path file = folder / SaveFile::kFileName;
    fs::resize_file(file, random.integer(1, static_cast<int>(fs::file_size(file)) - 1));
}

void flipBytes(const fs::path& folder, Random& random) {
    std::string bytes = support::readText(folder / SaveFile::kFileName);
    for (int count = 1 << random.integer(0, 6); count > 0; --count) {
        bytes[random.integer(0, static_cast<int>(bytes.size()) - 1)] ^= static_cast<char>(1 << random.integer(0, 7));
    }
    support::writeText(folder / SaveFile::kFileName, bytes);
}

void changeKinds(const fs::path& folder, Random& random) {
    const auto change = [&](json row) {
        json* value = &row;
        while (value->is_structured() && !value->empty() && random.real() < 0.9) {
            const bool intoParams = value->contains("params") && random.real() < 0.7;
            const int index = random.integer(0, static_cast<int>(value->size()) - 1);
            value = intoParams ? &value->at("params") : &*std::next(value->begin(), index);
        }
        *value = otherKindThan(*value, random);
        return row.dump();
    };
    rewrite(folder, kWorld, random, change);
    rewrite(folder, duredirodoz::ST::kSaveTable, random, change);
}

void tieCycles(const fs::path& folder, Random& random) {
    SaveFile save(folder);
    for (int cycle = random.integer(1, 4); cycle > 0; --cycle) {
        std::vector<std::string> ring(random.integer(1, 4));
        for (std::string& id : ring) id = anyOf(save.rows(kWorld), random).first;
        for (std::size_t index = 0; index < ring.size(); ++index) {
            json row = json::parse(*save.text(kWorld, ring[index]), nullptr, false);
            if (!row.is_object()) continue;
            row["parentId"] = ring[(index + 1) % ring.size()];
            save.put(kWorld, ring[index], row.dump());
        }
    }
}

void spoilPositions(const fs::path& folder, Random& random) {
    const char* const numbers[] = {"NaN", "Infinity", "-1e999", "1e308", "null", "-9e7", "-30000"};
    rewrite(folder, kWorld, random, [&](json row) {
        const std::string mark = "\"spoilt\"";
        row["params"]["position"][random.integer(0, 1)] = json::parse(mark);
        std::string text = row.dump();
        return text.replace(text.find(mark), mark.size(), anyOf(numbers, random));
    });
}

struct Damage {
    const char* name;
    void (*inflict)(const fs::path& folder, Random& random);
    /// It is done to the bytes of the file, and not to what a row says.
    bool toBytes;
};

constexpr Damage kDamages[] = {{"truncated", truncate, true},
                               {"flipped bytes", flipBytes, true},
                               {"wrong kinds", changeKinds, false},
                               {"parent cycles", tieCycles, false},
                               {"positions not finite", spoilPositions, false}};

void playOn(support::Session& game, unsigned seed, double seconds, Findings& findings) {
    Findings own{.circumstances = findings.circumstances};
    Child(game, seed, own, kPatience).play(seconds);
    game.liftFingers();
    findings.faults.merge(own.faults);
    noteFaults(game, findings);
}

/// All that a copy of the folder's save reads as.
std::vector<SaveFile::Rows> contentOf(const fs::path& folder) {
    const support::TempFolder copy;
    fs::copy(folder, copy.path());
    const SaveFile save(copy.path());
    return {save.rows(kWorld), save.rows(duredirodoz::ST::kSaveTable)};
}

void use(const fs::path& folder, unsigned seed, Findings& findings) {
    support::Session game(optionsFor(seed, folder));
    playOn(game, seed, kSecondsOfUse, findings);
}

} // namespace

Findings damageSaves(unsigned seed, int times) {
    Findings findings;
    Random random(seed);
    const std::vector<std::string> roles = rolesAtFirst();
    const support::TempFolder sound;
    use(sound.path(), seed, findings);
    const auto content = contentOf(sound.path());

    for (int round = 0; round < times; ++round) {
        const Damage& damage = kDamages[round % std::size(kDamages)];
        findings.circumstances =
            "seed " + std::to_string(seed) + ", round " + std::to_string(round) + ", " + damage.name;
        ++findings.figures[damage.name];
        const support::TempFolder folder;
        fs::copy(sound.path(), folder.path());
        damage.inflict(folder.path(), random);
        const std::string damaged = support::readText(folder.path() / SaveFile::kFileName);
        const bool lossy = damage.toBytes && contentOf(folder.path()) != content;

        support::Session game(optionsFor(seed, folder.path()));
        const fs::path aside = folder.path() / (std::string(SaveFile::kFileName) + ".unreadable-1");
        if (lossy && support::readText(aside) != damaged) findings.note("a damaged file is not kept aside");
        findings.figures["kept aside"] += filesAside(folder.path());
        tourFloors(game, roles, findings);
        support::HospitalVisit(game).rideTo(random.integer(1, kelvora::hospital::mainLayer()._maxFloorNum));
        playOn(game, seed + round, kSecondsAfterDamage, findings);

        const int before = filesAside(folder.path());
        game.restart();
        if (filesAside(folder.path()) > before) findings.note("the damage outlasts a start");
        checkRecords(roles, findings);
        noteFaults(game, findings);
    }
    return findings;
}

Findings fillTheDisk(unsigned seed, int times) {
    Findings findings;
    Random random(seed);
    const std::vector<std::string> roles = rolesAtFirst();
    const support::TempFolder folder;
    int badges = 0;

    for (int round = 0; round < times; ++round) {
        findings.circumstances = "seed " + std::to_string(seed) + ", round " + std::to_string(round);
        ++findings.figures["full disks"];
        {
            const support::FullDisk full(round % 2 == 0 ? 0 : random.integer(0, 200'000));
            support::Session game(optionsFor(seed, folder.path()));
            playOn(game, seed + round, 2 * kSecondsAfterDamage, findings);
        }
        support::Session game(optionsFor(seed, folder.path()));
        if (filesAside(folder.path()) > 0) findings.note("a full disk has damaged the save");
        kelvora::BadgeContor& counter = kelvora::BadgeContor::get();
        if (counter.BADGE_AMOUNT() < badges) findings.note("a badge is lost");
        counter.saveBadgeAmount(badges = counter.BADGE_AMOUNT() + 1);
        checkRecords(roles, findings);
        tourFloors(game, roles, findings);
        playOn(game, seed + round, kSecondsAfterDamage, findings);
    }
    return findings;
}

} // namespace soak
