#pragma once
// Names for the visibility column of a window's control table.

inline constexpr bool Shown = true;
inline constexpr bool Hidden = false;
