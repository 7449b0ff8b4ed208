// Every picture, frame, particle effect and sound that the game's code names is among the baked data, and every class
// that a layout names is registered. The code is read as text: literals, and the constants of a file that stand for
// them, wherever they reach a call that loads an asset.

#include "engine/render/AtlasFormat.hpp"
#include "host/life/LifeWorld.hpp"
#include "support/DataStage.hpp"
#include "support/Folders.hpp"
#include "support/GameTest.hpp"
#include "support/TextFile.hpp"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = support::sourceFolder() / "src";

/// A file of code, with the string and number constants it declares.
struct Source {
    explicit Source(const fs::path& file) : path(file), text(support::readText(file)) {
        // Takes names that begin with k or are all capitals, with a plain string or whole number
        // as their value. `kDir[] = "atm/"` goes into the strings and `kCount = 12;` into the
        // numbers, while `kScale = 1.5` matches neither, as a dot follows its first digits.
        static const std::regex constant(
            R"re(\b(k\w+|[A-Z][A-Z_0-9]+)\s*(?:\[\])?\s*=\s*(?:"([^"]*)"|(\d+))\s*[;,}])re");
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
            if ((*it)[2].matched)
                strings[(*it)[1]] = (*it)[2];
            else
                numbers[(*it)[1]] = std::stoi((*it)[3]);
        }
    }

    /// The strings that an argument can be: its literals and the string constants it names.
    std::vector<std::string> stringsIn(const std::string& argument) const {
        // Every literal and known constant counts, wherever it stands. With kPlate declared as
        // "plate", `big ? "cup" : kPlate` gives both "cup" and "plate"; `big` is no known string
        // and is passed over.
        std::vector<std::string> found;
        static const std::regex word(R"re("([^"]*)"|\b([A-Za-z_]\w*)\b)re");
        for (std::sregex_iterator it(argument.begin(), argument.end(), word), end; it != end; ++it) {
            if ((*it)[1].matched)
                found.push_back((*it)[1]);
            else if (const auto named = strings.find((*it)[2]); named != strings.end())
                found.push_back(named->second);
        }
        return found;
    }

    /// The string that an argument joins from literals and constants; nothing if it has any other part.
    std::optional<std::string> joined(const std::string& argument) const {
        // One whole part between two plus signs: a single literal or a single name, with spaces
        // around it.
        static const std::regex piece(R"re(^\s*(?:"([^"]*)"|([A-Za-z_]\w*))\s*$)re");
        std::string whole;
        std::size_t from = 0;
        // With kDir declared as "atm/", `kDir + "cup"` becomes "atm/cup". The condition includes
        // the end of the text, so that an empty argument or one that ends in a plus yields an
        // empty part, which is refused.
        for (std::size_t plus = 0; from <= argument.size(); from = plus + 1) {
            plus = argument.find('+', from);
            if (plus == std::string::npos) plus = argument.size();
            const std::string part = argument.substr(from, plus - from);
            std::smatch match;
            // Anything that is worked out, such as a call, makes the whole unknown. A plus sign
            // inside a literal does so too, because it cuts the quotes apart.
            if (!std::regex_match(part, match, piece)) return std::nullopt;
            if (match[1].matched) {
                whole += match[1];
            } else if (const auto named = strings.find(match[2]); named != strings.end()) {
                whole += named->second;
            } else {
                return std::nullopt;
            }
        }
        return whole;
    }

    // Knows a plain number or the name of a number constant of the same file. Arithmetic such as
    // `kCount - 1` gives nothing, and callers then check less or skip the call.
    std::optional<int> numberIn(const std::string& argument) const {
        static const std::regex whole(R"(^\s*(\d+)\s*$)");
        static const std::regex name(R"(^\s*(\w+)\s*$)");
        std::smatch match;
        if (std::regex_match(argument, match, whole)) return std::stoi(match[1]);
        if (std::regex_match(argument, match, name)) {
            if (const auto named = numbers.find(match[1]); named != numbers.end()) return named->second;
        }
        return std::nullopt;
    }

    /// The arguments of every call of `function`, split at the commas outside brackets.
    std::vector<std::vector<std::string>> callsOf(const std::string& function) const {
        std::vector<std::vector<std::string>> calls;
        for (std::size_t at = text.find(function + "("); at != std::string::npos;
             at = text.find(function + "(", at + 1)) {
            // Part of a longer name, such as `loadimage(` for `image(`. Calls through a dot or an
            // arrow pass, since only letters, digits and underscores are refused.
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
            // Starts with one empty argument, so even `f()` has a call[0], which the tests read
            // without asking.
            std::vector<std::string> arguments(1);
            int depth = 0;
            bool quoted = false;
            for (std::size_t i = at + function.size() + 1; i < text.size(); ++i) {
                const char c = text[i];
                // Brackets and commas inside a literal must not count, so quotes are followed
                // first; an escaped quote does not end the literal.
                if (c == '"' && text[i - 1] != '\\') quoted = !quoted;
                if (!quoted && (c == '(' || c == '{' || c == '[')) ++depth;
                // The comparison uses the depth before it is lowered, so the bracket that closes
                // the call itself, at depth 0, ends the scan. `image(f(a, b), 3)` gives "f(a, b)"
                // and " 3"; the space stays, and the patterns that read arguments allow for it.
                if (!quoted && (c == ')' || c == '}' || c == ']') && depth-- == 0) break;
                if (!quoted && c == ',' && depth == 0)
                    arguments.emplace_back();
                else
                    arguments.back() += c;
            }
            calls.push_back(std::move(arguments));
        }
        return calls;
    }

    fs::path path;
    std::string text;
    std::map<std::string, std::string> strings;
    std::map<std::string, int> numbers;
};

std::vector<Source> gameSources() {
    std::vector<Source> sources;
    for (const fs::path& file : fs::recursive_directory_iterator(kSources)) {
        const auto extension = file.extension();
        // The engine loads what it is told; the names come from above it.
        const bool inEngine = *fs::relative(file, kSources).begin() == "engine";
        if ((extension == ".cpp" || extension == ".hpp") && !inEngine) {
            sources.emplace_back(file);
        }
    }
    return sources;
}

std::set<std::string> bakedPictures(engine::Files& files) {
    // A missing index makes value() throw, so the tests cannot go on with an empty set.
    std::set<std::string> paths;
    for (auto& entry : engine::atlas::decode(files.read(std::string(engine::atlas::kIndexFile)).value()).entries)
        paths.insert(std::move(entry.path));
    return paths;
}

/// A path that some code takes whole, not one to be put after a folder of its caller's.
bool isWhole(const std::string& path, const std::set<std::string>& pictures) {
    const auto slash = path.find('/');
    // A bare name without a folder counts only if it is baked, so one that is missing is passed
    // over and not reported.
    if (slash == std::string::npos) return pictures.contains(path);
    const std::string top = path.substr(0, slash + 1);
    // In sorted order the first path not below "atm/" starts with "atm/" if any path does. One
    // lookup thus tells whether the folder has baked pictures at all.
    const auto after = pictures.lower_bound(top);
    return after != pictures.end() && after->starts_with(top);
}

class Assets : public testing::Test, protected support::GameData {
protected:
    void expectPicture(const Source& source, const std::string& path) {
        // Fragments that the code puts after another folder would be false alarms, so they are
        // left out.
        if (!isWhole(path, pictures)) return;
        EXPECT_TRUE(pictures.contains(path)) << path << " in " << source.path.filename();
    }

    /// Frames `first` to `last` after the prefix that the call's first argument names.
    void expectFrames(const Source& source, const std::string& prefix, int first, int last) {
        // A prefix that cannot be worked out from the text is skipped, and so is an empty one. For
        // "atm/bill" with frames 1 to 3 the paths are atm/bill1.png to atm/bill3.png, without
        // leading zeros.
        const std::optional<std::string> joined = source.joined(prefix);
        if (!joined || joined->empty()) return;
        for (int frame = first; frame <= last; ++frame) expectPicture(source, *joined + std::to_string(frame) + ".png");
    }

    // Read anew for every test, since each one gets its own fixture.
    const std::vector<Source> sources = gameSources();
    // Needs `files`, which is ready because base classes are built before members.
    const std::set<std::string> pictures = bakedPictures(files);
};

TEST_F(Assets, EveryPictureAndFrameThatTheCodeNamesIsBaked) {
    // Without this a wrong source folder would give an empty list, and the test would pass without
    // checking anything.
    ASSERT_GT(sources.size(), 100U);
    static const std::regex path(R"re("([\w/.-]+\.png)")re");
    for (const Source& source : sources) {
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), path), end; it != end; ++it)
            expectPicture(source, (*it)[1]);
        // The second argument is the number of frames. Calls with one argument are left to the
        // literal search above.
        for (const auto& call : source.callsOf("image")) {
            // A count that is worked out at run time has at least its first frame.
            if (call.size() > 1) expectFrames(source, call[0], 1, source.numberIn(call[1]).value_or(1));
        }
        for (const auto& call : source.callsOf("numbered")) {
            // Here a number that is only known at run time gives no frame to check, so the call is
            // skipped.
            const std::optional<int> number = call.size() > 1 ? source.numberIn(call[1]) : std::nullopt;
            if (number) expectFrames(source, call[0], *number, *number);
        }
        for (const auto& call : source.callsOf("imageRange")) {
            // Both ends must be known; unlike a count, a range has no frame that can be assumed.
            const std::optional<int> first = call.size() > 2 ? source.numberIn(call[1]) : std::nullopt;
            const std::optional<int> last = call.size() > 2 ? source.numberIn(call[2]) : std::nullopt;
            if (first && last) expectFrames(source, call[0], *first, *last);
        }
    }
}

TEST_F(Assets, EveryParticleEffectThatTheCodeNamesIsThere) {
    static const std::regex file(R"re("(particles/[\w.-]+\.plist)")re");
    // Keeps bare effect names, which get their folder and extension here. Full paths contain a
    // slash or a dot and are found by the pattern above.
    static const std::regex name(R"(^\w+$)");
    for (const Source& source : sources) {
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), file), end; it != end; ++it)
            EXPECT_TRUE(files.exists((*it)[1])) << (*it)[1] << " in " << source.path.filename();
        for (const char* maker : {"newParticle", "createParticle"}) {
            for (const auto& call : source.callsOf(maker)) {
                // Looks at all strings in the argument, so both sides of a condition are checked.
                for (const std::string& effect : source.stringsIn(call[0])) {
                    if (!std::regex_match(effect, name)) continue;
                    EXPECT_TRUE(files.exists("particles/" + effect + ".plist"))
                        << effect << " in " << source.path.filename();
                }
            }
        }
    }
}

// Effects and skeletons name their pictures in full.
TEST_F(Assets, EveryPictureThatAnEffectOrASkeletonNamesIsBaked) {
    // Has no quotes, unlike the pattern for code, so a name is found whatever the file puts around
    // it.
    static const std::regex picture(R"re(([\w/.-]+\.png))re");
    int named = 0;
    for (const char* folder : {"particles", "particle", "bone"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(support::sourceFolder() / "res" / folder)) {
            if (!fs::is_regular_file(file)) continue;
            const std::string text = support::readText(file);
            for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it, ++named)
                EXPECT_TRUE(pictures.contains((*it)[1])) << (*it)[1] << " in " << file.filename();
        }
    }
    // Guards against a pattern or folder that finds nothing. Mentions are counted, so a picture
    // named twice counts twice.
    EXPECT_GT(named, 100);
}

TEST_F(Assets, EverySoundAndTuneThatTheCodeNamesIsBaked) {
    std::set<std::string> sounds;
    // The code names sounds without their extension, so it is cut off here.
    for (const std::string& file : files.list("sounds")) sounds.insert(file.substr(0, file.rfind('.')));
    ASSERT_GT(sounds.size(), 100U);
    const auto expectSound = [&](const Source& source, const std::string& id) {
        EXPECT_TRUE(sounds.contains(id)) << id << " in " << source.path.filename();
    };
    // An id that a number is added to is the start of some.
    const auto expectStart = [&](const Source& source, const std::string& start) {
        // The same sorted lookup as in isWhole(): the first id not below the start has to begin
        // with it.
        const auto after = sounds.lower_bound(start);
        EXPECT_TRUE(after != sounds.end() && after->starts_with(start)) << start << "... in " << source.path.filename();
    };
    // Every shape that an id takes in a table, a constant or a call, whole or as the start of one.
    static const std::regex id(R"re("((?:sfx|v)\d+|\d{8})"(\s*\+)?)re");
    for (const Source& source : sources) {
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), id), end; it != end; ++it)
            (*it)[2].matched ? expectStart(source, (*it)[1]) : expectSound(source, (*it)[1]);
        for (const char* player : {"playEffect", "soundDuration"}) {
            for (const auto& call : source.callsOf(player)) {
                // Constants need this second search, as the pattern sees literals alone. If the
                // argument has a part that is worked out, such as `kStep + std::to_string(n)`, the
                // piece before the first plus is checked as a start. If that is unknown too, the
                // call is skipped.
                if (const auto whole = source.joined(call[0])) {
                    expectSound(source, *whole);
                } else if (const auto start = source.joined(call[0].substr(0, call[0].find('+'))); start) {
                    expectStart(source, *start);
                }
            }
        }
        for (const auto& call : source.callsOf("playMusic")) {
            for (const std::string& tune : source.stringsIn(call[0])) expectSound(source, tune);
        }
    }
}

/// The classes that the layouts, and the entries that the code writes out, name: {"D_cup", ...}, {D_cup::TAG, ...}.
class LayoutClasses : public support::GameTest {
protected:
    // Maps each class to one file that names it, for the failure message. A later mention does not
    // replace the first, and the code is read before the layouts.
    std::map<std::string, std::string> named() const {
        std::map<std::string, std::string> classes;
        // One capital, an underscore and the rest, directly after an opening brace and with a
        // comma behind it.
        static const std::regex inCode(R"re(\{\s*(?:"([A-Z]_\w+)"|([A-Z]_\w+)::TAG)\s*,)re");
        for (const Source& source : gameSources()) {
            for (std::sregex_iterator it(source.text.begin(), source.text.end(), inCode), end; it != end; ++it)
                classes.try_emplace((*it)[1].matched ? (*it)[1] : (*it)[2], source.path.filename().string());
        }
        static const std::regex inLayout(R"re("node"\s*:\s*"([^"]*)")re");
        for (const fs::path& file : fs::recursive_directory_iterator(support::sourceFolder() / "res/layouts")) {
            if (!fs::is_regular_file(file)) continue;
            const std::string text = support::readText(file);
            for (std::sregex_iterator it(text.begin(), text.end(), inLayout), end; it != end; ++it)
                classes.try_emplace((*it)[1], file.filename().string());
        }
        return classes;
    }
};

TEST_F(LayoutClasses, EveryClassThatALayoutNamesIsRegistered) {
    // The result is not used; the call is here so that the game exists before its registry is
    // asked.
    game();
    const auto classes = named();
    ASSERT_GT(classes.size(), 100U);
    for (const auto& [name, file] : classes)
        EXPECT_NE(host::LifeWorld::get().registry().find(name), nullptr) << name << " in " << file;
}

} // namespace
