// hollowtri: asks for a height and draws a hollow inverted triangle of asterisks.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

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
        write("*");
    } else {
        write("*");
        writeRepeated(SPACES, runLength - 2);
        write("*");
    }
    write("\n");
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
    while (isWhiteSpace(peek())) {
        take();
    }
    int c = peek();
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
    if (!hasDigits || number < INT32_MIN || number > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    write("Nhap n: ");
    const std::optional<std::int32_t> height = readHeight();
    if (!height) {
        return exitStatus(1); // no height given: nothing to draw
    }
    const std::int32_t n = *height;

    write("OUTPUT:\n");
    for (std::int64_t i = 0; i < n && std::cout; ++i) {
        drawRow(i, n);
    }
    return exitStatus(0);
}
