/// The switches of the player's country, from TSystem. A country without a row gets the row "Normal"; without that
/// too, every switch is off.
#pragma once

namespace HotFix {

class CountrySystemUtils {
public:
    static void Init();

    static bool HeartOpen();
    static bool AdsWebLinkOpen();
};

}  // namespace HotFix
