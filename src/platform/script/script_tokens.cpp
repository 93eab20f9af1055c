/*
 * Scans the line once, left to right, with a single index that moves past blanks, words and quoted
 * strings until the text or a comment ends it. A malformed line returns early with the tokens read
 * so far still in the result, so a caller has to look at the error before using them.
 */
#include "platform/script/script_tokens.h"

namespace platform {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

TokenizedLine tokenizeScriptLine(std::string_view line) {
    TokenizedLine result;
    std::size_t at = 0;
    while (at < line.size()) {
        char c = line[at];
        if (isBlank(c)) {
            ++at;
            continue;
        }
        if (c == '#') break;
        ScriptToken token;
        if (c == '"') {
            token.quoted = true;
            ++at;
            bool closed = false;
            while (at < line.size()) {
                char inside = line[at++];
                if (inside == '"') {
                    closed = true;
                    break;
                }
                if (inside == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\'))
                    inside = line[at++];
                token.text += inside;
            }
            if (!closed) {
                result.error = "the string has no closing quote";
                return result;
            }
            // A string glued to a word ("abc"def) is almost surely a missing blank or quote.
            if (at < line.size() && !isBlank(line[at]) && line[at] != '#') {
                result.error = "a string must be followed by a blank";
                return result;
            }
        } else {
            while (at < line.size() && !isBlank(line[at]) && line[at] != '#') {
                if (line[at] == '"') {
                    result.error = "a quote inside a word; put a blank before the string";
                    return result;
                }
                token.text += line[at++];
            }
        }
        // An empty pair of quotes still adds a token, with empty text and quoted set.
        result.tokens.push_back(std::move(token));
        // Updated after each token, so blanks before a comment are left out: key a  # x gives 5.
        result.commandLength = at;
    }
    return result;
}

}  // namespace platform
