#pragma once

#include <array>

namespace zelvar::form::testing {

// Fades of a 10-pixel wide status text: the fade step each of its ten
// columns ends with (0 for the font colour). Where the two sides meet, the
// later painted wins; columns beyond the picture are skipped.
struct FadeCase {
    int EdgeFadeWidth;
    std::array<int, 10> steps;
};

inline constexpr std::array<FadeCase, 6> kFadeCases{{
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {-3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {8, {1, 2, 8, 7, 6, 6, 7, 8, 2, 1}},
    {10, {10, 9, 8, 7, 6, 6, 7, 8, 9, 10}},
    {25, {10, 9, 8, 7, 6, 6, 7, 8, 9, 10}},
}};

}  // namespace zelvar::form::testing
