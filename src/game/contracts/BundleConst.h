/// The kinds of timed offer, and the art of their colour themes.
#pragma once

#include <array>

namespace HotFix {

enum class BundleType { ReBuy, Normal, CombineBundle };

struct BundleConst {
    /// By theme id: templates under "UI/BundleIcon/".
    static constexpr std::array ThemeBundleIconNames{"bundIcon1", "bundIcon2", "bundIcon3", "bundIcon4"};
    /// By theme id: title sprites.
    static constexpr std::array ThemeTileNames{"CBbundle_img_titleG", "CBbundle_img_titleB", "CBbundle_img_titleP",
                                               "common_img_popupTitle"};
    /// By theme id less one: title sprites of combined offers.
    static constexpr std::array CombineBundleThemeTileNames{"CBbundle_img_3or1titleB", "CBbundle_img_3or1titleP",
                                                            "CBbundle_img_3or1titleY"};
};

}  // namespace HotFix
