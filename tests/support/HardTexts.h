#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace afterhours {

// Texts that a player can type or a damaged file can hold, and that text handling tends to get wrong. Every path that
// lays out, types out, cuts or keeps a text takes all of them.
inline const std::vector<std::string> HardTexts = {
    "小明🇨🇳",                                     // a flag: two regional indicators
    "🇨🇳🇯🇵🇺🇸🇬🇧🇫🇷🇩🇪🇮🇹🇰🇷🇧🇷🇮🇳🇨🇦🇲🇽🇦🇺",                 // fifteen of them
    "a🇨b",                                        // half a flag
    "👨‍👩‍👧‍👦家",               // a family joined by joiners
    "👩🏽‍🚀👍🏻👍🏿",            // skin tones, one of them joined
    "🏴󠁧󠁢󠁳󠁣󠁴󠁿1️⃣❤️",  // a flag of tags, a keycap, a selector
    "e\u0301\u0302 Zalgo\u0336\u0337\u0338\u0334\u0335\u0321\u0322\u0327\u0328\u0316\u0317\u0318\u0319\u031c",
    "\xED\xA0\x80\xED\xB0\x80",                   // surrogates, as CESU-8 writes them
    "a\xF0\x9F\x87\xFF\xC0\xAF",                  // a flag cut short, and bytes that are never UTF-8
    "\u200D\uFE0F\u0301",                         // joiner, selector and mark with nothing before them
    "\u200D\u200D\u200D\u200D\u200D",             // five joiners, and nothing else
    "\u200B\u2060\u200E\u202E\U000E0041\u3164 ",  // other codes that show nothing: no width, direction, a tag
    "他说：“你好🇨🇳！”——然后……（笑）😂，「好」。",  // Chinese with emoji and its punctuation
    "<b>&gt;</color>\r\n\t末",                    // markup and control characters
    std::string(2000, 'W'),
    [] {  // twelve letters under nine marks each, over and under them
        std::string letters;
        for (const char letter : std::string_view("abdfhklpqgjy"))
            letters += letter + std::string("\u0300\u0301\u0302\u0303\u0304\u0306\u0316\u0317\u0318");
        return letters;
    }(),
};

}  // namespace afterhours
