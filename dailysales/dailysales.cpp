// dailysales: keeps up to MAX_DAYS daily sales figures behind a numbered menu: enter them, list
// them, view them sorted either way, and list the days above a target.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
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

// Standard input is taken from the stream a chunk at a time, and standard output is gathered
// here and handed to the stream whole: a call into the stream for every character, text or
// number would cost more than all the rest of a run.
constexpr std::size_t BUFFER_SIZE = 8192;

struct Input {
    std::array<char, BUFFER_SIZE> bytes;
    std::size_t next;
    std::size_t end;
};

struct Output {
    std::array<char, BUFFER_SIZE> bytes;
    std::size_t used;
};

Input input{};
Output output{};

void handOver(const char* text, std::size_t length) {
    std::cout.write(text, static_cast<std::streamsize>(length));
}

// False once any write has failed.
bool flushOutput() {
    handOver(output.bytes.data(), output.used);
    output.used = 0;
    return static_cast<bool>(std::cout.flush());
}

void write(std::string_view text) {
    if (text.size() > output.bytes.size() - output.used) {
        handOver(output.bytes.data(), output.used);
        output.used = 0;
        if (text.size() > output.bytes.size()) {
            handOver(text.data(), text.size());
            return;
        }
    }
    std::copy(text.begin(), text.end(), output.bytes.begin() + output.used);
    output.used += text.size();
}

// Plain decimal digits, without the locale.
void writeNumber(std::int32_t value) {
    std::array<char, 16> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    write({digits.data(), static_cast<std::size_t>(end - digits.data())});
}

constexpr int END = -1;

// Takes the next chunk of standard input, after flushing standard output: every prompt is then
// on screen before a wait, and once a write has failed nothing more is read, however the input
// goes on. One character is waited for through the stream, not taken straight from its buffer,
// because the buffer throws on a read error (input from a directory, a closed descriptor) where
// the stream reports the end; the rest of the chunk is what the stream already holds.
bool refill() {
    if (!flushOutput()) {
        return false;
    }
    const int first = std::cin.get();
    if (first == std::char_traits<char>::eof()) {
        return false;
    }
    input.bytes[0] = std::char_traits<char>::to_char_type(first);
    const std::streamsize more = std::cin.readsome(
        input.bytes.data() + 1, static_cast<std::streamsize>(input.bytes.size() - 1));
    input.next = 0;
    input.end = 1 + static_cast<std::size_t>(more);
    return true;
}

int peek() {
    if (input.next == input.end && !refill()) {
        return END;
    }
    return static_cast<unsigned char>(input.bytes[input.next]);
}

int advance() {
    ++input.next;
    return peek();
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
    int c = peek();
    while (isWhiteSpace(c)) {
        c = advance();
    }
    if (c == END) {
        return {Outcome::endOfInput, 0};
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = advance();
    }
    std::int64_t magnitude = 0;
    bool hasDigits = false;
    while (c >= '0' && c <= '9') {
        hasDigits = true;
        magnitude = std::min(magnitude * 10 + (c - '0'), BEYOND_32_BITS);
        c = advance();
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (hasDigits && number >= INT32_MIN && number <= INT32_MAX) {
        return {Outcome::number, static_cast<std::int32_t>(number)};
    }
    while (c != END && !isWhiteSpace(c)) {
        c = advance();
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

// A write that failed anywhere in the run turns the status into 1.
int exitStatus(int status) {
    return flushOutput() ? status : 1;
}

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
