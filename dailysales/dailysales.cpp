// dailysales: keeps up to MAX_DAYS daily sales figures behind a numbered menu: enter them, list
// them, view them sorted either way, and list the days above a target.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::int32_t MAX_DAYS = 100;

// A plain value: every operation gets its own copy, so a sorted view never reorders the record
// that main keeps.
struct SalesData {
    std::int32_t sales[MAX_DAYS];
    std::int32_t count;
};

enum class Outcome { number, badAnswer, endOfInput };

struct Answer {
    Outcome outcome;
    std::int32_t value; // meaningful for a number only
};

// Standard input and output are used through the streams' own buffers, a character at a time
// where that is an inline step; the streams themselves are called only when a buffer is empty or
// full. A short text, such as a number or a separator, goes in a character at a time, a longer
// one whole. A put that fails marks standard output failed, and nothing more is put.
constexpr std::size_t SHORT_TEXT = 8;

void write(std::string_view text) {
    if (!std::cout) {
        return;
    }
    std::streambuf* const buffer = std::cout.rdbuf();
    if (text.size() > SHORT_TEXT) {
        const auto length = static_cast<std::streamsize>(text.size());
        if (buffer->sputn(text.data(), length) != length) {
            std::cout.setstate(std::ios_base::badbit);
        }
        return;
    }
    for (const char c : text) {
        if (buffer->sputc(c) == EOF) {
            std::cout.setstate(std::ios_base::badbit);
            return;
        }
    }
}

// Integers are plain ASCII digits, written without the locale.
template <typename Integer> void writeNumber(Integer value) {
    std::array<char, 20> digits; // as long as the longest, "-9223372036854775808"
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    write({digits.data(), static_cast<std::size_t>(end - digits.data())});
}

constexpr int END = -1;

// How many characters standard input's buffer holds that no read has taken yet, so that a
// character is taken from the buffer itself only while it holds one.
std::streamsize buffered = 0;

// The next character of standard input, left there for the next read; END at the end of the
// input, on a read error, and once a write has failed. Only when the buffer is empty is standard
// output flushed, so every prompt is on screen before a wait and a failed write stops the
// reading, and then the stream waits: it reports a read error as the end where its buffer would
// throw. Each wait is one read of the device, which at a terminal gives one line, or nothing for
// a Ctrl-D: the lines typed ahead and not needed stay for the next command.
int peek() {
    if (buffered == 0) {
        if (!std::cout.flush() || std::cin.peek() == EOF) {
            return END;
        }
        // At least the character waited for, where the stream has no buffer to tell of.
        buffered = std::max(std::cin.rdbuf()->in_avail(), std::streamsize{1});
    }
    return std::cin.rdbuf()->sgetc();
}

// Takes the character that peek gave.
void take() {
    std::cin.rdbuf()->sbumpc();
    --buffered;
}

// Ends the run with `status`, or 1 when a write failed anywhere in it. Standard input is left
// just past the last character used, for the next command: seeking the stream to its own
// position gives back what its buffer held, where the input can seek (a file, not a pipe).
int exitStatus(int status) {
    std::cin.clear();
    std::cin.seekg(std::cin.tellg());
    return std::cout.flush() ? status : 1;
}

bool isWhiteSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The magnitude of a number stops growing here, just past every 32-bit value, so digits of
// any length are read safely and a long number never wraps round into the range.
constexpr std::int64_t BEYOND_32_BITS = std::int64_t{INT32_MAX} + 2;

// Reads one white-space-separated integer. The number ends at its first non-digit, which stays
// for the next read. A token without digits or beyond 32 bits is a bad answer; it is read up to
// the next white space, however long, without being stored. Once standard output has failed,
// nobody sees the questions any more: nothing more is read, as at the end of input.
Answer readInteger() {
    if (!std::cout) {
        return {Outcome::endOfInput, 0};
    }
    while (isWhiteSpace(peek())) {
        take();
    }
    int c = peek();
    if (c == END) {
        return {Outcome::endOfInput, 0};
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        take();
        c = peek();
    }
    std::int64_t magnitude = 0;
    bool hasDigits = false;
    while (c >= '0' && c <= '9') {
        hasDigits = true;
        magnitude = std::min(magnitude * 10 + (c - '0'), BEYOND_32_BITS);
        take();
        c = peek();
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (hasDigits && number >= INT32_MIN && number <= INT32_MAX) {
        return {Outcome::number, static_cast<std::int32_t>(number)};
    }
    while (c != END && !isWhiteSpace(c)) {
        take();
        c = peek();
    }
    return {Outcome::badAnswer, 0};
}

// Nothing when the input ends before the record is complete.
std::optional<SalesData> inputSales() {
    SalesData data{};
    while (data.count == 0) {
        write("Enter number of days (1 - ");
        writeNumber(MAX_DAYS);
        write("): ");
        const Answer answer = readInteger();
        if (answer.outcome == Outcome::endOfInput) {
            return std::nullopt;
        }
        if (answer.outcome == Outcome::number && answer.value >= 1 && answer.value <= MAX_DAYS) {
            data.count = answer.value;
        }
    }
    for (std::int32_t day = 0; day < data.count;) {
        write("Day ");
        writeNumber(day + 1);
        write(" sales: ");
        const Answer answer = readInteger();
        if (answer.outcome == Outcome::endOfInput) {
            return std::nullopt;
        }
        if (answer.outcome == Outcome::number) {
            data.sales[day] = answer.value;
            ++day;
        }
    }
    return data;
}

void writeDay(std::int32_t day, std::int32_t figure) {
    write("Day ");
    writeNumber(day + 1);
    write(": ");
    writeNumber(figure);
    write("\n");
}

void displaySales(SalesData data) {
    write("\n--- Sales Data ---\n");
    for (std::int32_t day = 0; day < data.count; ++day) {
        writeDay(day, data.sales[day]);
    }
}

// Compares the figure held for place i with a later one and exchanges the two when they are out
// of order; equal figures never move. Written without a branch, since whether two figures
// are exchanged follows no pattern a processor could guess.
template <typename OutOfOrder>
void compareAndExchange(std::int32_t& held, std::int32_t& later, OutOfOrder outOfOrder) {
    const std::int32_t first = held;
    const std::int32_t second = later;
    const bool exchanged = outOfOrder(first, second);
    held = exchanged ? second : first;
    later = exchanged ? first : second;
}

// For each i, compares element i with every later element j in turn and exchanges the two at
// once whenever they are out of order. Element i stays in a local for its whole pass.
template <typename OutOfOrder> void sortByExchanges(SalesData& data, OutOfOrder outOfOrder) {
    for (std::int32_t i = 0; i < data.count - 1; ++i) {
        std::int32_t held = data.sales[i];
        for (std::int32_t j = i + 1; j < data.count; ++j) {
            compareAndExchange(held, data.sales[j], outOfOrder);
        }
        data.sales[i] = held;
    }
}

void writeFigures(const SalesData& data) {
    for (std::int32_t day = 0; day < data.count; ++day) {
        writeNumber(data.sales[day]);
        write(" ");
    }
    write("\n");
}

void sortAscending(SalesData data) {
    const auto outOfAscendingOrder = std::greater<>();
    sortByExchanges(data, outOfAscendingOrder);
    write("\n--- Sales Data Ascending ---\n");
    writeFigures(data);
}

void sortDescending(SalesData data) {
    const auto outOfDescendingOrder = std::less<>();
    sortByExchanges(data, outOfDescendingOrder);
    write("\n--- Sales Data Descending ---\n");
    writeFigures(data);
}

void searchGreaterThan(SalesData data, std::int32_t target) {
    std::int32_t found = 0;
    write("\n--- Sales Greater Than ");
    writeNumber(target);
    write(" ---\n");
    for (std::int32_t day = 0; day < data.count; ++day) {
        if (data.sales[day] > target) {
            writeDay(day, data.sales[day]);
            found = 1;
        }
    }
    if (found == 0) {
        write("No sales greater than ");
        writeNumber(target);
        write(" found.\n");
    }
}

// Nothing when the input ends before a target is given.
std::optional<std::int32_t> inputTarget() {
    for (;;) {
        write("Enter target: ");
        const Answer answer = readInteger();
        if (answer.outcome == Outcome::endOfInput) {
            return std::nullopt;
        }
        if (answer.outcome == Outcome::number) {
            return answer.value;
        }
    }
}

constexpr std::string_view MENU = "\n=== Enhanced Sales Data Management Menu ===\n"
                                  "1. Input Sales Data\n"
                                  "2. Display Sales Data\n"
                                  "3. Sort Sales Data in Ascending Order\n"
                                  "4. Sort Sales Data in Descending Order\n"
                                  "5. Search for Sales Greater Than a Target\n"
                                  "6. Exit\n"
                                  "Enter your choice: ";

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    SalesData data{};
    std::int32_t hasData = 0;
    for (;;) {
        write(MENU);
        const Answer answer = readInteger();
        if (answer.outcome == Outcome::endOfInput) {
            return exitStatus(1); // the user left without choosing to exit
        }
        // A bad answer is one more invalid choice.
        const std::int32_t choice = answer.outcome == Outcome::number ? answer.value : 0;
        if (hasData == 0 && choice >= 2 && choice <= 5) {
            write("Please input sales data first!\n");
            continue;
        }
        switch (choice) {
        case 1: {
            const std::optional<SalesData> entered = inputSales();
            if (!entered) {
                return exitStatus(1);
            }
            data = *entered;
            hasData = 1;
            break;
        }
        case 2:
            displaySales(data);
            break;
        case 3:
            sortAscending(data);
            break;
        case 4:
            sortDescending(data);
            break;
        case 5: {
            const std::optional<std::int32_t> target = inputTarget();
            if (!target) {
                return exitStatus(1);
            }
            searchGreaterThan(data, *target);
            break;
        }
        case 6:
            write("Exiting program...\n");
            return exitStatus(0);
        default:
            write("Invalid choice! Please try again.\n");
            break;
        }
    }
}
