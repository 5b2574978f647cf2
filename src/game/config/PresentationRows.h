/// Rows of the tables behind what the player sees and hears around the levels.
#pragma once

#include "game/config/Columns.h"

namespace HotFix {

/// A picture behind the board, and the level that unlocks it.
struct TBackGround {
    RECORD(TBackGround);
    FIELD(int, ID);
    FIELD(int, Level);
    FIELD(std::string, ImageName);
};

/// One tutorial step.
struct TGuideStep {
    RECORD(TGuideStep);
    FIELD(std::string, ID);
    FIELD(bool, Enable);
    FIELD(int, Level);
    FIELD(std::string, Name);
    FIELD(std::string, LangID);  // empty: no message
    FIELD(FloatList, TextPosition);
    FIELD(std::string, AnimPrefebName);  // template of the introduction; empty: none
};

/// One effect or piece of music.
struct TSound {
    RECORD(TSound);
    FIELD(int, ID);
    FIELD(std::string, SoundName);
    FIELD(float, Volume);
    FIELD(int, Interval);  // fewest milliseconds between two starts; -1 means 50
};

/// One language that the player can choose.
struct TLanguageList {
    RECORD(TLanguageList);
    FIELD(int, ID);
    FIELD(std::string, TEXT);
    FIELD(int, KEY);  // the language number
};

/// A name for simulated opponents; keyed from 1 without gaps.
struct TNameList {
    RECORD(TNameList);
    FIELD(int, ID);
    FIELD(std::string, Name);
};

/// The switches of one country, keyed by its code or "Normal".
struct TSystem {
    RECORD(TSystem);
    FIELD(std::string, ID);
    FIELD(int, Heart);
    FIELD(int, AdsWebLink);
};

}  // namespace HotFix
