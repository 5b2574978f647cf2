/*
 * Turns command-line words into the driver's settings. Read handles a bare word, which names the
 * script, and the flags without a value; for anything else it takes the next word as the value and
 * hands both to Set. A bad value is signalled by std::bad_optional_access, which value() throws
 * for an empty optional and the helpers throw themselves, and Read turns it into a message that
 * names the option. Settings not mentioned keep what they had, so a later Read overrides an
 * earlier one, while --pref adds to the list.
 */
#include "tools/playtest/Options.h"

#include "engine/base/Strings.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr int kLargestSide = 8192;

int Side(std::string_view text) {
    // Accepts 1 to 8192. Text that is no number leaves by the same exception as 0 or 8193.
    const int side = ParseNumber<int>(text).value();
    if (side < 1 || side > kLargestSide) throw std::bad_optional_access();
    return side;
}

// Splits at the first separator only, so "a=b=c" gives "a" and "b=c", and a preference's value may
// itself hold "=". Either part may be empty.
std::pair<std::string, std::string> SplitAt(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) throw std::bad_optional_access();
    return {text.substr(0, at), text.substr(at + 1)};
}

/// "TEXT" is at once, "TEXT@SECONDS" that much later.
Desktop::LateAnswer LateAnswerOf(const std::string& value) {
    const size_t at = value.find('@');
    Desktop::LateAnswer answer{value.substr(0, at)};
    if (at != std::string::npos) answer.Seconds = ParseNumber<float>(value.substr(at + 1)).value();
    if (answer.Text.empty() || !std::isfinite(answer.Seconds) || answer.Seconds < 0) throw std::bad_optional_access();
    return answer;
}

}  // namespace

void Options::Read(const Words& words, const std::filesystem::path& base) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Refers to the word and not to the iterator, so it still names the option after ++word
        // has moved on to the value.
        const std::string& name = *word;
        if (!name.starts_with("--")) {
            script = name;
        } else if (name == "--no-boot") {
            boot = false;
        } else if (name == "--no-draw-lists") {
            drawLists = false;
        } else if (name == "--notch") {
            notch = true;
        } else if (name == "--trace") {
            trace = true;
        } else if (++word == words.end()) {
            // An unknown option in last place also ends here, since only Set knows which options
            // take a value.
            throw std::runtime_error(name + " is no option, or lacks its value");
        } else {
            try {
                Set(name, *word, base);
            } catch (const std::bad_optional_access&) {
                throw std::runtime_error(fmt::format("\"{}\" is no value for {}", *word, name));
            }
        }
    }
}

void Options::Set(const std::string& name, const std::string& value, const std::filesystem::path& base) {
    if (name == "--data") {
        // An absolute value replaces `base`. The result is made absolute, so a later change of the
        // working folder does not move it.
        app.dataFolder = std::filesystem::absolute(base / value);
    } else if (name == "--overlay") {
        app.overlayFolder = std::filesystem::absolute(base / value);
    } else if (name == "--pictures") {
        pictures = base / value;
    } else if (name == "--pref") {
        prefs.push_back(SplitAt(value, '='));
    } else if (name == "--seed") {
        // Read as signed, so negative seeds are accepted and wrap around: -1 becomes the largest
        // 64-bit value.
        app.seed = static_cast<uint64_t>(ParseNumber<int64_t>(value).value());
    } else if (name == "--clock") {
        app.clock = DateTime::Parse(value).value();
    } else if (name == "--consent") {
        // "none" is handled apart because LateAnswerOf refuses an empty text. It sets an empty
        // answer, which differs from leaving `consent` unset.
        consent = value == "none" ? Desktop::LateAnswer() : LateAnswerOf(value);
        if (value != "none" && consent->Text != "0" && consent->Text != "1" && consent->Text != "2") {
            throw std::bad_optional_access();
        }
    } else if (name == "--country") {
        country = LateAnswerOf(value);
    } else if (name == "--currency") {
        if (value.empty()) throw std::bad_optional_access();
        currency = value;
    } else if (name == "--size") {
        const auto [width, height] = SplitAt(value, 'x');
        app.screenWidth = Side(width);
        app.screenHeight = Side(height);
    } else if (name == "--handover") {
        const auto [position, flags] = SplitAt(value, ':');
        // "12:01" gives position 12, not failed, with temporary data: the first flag is `failed`,
        // the last is `temporaryData`.
        handover = {ParseNumber<size_t>(position).value(), flags.starts_with('1'), flags.ends_with('1')};
    } else {
        throw std::runtime_error(name + " is no option");
    }
}

}  // namespace Playtest
