// hollowtri: asks for a height and draws a hollow inverted triangle of asterisks.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

namespace {

// A row can be far wider than any buffer (the top row of the largest height has over
// four billion asterisks), so rows are written in pieces taken from these fixed runs.
constexpr std::size_t PIECE_SIZE = 8192;
using Piece = std::array<char, PIECE_SIZE>;

constexpr Piece filledWith(char c) {
    Piece piece{};
    piece.fill(c);
    return piece;
}

constexpr Piece SPACES = filledWith(' ');
constexpr Piece ASTERISKS = filledWith('*');

// A piece fits any std::streamsize (32 bits on some systems), so only the count needs 64 bits.
static_assert(PIECE_SIZE <= static_cast<std::size_t>(std::numeric_limits<std::streamsize>::max()));
constexpr auto PIECE_LENGTH = static_cast<std::int64_t>(PIECE_SIZE);

void writeRepeated(const Piece& piece, std::int64_t count) {
    while (count > 0 && std::cout) {
        const std::int64_t length = std::min(count, PIECE_LENGTH);
        std::cout.write(piece.data(), static_cast<std::streamsize>(length));
        count -= length;
    }
}

// Row i (0 at the top) of a triangle of height n: i leading spaces, then a run of
// 2 * (n - i) - 1 characters that is full on the top row and hollow below it.
// Widths are 64-bit because 2 * n overflows 32 bits for heights of 2^30 and more.
void drawRow(std::int64_t i, std::int64_t n) {
    const std::int64_t runLength = 2 * (n - i) - 1;
    writeRepeated(SPACES, i);
    if (i == 0) {
        writeRepeated(ASTERISKS, runLength);
    } else if (runLength == 1) {
        std::cout.put('*');
    } else {
        std::cout.put('*');
        writeRepeated(SPACES, runLength - 2);
        std::cout.put('*');
    }
    std::cout.put('\n');
}

// A write that failed anywhere in the run turns the status into 1.
int exitStatus(int status) {
    std::cout.flush();
    return std::cout ? status : 1;
}

// Standard input is taken from the stream a chunk at a time.
struct Input {
    std::array<char, 4096> bytes;
    std::size_t next;
    std::size_t end;
};

constexpr int END = -1;

// The next character of standard input, or END. A used-up chunk is followed by the next one
// only after a flush of standard output: the prompt is then on screen before a wait, and once
// its write has failed nothing more is read, however much white space may follow. One
// character is waited for through the stream, not taken straight from its buffer, because the
// buffer throws on a read error (input from a directory, a closed descriptor) where the stream
// reports the end; the rest of the chunk is what the stream already holds.
int peek(Input& input) {
    if (input.next < input.end) {
        return static_cast<unsigned char>(input.bytes[input.next]);
    }
    if (!std::cout.flush()) {
        return END;
    }
    const int first = std::cin.get();
    if (first == std::char_traits<char>::eof()) {
        return END;
    }
    input.bytes[0] = std::char_traits<char>::to_char_type(first);
    const std::streamsize more = std::cin.readsome(
        input.bytes.data() + 1, static_cast<std::streamsize>(input.bytes.size() - 1));
    input.next = 0;
    input.end = 1 + static_cast<std::size_t>(more);
    return first;
}

int advance(Input& input) {
    ++input.next;
    return peek(input);
}

bool isWhiteSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The magnitude of a number stops growing here, just past every 32-bit value, so digits of
// any length are read safely and a long number never wraps round into the range.
constexpr std::int64_t BEYOND_32_BITS = std::int64_t{INT32_MAX} + 2;

// The height: one integer after any white space, an optional sign and at least one digit,
// ending at its first non-digit. Nothing when the input holds no such integer, or one beyond
// 32 bits, or once standard output has failed.
std::optional<std::int32_t> readHeight() {
    Input input{};
    int c = peek(input);
    while (isWhiteSpace(c)) {
        c = advance(input);
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = advance(input);
    }
    std::int64_t magnitude = 0;
    bool hasDigits = false;
    while (c >= '0' && c <= '9') {
        hasDigits = true;
        magnitude = std::min(magnitude * 10 + (c - '0'), BEYOND_32_BITS);
        c = advance(input);
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (!hasDigits || number < INT32_MIN || number > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);

    std::cout << "Nhap n: ";
    const std::optional<std::int32_t> height = readHeight();
    if (!height) {
        return exitStatus(1); // no height given: nothing to draw
    }
    const std::int32_t n = *height;

    std::cout << "OUTPUT:\n";
    for (std::int64_t i = 0; i < n && std::cout; ++i) {
        drawRow(i, n);
    }
    return exitStatus(0);
}
