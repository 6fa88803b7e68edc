#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

/// Hands the game's one generator to a shuffle.
///
/// The shuffle is written out here rather than taken from the standard library, whose order of draws differs between
/// library versions: a seed must replay the same board everywhere.
class MGF_Helper_RandomNumberGenerator
{
public:
    /// 0 for n below 2, else a value from 0 to n - 1.
    int operator()(int n) const;

    /// Walks k from the first element to the last but one and swaps element k with element k + draw(n - k):
    /// n - 1 draws for n elements.
    template <std::random_access_iterator Iterator>
    void shuffle(Iterator first, Iterator last) const
    {
        const auto count = static_cast<int>(last - first);
        for (int k = 0; k + 1 < count; ++k)
            std::iter_swap(first + k, first + k + (*this)(count - k));
    }
};
