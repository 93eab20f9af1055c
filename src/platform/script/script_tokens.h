#pragma once
// Splits one script line into words and quoted strings. `#` outside a string starts a
// comment; inside double quotes `\"` and `\\` stand for a quote and a backslash, and any
// other backslash is kept as text, so DOS paths can be written as they are.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptToken {
    std::string text;     // UTF-8, without the quotes and escapes of a string
    bool quoted = false;  // written as a string
};

struct TokenizedLine {
    std::vector<ScriptToken> tokens;
    std::size_t commandLength = 0;  // the line up to its comment
    std::string error;              // empty when the line was well formed
};

TokenizedLine tokenizeScriptLine(std::string_view line);

}  // namespace platform
