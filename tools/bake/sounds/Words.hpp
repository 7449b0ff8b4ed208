#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake::sounds {

/// One line of a recipe, taken apart into plain words and `name=value` options, which are used up as they are read.
class Words {
public:
    Words(std::string origin, const std::string& line);

    [[noreturn]] void fail(const std::string& why) const;
    /// Fails on any word or option that nobody asked for.
    void finish() const;

    bool empty() const { return _words.empty(); }
    std::string take(const std::string& expected);
    std::optional<std::string> option(const std::string& name);
    std::optional<double> number(const std::string& name, double least, double most);

    /// "300>600>450", in hertz.
    std::vector<double> glide(const std::string& word) const;
    /// "C4+Eb4+G4", as MIDI keys.
    std::vector<int> chord(const std::string& word) const;

    template <class Value>
    Value choose(const std::map<std::string, Value>& choices, const std::string& word) const {
        if (const auto found = choices.find(word); found != choices.end()) return found->second;
        std::string names;
        for (const auto& choice : choices) names += " " + choice.first;
        fail("'" + word + "' is none of:" + names);
    }

private:
    double toNumber(const std::string& word, double least, double most) const;

    std::string _origin;
    std::deque<std::string> _words;
    std::map<std::string, std::string> _options;
};

} // namespace bake::sounds
