#pragma once

#include "core/util/EnumValues.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Core::Util {

// Random choice and shuffling on the engine's one generator, and the small number and image helpers that the
// screens share.
class Utils {
    template <class R>
    using RangeValue = typename std::iterator_traits<decltype(std::begin(std::declval<const R&>()))>::value_type;

public:
    // The element at a random index in [0, count). Throws std::out_of_range on an empty sequence.
    template <class R> static decltype(auto) TakeRandom(R&& items) {
        auto first = std::begin(items);
        return *std::next(first, RandomIndex(std::ptrdiff_t(std::distance(first, std::end(items)))));
    }
    template <class T> static T TakeRandom(std::initializer_list<T> items) {
        return *std::next(items.begin(), RandomIndex(std::ptrdiff_t(items.size())));
    }

    // Picks as TakeRandom, removes the picked element's first equal occurrence and returns it.
    template <class C> static typename C::value_type TakeRandomAndRemove(C& items) {
        using V = typename C::value_type;
        if (std::empty(items)) throw std::out_of_range("TakeRandomAndRemove: the collection is empty");
        auto it = std::next(items.begin(), RandomIndex(std::ptrdiff_t(std::size(items))));
        if constexpr (std::equality_comparable<V> && std::copy_constructible<V>) {
            V picked = *it;
            // The first equal occurrence lies at or before the picked one.
            items.erase(std::find(items.begin(), it, picked));
            return picked;
        } else {
            V picked = std::move(*it);
            items.erase(it);
            return picked;
        }
    }

    // A uniformly random permutation: every element gets a random 128-bit key and the elements are ordered by
    // their keys.
    template <class R> static std::vector<RangeValue<R>> Shuffle(const R& items) {
        std::vector<RangeValue<R>> elements(std::begin(items), std::end(items));
        std::vector<std::pair<Engine::Guid128, std::size_t>> keys;
        keys.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i)
            keys.emplace_back(Engine::Random::Guid(), i);
        std::sort(keys.begin(), keys.end());
        std::vector<RangeValue<R>> result;
        result.reserve(elements.size());
        for (const auto& key : keys)
            result.push_back(std::move(elements[key.second]));
        return result;
    }

    // A uniformly random declared value of T (see EnumValues).
    template <class T> static T GetRandomEnumValue() { return Shuffle(EnumValues<T>::Values).front(); }

    // value / round truncated toward zero, times round; a step of 0 gives 0.
    static int Round(int value, int round);
    // Digits grouped from the right by the current language's mark: -1234 gives "-1,234" in English.
    static std::string ToPrettyNumber(long long value);
    // The mark between groups of three digits; the text service sets it with the language (a comma reads as a
    // decimal point in some languages).
    static void SetDigitGroupSeparator(std::string separator);
    static const std::string& DigitGroupSeparator();
    // "<color={color}>{text}</color>".
    static std::string ToColor(const std::string& text, const std::string& color);
    static Engine::SpriteRef LoadSprite(const std::string& relativePath);
    // The flag of a national team key, or nullptr for any other key.
    static Engine::SpriteRef GetCountryIcon(const std::string& countryName);
    // The flag path of a national team key, or empty.
    static std::string GetCountryIconPath(const std::string& countryName);

private:
    static std::ptrdiff_t RandomIndex(std::ptrdiff_t count);
};

} // namespace Core::Util
