#pragma once

/// Design sizes of a dialog: its background, and the title banner above it. Dialogs are drawn unscaled in portrait;
/// in landscape they shrink to fit the height with their banner.
inline constexpr float g_uiBgWidth = 674.0f;
inline constexpr float g_uiBgHeight = 834.0f;
inline constexpr float g_uiTitleBgHeight = 120.0f;

/// The two design widths that pictures made for one are scaled between.
inline constexpr float g_uiDesign720 = 720.0f;
inline constexpr float g_UiDesign1080 = 1080.0f;
