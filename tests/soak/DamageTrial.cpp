/*
 * Checks that the game survives damaged saves and full disks. damageSaves plays once to get a
 * sound save, then gives each round its own copy, harms it in one way from kDamages, and opens,
 * tours, plays and restarts the game on it; saves that cannot be opened and items that cannot be
 * built have judges of their own. fillTheDisk keeps one folder through its rounds, so each builds
 * on what the last one saved. Both are driven by a seed and return Findings, whose circumstances
 * name the seed and the round.
 */
#include "duredirodoz/ST.hpp"
#include "duredirodoz/storage/SaveFile.hpp"
#include "engine/platform/ReleaseLog.hpp"
#include "host/items/D_toy.hpp"
#include "host/life/LifeTool.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "soak/Child.hpp"
#include "soak/Sitting.hpp"
#include "soak/Survey.hpp"
#include "soak/Trials.hpp"
#include "support/FullDisk.hpp"
#include "support/HospitalVisit.hpp"
#include "support/TextFile.hpp"

#include <nlohmann/json.hpp>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>

namespace soak {
namespace {

namespace fs = std::filesystem;
using duredirodoz::SaveFile;
using engine::Random;
using host::LifeNode;
using host::LifeTool::nodeOf;
using nlohmann::json;

constexpr double kPatience = 30;
constexpr double kSecondsOfUse = 400;
constexpr double kSecondsAfterDamage = 15;
constexpr int kMostRowsDamaged = 25;
constexpr int kLongestChain = 20'000;
/// In real seconds, however slow the machine.
constexpr double kLongestOpen = 1;
const std::string kWorld = "world";
/// Unlike the ids that play gives.
const std::string kChainIds = "chain-";
const std::string kFragileId = "n80000000";

template <class List>
auto anyOf(const List& list, Random& random) {
    // The list must hold at least one element, or the upper bound falls to -1.
    return *std::next(std::begin(list), random.integer(0, static_cast<int>(std::size(list)) - 1));
}

/// A value of some other kind than `value`.
json otherKindThan(const json& value, Random& random) {
    static const json kinds = json::parse(R"([null, true, 7, "text", [1, "a"], {"a": 1}])");
    for (;;) {
        json other = anyOf(kinds, random);
        // The library has several number types, so 1.5 and 7 differ in type() though both are
        // numbers; they count as one kind here. At most one of the six samples is refused for a
        // given value, so a fitting one soon turns up.
        if (other.is_number() ? !value.is_number() : other.type() != value.type()) return other;
    }
}

/// Rewrites some rows of a table, in a file that stays sound.
void rewrite(const fs::path& folder, const std::string& table, Random& random,
             const std::function<std::string(json row)>& change) {
    SaveFile save(folder);
    // Read once before the changes: a row drawn twice is changed from its first text again, and
    // the later change replaces the earlier.
    const SaveFile::Rows rows = save.rows(table);
    for (int count = random.integer(1, kMostRowsDamaged); count > 0; --count) {
        const auto [key, text] = anyOf(rows, random);
        // The last argument turns off exceptions, so a row that is not JSON comes back discarded
        // and is passed over.
        const json row = json::parse(text, nullptr, false);
        if (!row.is_discarded()) save.put(table, key, change(row));
    }
}

void truncate(const fs::path& folder, Random& random) {
    const fs::path file = folder / SaveFile::kFileName;
    // Leaves at least one byte and cuts off at least one.
    fs::resize_file(file, random.integer(1, static_cast<int>(fs::file_size(file)) - 1));
}

void flipBytes(const fs::path& folder, Random& random) {
    std::string bytes = support::readText(folder / SaveFile::kFileName);
    // Draws 1, 2, 4 and so on up to 64 single-bit flips; two that hit the same bit cancel out.
    for (int count = 1 << random.integer(0, 6); count > 0; --count) {
        bytes[random.integer(0, static_cast<int>(bytes.size()) - 1)] ^= static_cast<char>(1 << random.integer(0, 7));
    }
    support::writeText(folder / SaveFile::kFileName, bytes);
}

void changeKinds(const fs::path& folder, Random& random) {
    const auto change = [&](json row) {
        json* value = &row;
        // Goes one level deeper with a chance of 0.9, so about one row in ten is replaced as a
        // whole, and the others lose something further down. An empty or plain value ends the
        // walk.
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
        // Ids a, b, c become a in b, b in c and c in a; a ring of one makes a row its own parent.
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
        // The json type writes a number that is not finite as null, so a quoted mark goes in first
        // and is replaced, quotes and all, in the finished text: ["spoilt",20] becomes [NaN,20].
        const std::string mark = "\"spoilt\"";
        row["params"]["position"][random.integer(0, 1)] = json::parse(mark);
        std::string text = row.dump();
        return text.replace(text.find(mark), mark.size(), anyOf(numbers, random));
    });
}

/// The table turns into a view over rows without end, which a file of a few kilobytes can hold.
void endlessView(const fs::path& folder, Random&) {
    duredirodoz::Database database(folder / SaveFile::kFileName, duredirodoz::Database::Access::ReadWrite);
    database.run("DROP TABLE entries");
    // SQLite works out the rows n1, n2, n3 and so on as they are asked for, so reading ends only
    // if the reader itself sets a limit.
    database.run("CREATE VIEW entries AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                 "SELECT 'world', 'n' || i, '{}', '0' FROM n");
}

std::string toyRow(const std::string& parentId, double x) {
    return json{{"node", host::D_toy::TAG}, {"sceneId", kelvora::hospital::MainLayer::kSceneId}, {"nowIndex", 1},
                {"parentId", parentId},     {"params", {{"position", {x, 20}}, {"tag", 1}}},     {"order", 0}}
        .dump();
}

/// How many links the last chain had.
int chainLinks = 0;

/// Toys in toys in toys, each in the one before.
void deepChain(const fs::path& folder, Random& random) {
    SaveFile save(folder);
    std::string holder;
    // At least two links more than kDeepest, to go past that depth; damageSaves compares the
    // number with what is saved.
    chainLinks = random.integer(host::SavedWorld::kDeepest + 2, kLongestChain);
    // Counts down, so the outermost toy has the highest number and chain-1 lies innermost.
    for (int link = chainLinks; link > 0; --link) {
        const std::string id = kChainIds + std::to_string(link);
        save.put(kWorld, id, toyRow(holder, holder.empty() ? random.integer(300, 1500) : 5));
        holder = id;
    }
}

/// How many links of the chain the saved world holds.
std::ptrdiff_t savedLinks() {
    return std::ranges::count_if(host::LifeWorld::get().saved().records(),
                                 [](const auto& entry) { return entry.first.starts_with(kChainIds); });
}

/// An item of a class that throws as it is built, with two toys in it.
void unbuildable(const fs::path& folder, Random& random) {
    SaveFile save(folder);
    json row = json::parse(toyRow("", random.integer(300, 1500)));
    row["node"] = "D_fragile"; // Registered only where it is meant to break.
    save.put(kWorld, kFragileId, row.dump());
    for (const char* toy : {"1", "2"}) save.put(kWorld, kFragileId + toy, toyRow(kFragileId, 10));
}

void lockOut(const fs::path& folder, Random&) {
    // Root, who reads every file, plays as nobody.
    fs::permissions(folder / SaveFile::kFileName,
                    geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
    // The folder stays open to everyone, so nothing but the file's own permissions stands in the
    // way.
    fs::permissions(folder, fs::perms::all);
}

/// How a damaged save must be taken.
enum class Judged {
    /// What cannot be read is kept aside as it was.
    AsUsual,
    /// The game plays on without it, says once that it cannot save, and leaves it as it was.
    AsNotOurs,
    /// The item is left out while it breaks, and is there again, with what it holds, once it builds.
    AsUnbuildable,
};

// One way to harm a save, with the way to judge the outcome. damageSaves also compares inflict
// with deepChain to know when to count links.
struct Damage {
    const char* name;
    void (*inflict)(const fs::path& folder, Random& random);
    /// It changes what the file reads as in a way that no row's checksum shows.
    bool toBytes;
    Judged judged = Judged::AsUsual;
};

// Taken in turn by round number: rounds 0 to 8 use each entry once, and round 9 starts over with
// the first.
constexpr Damage kDamages[] = {{"truncated", truncate, true},
                               {"flipped bytes", flipBytes, true},
                               {"wrong kinds", changeKinds, false},
                               {"parent cycles", tieCycles, false},
                               {"positions not finite", spoilPositions, false},
                               {"a view without end", endlessView, true},
                               {"a deep chain", deepChain, false},
                               {"an item that cannot be built", unbuildable, false, Judged::AsUnbuildable},
                               {"another user's file", lockOut, false, Judged::AsNotOurs}};

/// Throws as it is built while `breaks` holds.
class D_fragile : public host::DynamicNode {
public:
    static constexpr const char* TAG = "D_fragile";
    // Shared by all instances; set it before a floor is built, as judgeAsUnbuildable does ahead of
    // its session.
    static inline bool breaks = false;
    explicit D_fragile(const host::Params& params) : DynamicNode(params) {
        _imgName = "hospital/dynamic/toy/teddy.png";
    }
    void onRender() override {
        if (breaks) throw std::runtime_error("a D_fragile breaks as it is built");
        DynamicNode::onRender();
    }
};

void playOn(support::Session& game, unsigned seed, double seconds, Findings& findings) {
    // The child writes into findings of its own, so its figures stay out of the trial's; the
    // copied circumstances keep its faults tied to the round.
    Findings own{.circumstances = findings.circumstances};
    Child(game, seed, own, kPatience).play(seconds);
    game.liftFingers();
    findings.faults.merge(own.faults);
    noteFaults(game, findings);
}

/// All that a copy of the folder's save reads as.
std::vector<SaveFile::Rows> contentOf(const fs::path& folder) {
    // Opening a save may move or change files, so a copy is opened and the folder stays as it is.
    const support::TempFolder copy;
    fs::copy(folder, copy.path());
    const SaveFile save(copy.path());
    return {save.rows(kWorld), save.rows(duredirodoz::ST::kSaveTable)};
}

void use(const fs::path& folder, unsigned seed, Findings& findings) {
    support::Session game(optionsFor(seed, folder));
    playOn(game, seed, kSecondsOfUse, findings);
}

/// Plays in a process of its own, as another user; false if that went wrong. What it says goes to `said`.
bool playAsAnotherUser(const fs::path& folder, unsigned seed, const fs::path& said) {
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start the playing process");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Comes before the change of user, who may have no right to write in that folder.
        if (!std::freopen(said.c_str(), "w", stderr)) _exit(2);
        // The group goes first, because a process that has given up root can no longer change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        Findings own;
        try {
            support::Session game(optionsFor(seed, folder));
            playOn(game, seed, kSecondsAfterDamage, own);
        } catch (const std::exception& error) {
            own.note(error.what());
        }
        std::cerr << own;
        // Leaves without running exit handlers or destructors of static objects that belong to the
        // parent's copy, and without returning into the caller's code.
        _exit(own.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(process, &status, 0);
    // A process killed by a signal has not exited in this sense and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void judgeAsNotOurs(const fs::path& folder, const std::vector<SaveFile::Rows>& content, unsigned seed,
                    Findings& findings) {
    const fs::path file = folder / SaveFile::kFileName;
    const std::string bytes = support::readText(file);
    const support::TempFolder output;
    const fs::path said = output.path() / "said";
    if (!playAsAnotherUser(folder, seed, said)) {
        findings.note("the game does not play on with a save that it cannot open", support::readText(said));
    }
    if (support::readText(file) != bytes) findings.note("a save that cannot be opened is changed");
    if (filesAside(folder) > 0) findings.note("a save that cannot be opened is moved aside");

    const std::string text = support::readText(said);
    int times = 0;
    for (std::size_t at = text.find("cannot save"); at != std::string::npos; at = text.find("cannot save", at + 1)) {
        ++times;
    }
    if (times != 1) findings.note("the game says " + std::to_string(times) + " times that it cannot save");

    // The owner needs access again, for contentOf and for the usual trial that damageSaves runs on
    // this folder afterwards.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    if (contentOf(folder) != content) findings.note("a save that could not be opened has lost something");
}

/// The fragile item's rows, and those of what it holds.
std::vector<std::optional<std::string>> fragileRows() {
    std::vector<std::optional<std::string>> rows;
    for (const std::string& id : {kFragileId, kFragileId + "1", kFragileId + "2"})
        rows.push_back(SaveFile::get().text(kWorld, id));
    return rows;
}

void judgeAsUnbuildable(const fs::path& folder, unsigned seed, const std::vector<std::string>& roles,
                        Findings& findings) {
    support::Session::Options options = optionsFor(seed, folder);
    options.firstScene = "";
    // The order matters: the second session opens the save that the first one left, so it shows
    // whether the item outlived the session in which it broke.
    for (const bool breaks : {true, false}) {
        D_fragile::breaks = breaks;
        support::Session game(options);
        const auto before = fragileRows();
        // Has to come before the visit, which builds the floor's items.
        host::LifeWorld::get().registry().add<D_fragile>();
        support::HospitalVisit().visit(game, 1);
        if (breaks) {
            const auto errors = std::ranges::count_if(game.faults(), [](const std::string& fault) {
                return fault.find("D_fragile breaks") != std::string::npos;
            });
            if (errors == 0) findings.note("an item that cannot be built says nothing");
            // These faults are wanted; they are taken out so that noteFaults reports just the
            // others.
            std::erase_if(game.faults(),
                          [](const std::string& fault) { return fault.find("D_fragile breaks") != std::string::npos; });
            tourFloors(game, roles, findings);
            playOn(game, seed, kSecondsAfterDamage, findings);
            if (fragileRows() != before) findings.note("an item that cannot be built is changed in the save");
        } else {
            const LifeNode* fragile = nodeOf(kFragileId);
            // Both toys must exist and lie in this very item, not loose on the floor.
            const bool whole = fragile && std::ranges::all_of(std::array{"1", "2"}, [&](const char* toy) {
                                   const LifeNode* inside = nodeOf(kFragileId + toy);
                                   return inside && inside->holder() == fragile;
                               });
            if (!whole) findings.note("an item that could not be built is not there whole once it can");
            tourFloors(game, roles, findings);
        }
        noteFaults(game, findings);
    }
}

} // namespace

Findings damageSaves(unsigned seed, int times) {
    Findings findings;
    Random random(seed);
    const std::vector<std::string> roles = rolesAtFirst();
    const support::TempFolder sound;
    // The session ends inside use, so the save is closed before it is read and copied.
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
        // Read before anything opens the save, to compare with the file kept aside.
        const std::string damaged = support::readText(folder.path() / SaveFile::kFileName);
        if (damage.judged == Judged::AsUnbuildable) {
            judgeAsUnbuildable(folder.path(), seed + round, roles, findings);
            continue;
        }
        if (damage.judged == Judged::AsNotOurs) judgeAsNotOurs(folder.path(), content, seed + round, findings);

        const auto opening = std::chrono::steady_clock::now();
        // A flipped byte can land where it changes nothing that is read, so the file must be kept
        // aside only if its content differs. For damage to rows the first test is false and
        // contentOf is not called, which leaves the measured time near zero.
        const bool lossy = damage.toBytes && contentOf(folder.path()) != content;
        const std::chrono::duration<double> opened = std::chrono::steady_clock::now() - opening;
        double& longest = findings.figures["longest open of a damaged save, in seconds"];
        longest = std::max(longest, opened.count());
        if (opened.count() > kLongestOpen) findings.note("a damaged save takes long to open");

        support::Session game(optionsFor(seed, folder.path()));
        const fs::path aside = folder.path() / (std::string(SaveFile::kFileName) + ".unreadable-1");
        if (lossy && support::readText(aside) != damaged) findings.note("a damaged file is not kept aside");
        findings.figures["kept aside"] += filesAside(folder.path());
        tourFloors(game, roles, findings);
        const bool chained = damage.inflict == deepChain;
        if (chained && savedLinks() != chainLinks) findings.note("a deep chain has lost some of its links");
        support::HospitalVisit(game).rideTo(random.integer(1, kelvora::hospital::mainLayer()._maxFloorNum));
        // The play may throw some of the toys away.
        playOn(game, seed + round, kSecondsAfterDamage, findings);
        // Counted after the play, so that the check after the restart compares like with like.
        const auto links = savedLinks();

        // A start that moved the bad file aside must have left a sound one, so the restart may not
        // add another.
        const int before = filesAside(folder.path());
        game.restart();
        if (filesAside(folder.path()) > before) findings.note("the damage outlasts a start");
        checkRecords(roles, findings);
        if (chained) {
            if (savedLinks() != links) findings.note("a deep chain loses links over a restart");
            findings.figures["links of deep chains"] += static_cast<double>(savedLinks());
        }
        noteFaults(game, findings);
    }
    return findings;
}

// The number of rounds in which damageSaves goes through the kinds once.
int kindsOfDamage() {
    return static_cast<int>(std::size(kDamages));
}

Findings fillTheDisk(unsigned seed, int times) {
    Findings findings;
    Random random(seed);
    const std::vector<std::string> roles = rolesAtFirst();
    const support::TempFolder folder;
    // The least number of badges that the next start must show.
    int badges = 0;

    for (int round = 0; round < times; ++round) {
        findings.circumstances = "seed " + std::to_string(seed) + ", round " + std::to_string(round);
        ++findings.figures["full disks"];
        {
            // Declared before the session, so it is destroyed after it: the game also closes on
            // the full disk, and the disk has room again before the next session opens. Even
            // rounds pass 0, odd ones a random number up to 200000.
            const support::FullDisk full(round % 2 == 0 ? 0 : random.integer(0, 200'000));
            support::Session game(optionsFor(seed, folder.path()));
            playOn(game, seed + round, 2 * kSecondsAfterDamage, findings);
        }
        support::Session game(optionsFor(seed, folder.path()));
        if (filesAside(folder.path()) > 0) findings.note("a full disk has damaged the save");
        kelvora::BadgeContor& counter = kelvora::BadgeContor::get();
        if (counter.BADGE_AMOUNT() < badges) findings.note("a badge is lost");
        // Saves one more badge while there is room; the next round's full disk must not cost it.
        counter.saveBadgeAmount(badges = counter.BADGE_AMOUNT() + 1);
        checkRecords(roles, findings);
        tourFloors(game, roles, findings);
        playOn(game, seed + round, kSecondsAfterDamage, findings);
    }
    return findings;
}

} // namespace soak
