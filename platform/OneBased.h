#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A fixed array indexed 1..N, as the design documents number checks, radii and
// supports. Keeping the documents' numbering avoids off-by-one translations in
// every formula that reads "position 2k - 1".
template <typename T, std::size_t N> struct OneBased {
    std::array<T, N> items{};

    T& operator[](int i) {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int size() { return static_cast<int>(N); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    void fill(const T& value) { items.fill(value); }

    friend bool operator==(const OneBased&, const OneBased&) = default;
};
