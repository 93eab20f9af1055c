/*
 * Reads a plain-text journal and the files it includes into a JournalBook, then turns its amounts
 * into cents and checks that the transactions balance. The two read functions put the first text
 * into the book and pass it to parsed, where a JournalParser walks the lines and starts another
 * parser on the same book for an include. Reading keeps amounts as raw text, because a later
 * directive or amount can still settle the decimal mark, so balanceJournal has to run on a book
 * read to its end. Errors come back as text, and the first one ends the work.
 */
#include "exchange/journal_reader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>

#include "exchange/conversion_files.h"
#include "exchange/day_month_dates.h"
#include "exchange/outside_text.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;

// Counts the files open at once, the starting journal among them when it came from a file: 49
// nested includes below it are taken, the next is refused. This bounds the recursion between
// readInclude and parse.
constexpr std::size_t deepestInclude = 50;

bool isBlank(char character) {
    return character == ' ' || character == '\t';
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isCommentMark(char character) {
    return character == ';' || character == '#';
}

// Splits "text ; comment" at its first ";": the text is kept, the comment returned (without
// its mark and blanks); nothing when there is no comment.
std::optional<std::string_view> splitComment(std::string_view& text) {
    // An empty comment ("Shop ;") still gives a value, an empty view. The first ";" counts
    // wherever it stands, so a part that may contain one, such as a transaction's code, has to be
    // taken off before the call.
    const std::size_t mark = text.find(';');
    if (mark == std::string_view::npos) return std::nullopt;
    std::string_view comment = withoutOuterSpace(text.substr(mark + 1));
    text = withoutOuterSpace(text.substr(0, mark));
    return comment;
}

// The end of an account name: two blanks, a tab, or the end of the text.
std::size_t accountNameEnd(std::string_view text) {
    // A single blank belongs to the name: "Assets:Bank Account  12 EUR" ends at 19, the first of
    // the two blanks.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\t') return at;
        if (text[at] == ' ' && at + 1 < text.size() && text[at + 1] == ' ') return at;
    }
    return text.size();
}

// The number of 1 to maxDigits digits at the start of text, which it consumes.
std::optional<int> takeNumber(std::string_view& text, std::size_t maxDigits) {
    std::size_t digits = 0;
    int value = 0;
    while (digits < text.size() && isDigit(text[digits])) {
        // A run that is too long is refused, not split: "20245" with maxDigits 4 gives nothing and
        // leaves text as it was. The low limits the callers pass also keep value far from
        // overflow.
        if (++digits > maxDigits) return std::nullopt;
        value = value * 10 + (text[digits - 1] - '0');
    }
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

// What a block of indented lines after a top-level line belongs to.
enum class Block { none, transaction, account, commodity, skipped };

// Reads one text. The book is shared with the parsers of other files, while line, block and error
// belong to this one. parse does not clear the error, so each text gets a parser of its own, and
// setTopDirectory has to come before parse because includes are checked against it.
class JournalParser {
  public:
    explicit JournalParser(JournalBook& book) : book_(book) {}

    // The text of one file, already read; `canonical` is its place for finding includes and
    // loops of them (empty for a text that is no file).
    std::string parse(std::size_t file, std::string_view text, const fs::path& directory,
                      std::vector<fs::path>& including) {
        file_ = file;
        directory_ = directory;
        including_ = &including;
        std::size_t start = 0;
        line_ = 0;
        // "<=" lets an empty text go through once, as a single empty line.
        while (start <= text.size() && error_.empty()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line(text.data() + start, end - start);
            // Lines ending in CR LF leave the CR behind; a line with nothing but a date would then
            // fail the test for a blank after the date.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // A UTF-8 byte order mark would otherwise hide the first character and turn a date
            // into an unknown directive.
            if (line_ == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
            ++line_;
            readLine(line);
            if (end == text.size()) break;
            start = end + 1;
        }
        return error_;
    }

    void setTopDirectory(const fs::path& top) { top_ = top; }

  private:
    // Keeps the first error only; parse stops its loop once there is one. The caller still has to
    // return at once. The false result is there for readDate, which passes it on.
    bool fail(const std::string& expected) {
        if (error_.empty()) error_ = placeName(book_, here()) + ": " + withoutControls(expected);
        return false;
    }

    JournalPlace here() const { return {file_, line_}; }

    void readLine(std::string_view line) {
        // An empty line, or one of blanks only, closes the block: an indented line after it is an
        // error.
        if (withoutOuterSpace(line).empty()) {
            block_ = Block::none;
            return;
        }
        if (isBlank(line.front())) {
            readIndented(withoutOuterSpace(line));
            return;
        }
        // Any line starting in the first column closes the block, a comment too, so postings
        // cannot go on below an unindented ";" line.
        block_ = Block::none;
        const char first = line.front();
        if (first == ';' || first == '#' || first == '*') return;
        if (isDigit(first)) {
            readTransaction(line);
        } else if (first == '~') {
            ++book_.periodicTransactions;
            block_ = Block::skipped;
        } else if (first == '=') {
            ++book_.automatedTransactions;
            block_ = Block::skipped;
        } else {
            readDirective(line);
        }
    }

    void readIndented(std::string_view line) {
        switch (block_) {
            case Block::none:
                // This holds for indented comments as well, and for lines below include and
                // decimal-mark, which open no block.
                fail(
                    "expected a transaction, a directive or a comment: an indented line "
                    "belongs to a transaction or a directive above it");
                return;
            case Block::skipped:
                return;
            case Block::account:
                if (isCommentMark(line.front()))
                    addComment(book_.accounts.back().comments, line.substr(1));
                return;
            case Block::commodity:
                readCommodityFormat(line);
                return;
            case Block::transaction:
                readPosting(line);
                return;
        }
    }

    // A span is a start and a count within book_.comments, so the comments of one item have to be
    // added without those of another in between. Take the start from nextComments before the
    // item's first comment is added.
    void addComment(JournalSpan& span, std::string_view text) {
        book_.comments.push_back(withoutOuterSpace(text));
        ++span.count;
    }

    JournalSpan nextComments() const {
        return {static_cast<std::uint32_t>(book_.comments.size()), 0};
    }

    void readTransaction(std::string_view line) {
        JournalTransaction transaction;
        transaction.place = here();
        transaction.comments = nextComments();
        // The postings follow from here without a gap, since they are added only while this
        // transaction is the last one; readPosting raises the count.
        transaction.postings = {static_cast<std::uint32_t>(book_.postings.size()), 0};
        std::string_view rest = line;
        if (!readDate(rest, transaction)) return;
        if (!rest.empty() && !isBlank(rest.front()))
            return (void)fail("expected a blank after the date (a second date is not read)");
        rest = withoutOuterSpace(rest);
        // A status mark counts only when a blank or the end follows: "* Shop" gives "Shop", but
        // "*Shop" stays whole.
        if (!rest.empty() && (rest.front() == '*' || rest.front() == '!') &&
            (rest.size() == 1 || isBlank(rest[1])))
            rest = withoutOuterSpace(rest.substr(1));
        // The code is taken before the comment is split off, so a ";" inside the parentheses stays
        // in it. "* (12) Shop ; note" gives code "12", description "Shop" and comment "note".
        if (!rest.empty() && rest.front() == '(') {
            const std::size_t close = rest.find(')');
            if (close == std::string_view::npos)
                return (void)fail("expected a \")\" after the transaction's code");
            transaction.code = withoutOuterSpace(rest.substr(1, close - 1));
            rest = withoutOuterSpace(rest.substr(close + 1));
        }
        if (auto comment = splitComment(rest)) addComment(transaction.comments, *comment);
        transaction.description = rest;
        // The block opens only once the transaction is in the book, which is why readPosting can
        // use transactions.back().
        book_.transactions.push_back(transaction);
        block_ = Block::transaction;
    }

    // yyyy-mm-dd, yyyy/mm/dd or yyyy.mm.dd, one separator throughout.
    bool readDate(std::string_view& rest, JournalTransaction& transaction) {
        // Each takeNumber consumes its digits, so the separator is then at the front of rest.
        // One-digit months and days are taken, as in 2024-1-5; a year needs four digits and no
        // leading zero.
        const auto year = takeNumber(rest, 4);
        if (!year || *year < 1000 || rest.empty() ||
            std::string_view("-/.").find(rest.front()) == std::string_view::npos)
            return fail("expected a date as yyyy-mm-dd, yyyy/mm/dd or yyyy.mm.dd");
        const char separator = rest.front();
        rest.remove_prefix(1);
        const auto month = takeNumber(rest, 2);
        if (!month || rest.empty() || rest.front() != separator)
            return fail("expected a date as yyyy-mm-dd, yyyy/mm/dd or yyyy.mm.dd");
        rest.remove_prefix(1);
        const auto day = takeNumber(rest, 2);
        if (!day) return fail("expected a date as yyyy-mm-dd, yyyy/mm/dd or yyyy.mm.dd");
        // The month is tested first, so daysInMonth is called only with 1 to 12.
        if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*month, *year))
            return fail("expected a date: " + std::to_string(*year) + "-" + std::to_string(*month) +
                        "-" + std::to_string(*day) + " is no day");
        transaction.year = *year;
        transaction.month = *month;
        transaction.day = *day;
        return true;
    }

    void readPosting(std::string_view line) {
        JournalTransaction& transaction = book_.transactions.back();
        // Before the first posting a comment belongs to the transaction, afterwards to the latest
        // posting. This also keeps the transaction's comments next to each other in the book.
        if (isCommentMark(line.front())) {
            if (transaction.postings.count == 0)
                addComment(transaction.comments, line.substr(1));
            else
                addComment(book_.postings.back().comments, line.substr(1));
            return;
        }
        JournalPosting posting;
        posting.place = here();
        posting.comments = nextComments();
        if ((line.front() == '*' || line.front() == '!') && line.size() > 1 && isBlank(line[1]))
            line = withoutOuterSpace(line.substr(1));
        if (line.front() == '(' || line.front() == '[')
            return (void)fail(
                "expected an account name (virtual postings in ( ) or [ ] are "
                "not read)");
        // With only one blank before it, an amount or a comment becomes part of the account name,
        // and the posting then counts as having no amount.
        const std::size_t end = accountNameEnd(line);
        posting.account = withoutOuterSpace(line.substr(0, end));
        std::string_view rest = withoutOuterSpace(line.substr(end));
        // The comment goes first, so that an "=" or "@" inside it is not taken for an assertion or
        // a price.
        if (auto comment = splitComment(rest)) addComment(posting.comments, *comment);
        // Assertions are counted, not checked. "100 EUR = 500 EUR" leaves "100 EUR"; "= 500 EUR"
        // alone leaves nothing, so the amount is worked out from the other postings.
        if (const std::size_t assertion = rest.find('='); assertion != std::string_view::npos) {
            ++book_.assertions;
            rest = withoutOuterSpace(rest.substr(0, assertion));
        }
        if (rest.find('@') != std::string_view::npos)
            return (void)fail("expected an amount without a price (@ is not read)");
        // An empty rest leaves the amount unset, which balanceTransaction reads as "to be filled
        // in"; text that is no amount is an error instead.
        if (!rest.empty()) {
            posting.amount = readRawAmount(rest);
            if (!posting.amount)
                return (void)fail("expected an amount after the account name, not \"" +
                                  std::string(rest) + "\"");
        }
        book_.postings.push_back(posting);
        ++transaction.postings.count;
    }

    void readDirective(std::string_view line) {
        const std::size_t wordEnd = std::min(line.find_first_of(" \t"), line.size());
        const std::string_view word = line.substr(0, wordEnd);
        std::string_view rest = withoutOuterSpace(line.substr(wordEnd));
        if (word == "account") {
            readAccount(rest);
        } else if (word == "commodity") {
            readCommodity(rest);
        } else if (word == "decimal-mark") {
            if (rest != "." && rest != ",")
                return (void)fail("expected \".\" or \",\" after decimal-mark");
            // The last such directive read wins, in whichever file it stands, and it applies to
            // amounts above it too, as they are converted later.
            book_.decimalMark = rest.front();
        } else if (word == "include") {
            readInclude(rest);
        } else if (word == "tag") {
            block_ = Block::skipped;
        } else {
            fail(
                "expected a transaction, a directive (account, commodity, decimal-mark, "
                "include, tag) or a comment, not \"" +
                std::string(word) + "\"");
        }
    }

    void readAccount(std::string_view rest) {
        JournalAccount account;
        account.place = here();
        account.comments = nextComments();
        // A comment on the line itself follows two blanks or a tab.
        const std::size_t end = accountNameEnd(rest);
        // The comment has to be split off by position here: in "account Food ; x", with one blank,
        // the name is "Food ; x".
        std::string_view after = withoutOuterSpace(rest.substr(end));
        account.name = withoutOuterSpace(rest.substr(0, end));
        if (account.name.empty()) return (void)fail("expected an account name after account");
        if (!after.empty()) {
            if (!isCommentMark(after.front()))
                return (void)fail("expected a comment after the account name, not \"" +
                                  std::string(after) + "\"");
            addComment(account.comments, after.substr(1));
        }
        book_.accounts.push_back(account);
        block_ = Block::account;
    }

    void readCommodity(std::string_view rest) {
        splitComment(rest);
        if (rest.empty()) return (void)fail("expected a commodity or an amount after commodity");
        JournalCommodity commodity;
        // A sample amount such as "1.000,00 EUR" gives both the symbol and the decimal mark.
        // Anything that does not read as an amount is the symbol itself, without its quotes.
        if (auto sample = readRawAmount(rest)) {
            commodity.symbol = sample->commodity;
            commodity.decimalMark = decimalMarkOfSample(sample->number);
        } else {
            commodity.symbol = rest;
            if (rest.size() > 1 && rest.front() == '"' && rest.back() == '"')
                commodity.symbol = rest.substr(1, rest.size() - 2);
        }
        book_.commodities.push_back(commodity);
        block_ = Block::commodity;
    }

    // "format 1.000,00 EUR" below a commodity directive; other lines below it are passed over.
    void readCommodityFormat(std::string_view line) {
        // The blank is required so that a longer word starting with "format" is passed over. The
        // mark found replaces one from the directive's own line; the symbol in the format is not
        // compared with the directive's.
        if (line.substr(0, 6) != "format" || line.size() < 7 || !isBlank(line[6])) return;
        std::string_view rest = withoutOuterSpace(line.substr(7));
        splitComment(rest);
        if (auto sample = readRawAmount(rest))
            book_.commodities.back().decimalMark = decimalMarkOfSample(sample->number);
    }

    void readInclude(std::string_view rest) {
        splitComment(rest);
        if (rest.empty()) return (void)fail("expected a file name after include");
        std::error_code error;
        // Relative names start from the directory of the file holding the include, not from the
        // top one.
        const fs::path named = directory_ / fs::path(std::string(rest));
        // Links and ".." are resolved before the comparisons below, which would otherwise look at
        // the spelling of the path and not at the place it leads to.
        const fs::path canonical = fs::weakly_canonical(named, error);
        if (error || !fs::is_regular_file(canonical, error))
            return (void)fail("cannot include " + std::string(rest) + ": no such file");
        // Compared part by part, not as text: with top /home/books, the file /home/books2/a is
        // outside although its path begins with the same characters.
        const auto [outside, _] =
            std::mismatch(top_.begin(), top_.end(), canonical.begin(), canonical.end());
        if (outside != top_.end())
            return (void)fail("cannot include " + std::string(rest) +
                              ": it is outside the journal's directory");
        // Only files still open count, so including the same file twice in a row is allowed and
        // reads it twice.
        for (const fs::path& open : *including_)
            if (open == canonical)
                return (void)fail("cannot include " + std::string(rest) + ": it includes itself");
        if (including_->size() >= deepestInclude)
            return (void)fail("cannot include " + std::string(rest) +
                              ": the includes go deeper than " + std::to_string(deepestInclude) +
                              " files");
        FileError readError;
        auto text = readWholeFile(canonical.string(), readError);
        if (!text) return (void)fail(readError.message);
        // The name as written in the directive is what error messages show; its index is the file
        // number of every place in that text.
        book_.files.push_back(std::string(rest));
        book_.paths.push_back(canonical.string());
        // This view is in use while nested includes add more texts, so adding to book_.texts must
        // not move the strings already there.
        const std::string_view included = book_.texts.emplace_back(std::move(*text));
        JournalParser inner(book_);
        inner.setTopDirectory(top_);
        including_->push_back(canonical);
        const std::string innerError =
            inner.parse(book_.files.size() - 1, included, canonical.parent_path(), *including_);
        including_->pop_back();
        // Set directly, not through fail, because the message already names the place inside the
        // included file.
        if (!innerError.empty()) error_ = innerError;
    }

    JournalBook& book_;
    std::size_t file_ = 0;
    std::size_t line_ = 0;
    fs::path directory_;
    fs::path top_;
    // The files being read now, outermost first; owned by the caller of parse and shared by the
    // nested parsers. Each include removes its own entry when it is done.
    std::vector<fs::path>* including_ = nullptr;
    Block block_ = Block::none;
    std::string error_;
};

// The book's first text, read with the files it includes.
JournalRead parsed(JournalBook book, const fs::path& directory, std::vector<fs::path> including) {
    // A transaction takes some 100 bytes of a journal, its postings some 40 each.
    book.transactions.reserve(book.texts.front().size() / 100);
    book.postings.reserve(book.texts.front().size() / 40);
    JournalParser parser(book);
    std::error_code error;
    // Resolved in the same way as the included files, so that the two can be compared part by
    // part.
    const fs::path top = fs::weakly_canonical(directory, error);
    parser.setTopDirectory(top);
    std::string failure = parser.parse(0, book.texts.front(), top, including);
    if (!failure.empty()) return {std::nullopt, failure};
    return {std::move(book), {}};
}

// The decimal mark of each commodity: the journal's directive, else the commodity's
// directive, else the first of its amounts that shows one, else ".".
std::map<std::string_view, char> decimalMarks(const JournalBook& book) {
    // The keys are views of symbols held by the book, so the map must not outlive it.
    std::map<std::string_view, char> marks;
    // A mark for the whole journal makes the map needless: balanceJournal does not look into it
    // then.
    if (book.decimalMark) return marks;
    for (const JournalCommodity& commodity : book.commodities)
        if (commodity.decimalMark && !marks.count(commodity.symbol))
            marks[commodity.symbol] = commodity.decimalMark;
    // Postings come second, so they only settle commodities whose directive gave no mark. An
    // amount that shows none leaves the question open for a later one.
    for (const JournalPosting& posting : book.postings)
        if (posting.amount && !marks.count(posting.amount->commodity))
            if (const char mark = decimalMarkShown(posting.amount->number))
                marks[posting.amount->commodity] = mark;
    return marks;
}

// Fills in the amount left out and checks the balance, commodity by commodity (a
// transaction has one or two of them, so a list is quicker than a map).
std::string balanceTransaction(JournalBook& book, const JournalTransaction& transaction) {
    // Expects the cents of all postings with an amount to be set already. A transaction without
    // postings has no totals and passes.
    std::vector<std::pair<std::string_view, long long>> totals;
    JournalPosting* missing = nullptr;
    for (JournalPosting& posting : book.postingsOf(transaction)) {
        if (!posting.amount) {
            if (missing)
                return placeName(book, posting.place) +
                       ": expected an amount: only one posting of a transaction may leave it out";
            missing = &posting;
            continue;
        }
        auto total = std::find_if(totals.begin(), totals.end(), [&](const auto& known) {
            return known.first == posting.amount->commodity;
        });
        if (total == totals.end())
            totals.emplace_back(posting.amount->commodity, posting.cents);
        else
            total->second += posting.cents;
    }
    if (missing) {
        // One amount cannot settle two commodities, so this is refused even when one of them
        // already adds up to zero.
        if (totals.size() > 1)
            return placeName(book, missing->place) +
                   ": expected an amount: the others are in more than one commodity";
        // With 12.50 EUR and 3.00 EUR given, the total is 1550 and the missing posting gets -1550
        // cents in EUR. The number in its amount is not filled in, so use the cents. If no posting
        // has an amount, the commodity stays empty too.
        missing->amount = RawAmount{};
        if (!totals.empty()) {
            missing->amount->commodity = totals.front().first;
            missing->cents = -totals.front().second;
        }
        return {};
    }
    // Each commodity has to reach zero alone: 10 EUR against -11 USD is refused, with EUR reported
    // if it comes first.
    for (const auto& [symbol, total] : totals)
        if (total != 0)
            return placeName(book, transaction.place) + ": the transaction \"" +
                   withoutControls(transaction.description) +
                   "\" does not balance: its postings add up to " + centsText(total) +
                   (symbol.empty() ? "" : " " + withoutControls(symbol));
    return {};
}

}  // namespace

// Gives "name:line", the start of most error messages; place.file has to be an index into
// book.files.
std::string placeName(const JournalBook& book, const JournalPlace& place) {
    return withoutControls(book.files[place.file]) + ":" + std::to_string(place.line);
}

JournalRead readJournalText(const std::string& name, std::string text,
                            const std::string& directory) {
    JournalBook book;
    // No path is added here, so book.paths is one shorter than book.files and an included file has
    // different indexes in the two.
    book.files.push_back(name);
    book.texts.push_back(std::move(text));
    return parsed(std::move(book), directory, {});
}

JournalRead readJournalFile(const std::string& path) {
    FileError error;
    auto text = readWholeFile(path, error);
    if (!text) return {std::nullopt, error.message};
    std::error_code pathError;
    const fs::path canonical = fs::weakly_canonical(path, pathError);
    JournalBook book;
    book.files.push_back(path);
    book.paths.push_back(path);
    book.texts.push_back(std::move(*text));
    // The journal counts as open from the start, so a file that includes it again is refused as a
    // loop.
    return parsed(std::move(book), canonical.parent_path(), {canonical});
}

// Returns an empty string on success. On an error it stops there, with the transactions before it
// already converted and filled in.
std::string balanceJournal(JournalBook& book) {
    const std::map<std::string_view, char> marks = decimalMarks(book);
    for (const JournalTransaction& transaction : book.transactions) {
        for (JournalPosting& posting : book.postingsOf(transaction)) {
            if (!posting.amount) continue;
            // The journal's own mark comes first, then the commodity's, then "." when nothing
            // settles it.
            char mark = book.decimalMark;
            if (!mark) {
                const auto known = marks.find(posting.amount->commodity);
                mark = known == marks.end() ? '.' : known->second;
            }
            const Cents cents = amountInCents(*posting.amount, mark);
            if (!cents.cents)
                return placeName(book, posting.place) + ": the amount " +
                       withoutControls(posting.amount->number) + " " + cents.error;
            posting.cents = *cents.cents;
        }
        // Has to follow the loop above, since the totals are added up from the cents set there.
        if (std::string error = balanceTransaction(book, transaction); !error.empty()) return error;
    }
    return {};
}

}  // namespace exchange
