// The manual pages, checked against the built programs and against man:
// - manpage.PAGE_example_N runs the Nth block (.EX to .EE) of the page's EXAMPLES. A block of
//   commands ("$ " lines and what they write) runs in the shell like the README's examples (see
//   test::shellExample). A session at a terminal starts with "$ PROGRAM" alone and shows the
//   typed answers in bold; it runs through a pseudo-terminal, each answer typed after its
//   prompt, and the screen must be the block, echoed answers included.
// - manpage.PAGE_texts checks every text of a program that the page quotes (bold, or between
//   quotation marks): its spaces are written "\ ", which man neither stretches nor breaks at,
//   and formatted as man does at MANWIDTH=60 and at MANWIDTH=80 the text stands on one line with
//   single spaces.
// - manpage.PAGE_vietnamese checks the section VIETNAMESE TEXTS of the pages of the programs that
//   talk Vietnamese against the program's source: every Vietnamese text among its string
//   literals is listed there, and the words of every listed text stand so in the source.
// - manpage.PAGE_version checks the page's footer: the version and the date of the newest
//   release in CHANGELOG, whose version is the one CMakeLists.txt gives the project.
#include "examples.hpp"
#include "terminal.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string pagePath(const std::string& program) {
    return std::string(MANUAL_DIR) + "/" + program + "/" + program + ".1";
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// A stretch of text as man shows it, and whether it is in bold.
struct Piece {
    std::string text{};
    bool bold = false;
};

// Roff text as man shows it, in pieces by font. Only the escapes these pages use are known;
// any other is an error, so that no text is checked as something it is not.
std::vector<Piece> pieces(const std::string& roff) {
    std::vector<Piece> result;
    char font = 'R';
    char previous = 'R';
    const auto add = [&](const std::string& text) {
        const bool bold = font == 'B';
        if (result.empty() || result.back().bold != bold) {
            result.push_back({.text = "", .bold = bold});
        }
        result.back().text += text;
    };
    for (std::size_t k = 0; k < roff.size(); ++k) {
        if (roff[k] != '\\') {
            add(roff.substr(k, 1));
            continue;
        }
        const std::string escape = roff.substr(k, roff.compare(k, 2, "\\(") == 0 ? 4 : 2);
        const std::string rest = escape.size() < 2 ? "" : escape.substr(1);
        k += escape.size() - 1;
        if (rest == "-") {
            add("-");
        } else if (rest == "e") {
            add("\\");
        } else if (rest == " ") {
            add(" ");
        } else if (rest == "&" || rest == "%") {
            // no output
        } else if (rest == "(lq") {
            add("\u201c");
        } else if (rest == "(rq") {
            add("\u201d");
        } else if (rest == "f" && k + 1 < roff.size()) {
            const char next = roff[++k];
            if (next != 'B' && next != 'I' && next != 'R' && next != 'P') {
                throw std::runtime_error("unknown font \\f" + std::string(1, next) +
                                         " in: " + roff);
            }
            const char chosen = next == 'P' ? previous : next;
            previous = font;
            font = chosen;
        } else {
            throw std::runtime_error("unknown escape " + escape + " in: " + roff);
        }
    }
    return result;
}

std::string plain(const std::string& roff) {
    std::string text;
    for (const auto& piece : pieces(roff)) {
        text += piece.text;
    }
    return text;
}

// The blocks (.EX to .EE) of the EXAMPLES section, each as its lines of roff.
std::vector<std::vector<std::string>> exampleBlocks(const std::vector<std::string>& page) {
    std::vector<std::vector<std::string>> blocks;
    bool inExamples = false;
    bool inBlock = false;
    for (const auto& line : page) {
        if (startsWith(line, ".SH")) {
            inExamples = line == ".SH EXAMPLES";
        } else if (inExamples && line == ".EX") {
            inBlock = true;
            blocks.emplace_back();
        } else if (inBlock && line == ".EE") {
            inBlock = false;
        } else if (inBlock) {
            blocks.back().push_back(line);
        }
    }
    return blocks;
}

// A session at a terminal: its first line is "$ PROGRAM", the rest is the screen with the
// typed answers in bold, each at the end of its line.
void checkTerminalSession(const std::vector<std::string>& block) {
    const std::string command = plain(block.front());
    const std::string program = command.substr(std::min<std::size_t>(2, command.size()));
    ASSERT_TRUE(startsWith(command, "$ ") && test::programOf({command}) == program)
        << "a session at a terminal starts with \"$ PROGRAM\", not \"" << command << "\"";

    std::vector<test::Exchange> exchanges;
    std::string prompt;
    std::string screen;
    for (std::size_t k = 1; k < block.size(); ++k) {
        const std::vector<Piece> line = pieces(block[k]);
        for (std::size_t p = 0; p < line.size(); ++p) {
            screen += line[p].text;
            if (!line[p].bold) {
                prompt += line[p].text;
                continue;
            }
            ASSERT_EQ(p + 1, line.size()) << "a typed answer ends its line: " << block[k];
            exchanges.push_back({.prompt = prompt, .answer = line[p].text});
            prompt.clear();
        }
        screen += "\n";
        if (line.empty() || !line.back().bold) {
            prompt += "\n";
        }
    }
    const auto result = test::runAtTerminal(std::string(PROGRAM_DIR) + "/" + program, exchanges);
    EXPECT_EQ(result.stall, "");
    test::expectRun(result.run, screen, 0);
}

void checkExample(const std::vector<std::string>& block) {
    ASSERT_FALSE(block.empty()) << "an empty example";
    std::vector<std::string> lines;
    bool typed = false;
    for (const auto& line : block) {
        ASSERT_FALSE(startsWith(line, ".") || startsWith(line, "'"))
            << "a request inside an example: " << line;
        for (const auto& piece : pieces(line)) {
            typed = typed || piece.bold;
        }
        lines.push_back(plain(line));
    }
    if (typed) {
        checkTerminalSession(block);
        return;
    }
    const test::Case example = test::shellExample("", lines, PROGRAM_DIR);
    test::expectRun(test::runProgram(test::SHELL, {.input = example.input}), example.output, 0);
}

// The arguments of a macro line after its name: separated by spaces, a quoted one may hold
// spaces ("" in it is a quote).
std::vector<std::string> arguments(const std::string& line) {
    std::vector<std::string> result;
    std::size_t k = line.find(' ');
    while (k < line.size()) {
        if (line[k] == ' ') {
            ++k;
            continue;
        }
        std::string argument;
        const bool quoted = line[k] == '"';
        for (k += quoted ? 1 : 0; k < line.size(); ++k) {
            if (quoted && line.compare(k, 2, "\"\"") == 0) {
                argument += '"';
                ++k;
            } else if (quoted ? line[k] == '"' : line[k] == ' ') {
                ++k;
                break;
            } else if (line[k] == '\\' && k + 1 < line.size()) {
                argument += line.substr(k++, 2);
            } else {
                argument += line[k];
            }
        }
        result.push_back(argument);
    }
    return result;
}

// The texts of programs that a page quotes, in roff: the bold arguments of the font macros
// (all of .B's arguments, as it joins them, are one text) and what stands between quotation
// marks in a line of text. Example blocks are left out: their lines are never filled.
std::vector<std::string> quotedTexts(const std::vector<std::string>& page) {
    std::vector<std::string> texts;
    bool inBlock = false;
    for (const auto& line : page) {
        if (line == ".EX" || line == ".EE") {
            inBlock = line == ".EX";
        } else if (inBlock) {
            continue;
        } else if (startsWith(line, ".B ")) {
            std::string text;
            for (const auto& argument : arguments(line)) {
                text += (text.empty() ? "" : " ") + argument;
            }
            texts.push_back(text);
        } else if (startsWith(line, ".BR ") || startsWith(line, ".RB ") ||
                   startsWith(line, ".BI ") || startsWith(line, ".IB ")) {
            const std::size_t first = line[1] == 'B' ? 0 : 1;
            const auto all = arguments(line);
            for (std::size_t k = first; k < all.size(); k += 2) {
                texts.push_back(all[k]);
            }
        } else if (!startsWith(line, ".")) {
            for (std::size_t open = line.find("\\(lq"); open != std::string::npos;
                 open = line.find("\\(lq", open + 1)) {
                const std::size_t close = line.find("\\(rq", open);
                texts.push_back(line.substr(open + 4, close - open - 4));
            }
        }
    }
    return texts;
}

// The page as man shows it at MANWIDTH=`width` (a line length two less), without bold or
// underlining.
std::vector<std::string> formatted(const std::string& path, int width) {
    const test::Run run =
        test::runProgram(test::SHELL, {.input = std::string("exec '") + GROFF +
                                                "' -man -Tutf8 -rLL=" + std::to_string(width - 2) +
                                                "n -P-cbou '" + path + "'\n"});
    EXPECT_EQ(run.status, 0) << "groff failed: " << run.errors;
    std::vector<std::string> lines;
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

void checkQuotedTexts(const std::string& path, int width) {
    SCOPED_TRACE("MANWIDTH=" + std::to_string(width));
    const auto page = readLines(path);
    const auto shown = formatted(path, width);
    for (const auto& roff : quotedTexts(page)) {
        std::string unbreakable = roff;
        for (std::size_t at; (at = unbreakable.find("\\ ")) != std::string::npos;) {
            unbreakable.erase(at, 2);
        }
        EXPECT_EQ(unbreakable.find(' '), std::string::npos)
            << "write every space of a program's text as \"\\ \", so that man neither stretches "
               "nor breaks it: "
            << roff;
        const std::string text = plain(roff);
        bool found = false;
        for (const auto& line : shown) {
            found = found || line.find(text) != std::string::npos;
        }
        EXPECT_TRUE(found) << "\"" << text << "\" is not on one line of the formatted page";
    }
}

// The programs that talk Vietnamese, and the words of the texts they write in English; any other
// word makes a text Vietnamese, so a new text is either listed or its English words added here.
constexpr std::array<std::string_view, 3> VIETNAMESE = {"arraymenu", "payroll", "hollowtri"};
const std::set<std::string> ENGLISH = {
    "Array",  "Average", "Data", "Enter",  "Invalid", "Maximum",   "Minimum", "Must",
    "OUTPUT", "Sum",     "and",  "be",     "between", "completed", "element", "elements",
    "exit",   "input",   "menu", "number", "of",      "size",      "to"};

// The string literals of C++ source, adjacent ones joined, comments and characters left out.
std::vector<std::string> stringLiterals(const std::string& source) {
    std::vector<std::string> literals;
    bool joining = false; // only white space and comments since the last literal
    for (std::size_t k = 0; k < source.size(); ++k) {
        const char c = source[k];
        if (source.compare(k, 2, "//") == 0 || (c == '#' && (k == 0 || source[k - 1] == '\n'))) {
            k = source.find('\n', k);
            if (k == std::string::npos) {
                break;
            }
        } else if (source.compare(k, 2, "/*") == 0) {
            k = source.find("*/", k + 2) + 1;
        } else if (c == '"' || c == '\'') {
            std::string text;
            for (++k; k < source.size() && source[k] != c; ++k) {
                if (source[k] == '\\' && k + 1 < source.size()) {
                    const char escaped = source[++k];
                    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                } else {
                    text += source[k];
                }
            }
            if (c == '\'') {
                joining = false;
            } else if (joining) {
                literals.back() += text;
            } else {
                literals.push_back(text);
                joining = true;
            }
        } else if (c != ' ' && c != '\n' && c != '\t') {
            joining = false;
        }
    }
    return literals;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    const std::size_t last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// A text split into sentences (at ". ") and lines, each trimmed; those without a letter are left
// out: they hold numbers and punctuation that the program puts around its words. A conversion of
// a format such as "%.2f" is a placeholder for a number, not a word, so it is left out first.
std::vector<std::string> phrases(const std::string& text) {
    std::vector<std::string> result;
    std::string phrase;
    const auto end = [&] {
        phrase = trimmed(phrase);
        if (std::any_of(phrase.begin(), phrase.end(), isLetter)) {
            result.push_back(phrase);
        }
        phrase.clear();
    };
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '%') {
            const std::size_t conversion = text.find_first_not_of("-+ #0123456789.", k + 1);
            if (conversion != std::string::npos && isLetter(text[conversion])) {
                k = conversion;
                continue;
            }
        }
        phrase += text[k];
        if (text[k] == '\n' || (text[k] == '.' && k + 1 < text.size() && text[k + 1] == ' ')) {
            end();
        }
    }
    end();
    return result;
}

bool isEnglish(const std::string& phrase) {
    std::string word;
    for (const char c : phrase + " ") {
        if (isLetter(c)) {
            word += c;
        } else if (!word.empty()) {
            if (ENGLISH.count(word) == 0) {
                return false;
            }
            word.clear();
        }
    }
    return true;
}

// The texts listed in the page's VIETNAMESE TEXTS: each tag of a .TP there, in bold, with the
// placeholders in italic shown by their names; and the bold pieces of each, apart.
struct Listed {
    std::vector<std::string> texts{};
    std::vector<std::string> pieces{};
};

Listed listedTexts(const std::vector<std::string>& page) {
    Listed listed;
    bool inSection = false;
    for (std::size_t k = 0; k < page.size(); ++k) {
        if (startsWith(page[k], ".SH")) {
            inSection = page[k] == ".SH VIETNAMESE TEXTS";
        }
        if (!inSection || page[k] != ".TP" || k + 1 == page.size()) {
            continue;
        }
        const std::string& tag = page[k + 1];
        EXPECT_TRUE(startsWith(tag, ".B ") || startsWith(tag, ".BI "))
            << "a listed text is given by .B or .BI: " << tag;
        const bool alternating = startsWith(tag, ".BI ");
        std::string text;
        const auto all = arguments(tag);
        for (std::size_t a = 0; a < all.size(); ++a) {
            const std::string piece = plain(all[a]);
            text += (alternating || a == 0 ? "" : " ") + piece;
            if (!alternating || a % 2 == 0) {
                listed.pieces.push_back(piece);
            }
        }
        listed.texts.push_back(text);
    }
    return listed;
}

// Runs of letters and spaces, trimmed: the words of a text in their order.
std::vector<std::string> wordRuns(const std::string& text) {
    std::vector<std::string> runs;
    std::string run;
    for (const char c : text + "\n") {
        if (isLetter(c) || c == ' ') {
            run += c;
        } else {
            if (std::any_of(run.begin(), run.end(), isLetter)) {
                runs.push_back(trimmed(run));
            }
            run.clear();
        }
    }
    return runs;
}

void checkVietnameseTexts(const std::string& program, const std::string& path) {
    std::vector<std::string> literals;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(MANUAL_DIR) + "/" + program)) {
        const auto extension = entry.path().extension();
        if (extension == ".cpp" || extension == ".hpp") {
            std::ifstream file(entry.path());
            const std::string source{std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>()};
            for (auto& literal : stringLiterals(source)) {
                literals.push_back(std::move(literal));
            }
        }
    }
    ASSERT_FALSE(literals.empty()) << "no source of " << program;
    const Listed listed = listedTexts(readLines(path));
    ASSERT_FALSE(listed.texts.empty()) << "no section VIETNAMESE TEXTS";

    for (const auto& literal : literals) {
        for (const auto& phrase : phrases(literal)) {
            const bool found =
                std::any_of(listed.texts.begin(), listed.texts.end(), [&](const std::string& text) {
                    return text.find(phrase) != std::string::npos;
                });
            EXPECT_TRUE(found || isEnglish(phrase))
                << "\"" << phrase << "\" is not listed in VIETNAMESE TEXTS";
        }
    }
    for (const auto& piece : listed.pieces) {
        for (const auto& run : wordRuns(piece)) {
            const bool found =
                std::any_of(literals.begin(), literals.end(), [&](const std::string& literal) {
                    return literal.find(run) != std::string::npos;
                });
            EXPECT_TRUE(found) << "\"" << run << "\" of \"" << piece << "\" is not in the program";
        }
    }
}

// The version and the date (YYYY-MM-DD) of the newest release in CHANGELOG, whose stanzas
// start "consoleprograms (VERSION) ..." and end " -- NAME <ADDRESS>  Sat, 12 Dec 2026 ...".
struct Release {
    std::string version{};
    std::string date{};
};

Release newestRelease() {
    constexpr std::array<std::string_view, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    Release release;
    for (const auto& line : readLines(std::string(MANUAL_DIR) + "/CHANGELOG")) {
        const std::size_t open = line.find(" (");
        if (release.version.empty() && open != std::string::npos) {
            release.version = line.substr(open + 2, line.find(')') - open - 2);
        } else if (startsWith(line, " -- ")) {
            std::istringstream when(line.substr(line.find(">  ") + 3));
            std::string weekday;
            std::string month;
            int day = 0;
            int year = 0;
            when >> weekday >> day >> month >> year;
            const auto number = std::find(MONTHS.begin(), MONTHS.end(), month) - MONTHS.begin() + 1;
            const auto twoDigits = [](long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
            release.date = std::to_string(year) + "-" + twoDigits(number) + "-" + twoDigits(day);
            break;
        }
    }
    return release;
}

// The version in CMakeLists.txt's project(... VERSION X.Y.Z ...).
std::string projectVersion() {
    std::ifstream file(std::string(MANUAL_DIR) + "/CMakeLists.txt");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::istringstream words(text.substr(std::min(text.find("project("), text.size())));
    std::string word;
    while (words >> word && word != "VERSION") {
    }
    words >> word;
    return word;
}

void checkVersion(const std::string& path) {
    const Release release = newestRelease();
    EXPECT_EQ(release.version, projectVersion())
        << "the newest release in CHANGELOG is not the version CMakeLists.txt gives the project";
    const auto title = arguments(readLines(path).front());
    ASSERT_EQ(title.size(), 5U) << "a .TH with a name, section, date, source and manual";
    EXPECT_EQ(title[2], release.date) << "the page is not dated as the newest release";
    EXPECT_EQ(title[3], "consoleprograms " + release.version)
        << "the page's footer does not name the newest release";
}

class Check : public testing::Test {
  public:
    explicit Check(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }

  private:
    std::function<void()> body_;
};

void add(const std::string& name, std::function<void()> body) {
    testing::RegisterTest("manpage", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [body]() -> testing::Test* { return new Check(body); });
}

bool registerChecks() {
    for (const auto program : test::PROGRAMS) {
        const std::string name(program);
        const std::string path = pagePath(name);
        int count = 0;
        for (const auto& block : exampleBlocks(readLines(path))) {
            add(name + "_example_" + std::to_string(++count), [block] { checkExample(block); });
        }
        add(name + "_texts", [path] {
            checkQuotedTexts(path, 60);
            checkQuotedTexts(path, 80);
        });
        add(name + "_version", [path] { checkVersion(path); });
        if (std::find(VIETNAMESE.begin(), VIETNAMESE.end(), program) != VIETNAMESE.end()) {
            add(name + "_vietnamese", [name, path] { checkVietnameseTexts(name, path); });
        }
    }
    return true;
}

const bool registered = registerChecks();

} // namespace
