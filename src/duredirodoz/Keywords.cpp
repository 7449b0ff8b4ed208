/*
 * Finds steps and curves by keyword at run time. Each Form pairs a word with a typed builder and
 * hides the builder's parameter types behind one function that takes a list of variants. stepFrom
 * lowers the keyword and tries the forms of that word in turn until one accepts the parameters,
 * while curve compares names directly and also serves the easing forms.
 */
#include "duredirodoz/Keywords.hpp"

#include "duredirodoz/S.hpp"

#include <stdexcept>
#include <utility>

namespace duredirodoz::A {
namespace {

using Parameters = std::vector<Parameter>;

/// What a builder's parameter is given as.
template <class Taken>
using Given = std::conditional_t<Number<Taken>, double, Taken>;

// The type must have been checked before, because std::get throws on any other. Whole-number
// parameters arrive as doubles and are rounded, 2.6 to 3.
template <class Taken>
Taken take(const Parameter& parameter) {
    const auto& value = std::get<Given<Taken>>(parameter);
    if constexpr (std::is_integral_v<Taken>)
        return static_cast<Taken>(std::lround(value));
    else
        return value;
}

/// One form of a keyword: it builds the step when the parameters are those of its builder.
struct Form {
    // Deduces the parameter types from the function pointer. A pointer carries no default
    // arguments, so every parameter must be given: "cycle" wants its steps and a number, and the
    // steps alone do not match.
    template <class... Taken>
    Form(std::string_view word, Step (*builder)(Taken...)) : keyword(word) {
        build = [builder](const Parameters& given) {
            return [&]<size_t... i>(std::index_sequence<i...>)->std::optional<Step> {
                // The count is tested first, so that given[i] stays within the list.
                if (given.size() != sizeof...(i) ||
                    !(std::holds_alternative<Given<std::decay_t<Taken>>>(given[i]) && ...))
                    return std::nullopt;
                return builder(take<std::decay_t<Taken>>(given[i])...);
            }
            (std::index_sequence_for<Taken...>{});
        };
    }

    std::string_view keyword;
    std::function<std::optional<Step>(const Parameters&)> build;
};

/// Picks one of a builder's overloads.
template <class... Taken>
using Builder = Step (*)(Taken...);

const std::vector<Form>& forms() {
    // Built on the first call and shared from then on. Overloads have an entry each, and the plus
    // sign turns a lambda into the function pointer that Form needs.
    static const std::vector<Form> all{
        {"delay", delay},
        {"fn", fn},
        {"show", show},
        {"hide", hide},
        {"place", place},
        {"remove", steps::remove},
        {"moveto", moveTo},
        {"moveby", moveBy},
        {"jumpto", jumpTo},
        {"jumpby", jumpBy},
        {"sinto", sinTo},
        {"sinby", sinBy},
        {"scaleto", Builder<double, double>(scaleTo)},
        {"scaleto", Builder<double, double, double>(scaleTo)},
        {"scaleby", Builder<double, double>(scaleBy)},
        {"scaleby", Builder<double, double, double>(scaleBy)},
        {"rotateto", rotateTo},
        {"rotateby", rotateBy},
        {"skewto", skewTo},
        {"skewby", skewBy},
        {"fadein", fadeIn},
        {"fadeout", fadeOut},
        {"fadeto", fadeTo},
        {"image", image},
        {"file", image},
        {"imagerange", imageRange},
        {"image_range", imageRange},
        {"filenames", fileNames},
        {"union", union_},
        {"line", line},
        {"cycle", Builder<Steps, double>(cycle)},
        {"easing", +[](const std::string& name, Step inner) { return easing(curve(name), std::move(inner)); }},
        {"easing", +[](const std::string& name, Step inner,
                       double parameter) { return easing(curve(name, parameter), std::move(inner)); }},
    };
    return all;
}

} // namespace

// The sine and back curves ignore the parameter. Without one, "in" and "out" take the rate 1, and
// the elastic curves their own default.
Curve curve(std::string_view name, std::optional<double> parameter) {
    const std::string word = S::lower(name);
    if (word == "sinein") return sineIn;
    if (word == "sineout") return sineOut;
    if (word == "sineinout") return sineInOut;
    if (word == "backin") return backIn;
    if (word == "backout") return backOut;
    if (word == "backinout") return backInOut;
    if (word == "elasticin") return parameter ? elasticIn(*parameter) : elasticIn();
    if (word == "elasticout") return parameter ? elasticOut(*parameter) : elasticOut();
    if (word == "in") return in(parameter.value_or(1));
    if (word == "out") return out(parameter.value_or(1));
    throw std::invalid_argument("there is no curve \"" + std::string(name) + '"');
}

Step stepFrom(std::string_view keyword, const Parameters& parameters) {
    const std::string word = S::lower(keyword);
    for (const Form& form : forms()) {
        if (form.keyword != word) continue;
        // A mismatch moves on to the next form of the same word: "scaleto" with three numbers
        // fails its first entry and fits its second.
        if (auto built = form.build(parameters)) return *built;
    }
    throw std::invalid_argument("there is no step \"" + std::string(keyword) + "\" with these parameters");
}

} // namespace duredirodoz::A
