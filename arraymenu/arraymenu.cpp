// arraymenu: keeps up to 100 integers behind a numbered menu: enter them, list them, search
// them for a value, and print their sum, average, maximum and minimum.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr int max_size = 100;

constexpr std::string_view MENU = "---menu---\n"
                                  "1. nhap data\n"
                                  "2. hien  data\n"
                                  "3. tim 1 so\n"
                                  "4. tinh toan\n"
                                  "5 exit\n";

enum class Outcome { number, badAnswer, endOfInput };

struct Answer {
    Outcome outcome;
    int value; // meaningful for a number only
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

// An average, as %.2f writes it. It is written once a statistics choice, so the C library's
// own formatting costs little; the program never sets a locale, so its point is always '.'.
// (The C++ library's to_chars for doubles would bring tables that take some 300 kB more memory.)
// The longest is a sign, the 309 digits of the largest double, a point and two decimals.
void writeAverage(double value) {
    std::array<char, std::numeric_limits<double>::max_exponent10 + 6> text;
    const int length = std::snprintf(text.data(), text.size(), "%.2f", value);
    write({text.data(), static_cast<std::size_t>(std::max(length, 0))});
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
        return {Outcome::number, static_cast<int>(number)};
    }
    while (c != END && !isWhiteSpace(c)) {
        take();
        c = peek();
    }
    return {Outcome::badAnswer, 0};
}

// Returns false when the input ended; a refused count leaves `arr` and `size` as they were.
[[nodiscard]] bool inputarray(int* arr, int* size) {
    write("Enter number of elements (1 to ");
    writeNumber(max_size);
    write("): ");
    const Answer answer = readInteger();
    if (answer.outcome == Outcome::endOfInput) {
        return false;
    }
    const int n = answer.value;
    if (answer.outcome == Outcome::badAnswer || n < 1 || n > max_size) {
        write("Invalid size. Must be between 1 and ");
        writeNumber(max_size);
        write(".\n");
        return true;
    }
    *size = n;
    for (int i = 0; i < n;) {
        write("Enter element ");
        writeNumber(i + 1);
        write(": ");
        const Answer element = readInteger();
        if (element.outcome == Outcome::endOfInput) {
            return false;
        }
        if (element.outcome == Outcome::number) {
            arr[i] = element.value;
            ++i;
        }
    }
    write("Data input completed!\n");
    return true;
}

void displayarray(const int* arr, int size) {
    write("Array elements: ");
    for (int i = 0; i < size; ++i) {
        writeNumber(arr[i]);
        write(" ");
    }
    write("\n");
}

int searchvalue(const int* arr, int size, int target) {
    for (int i = 0; i < size; ++i) {
        if (arr[i] == target) {
            return i;
        }
    }
    return -1;
}

void caculatestatistics(const int* arr, int size) {
    std::int64_t sum = 0; // 100 elements near the 32-bit limits would wrap a 32-bit sum
    int max = arr[0];
    int min = arr[0];
    for (int i = 0; i < size; ++i) {
        sum += arr[i];
        if (arr[i] > max) {
            max = arr[i];
        }
        if (arr[i] < min) {
            min = arr[i];
        }
    }
    const double avg = static_cast<double>(sum) / static_cast<double>(size);
    write("Sum = ");
    writeNumber(sum);
    write("\nAverage = ");
    writeAverage(avg);
    write("\nMaximum = ");
    writeNumber(max);
    write("\nMinimum = ");
    writeNumber(min);
    write("\n");
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    int arr[max_size] = {};
    int size = 0;
    for (;;) {
        write(MENU);
        const Answer answer = readInteger();
        if (answer.outcome == Outcome::endOfInput) {
            return exitStatus(1);
        }
        if (answer.outcome == Outcome::badAnswer) {
            continue; // an unreadable choice is ignored like any other invalid one
        }
        const int choice = answer.value;
        switch (choice) {
        case 1:
            if (!inputarray(arr, &size)) {
                return exitStatus(1);
            }
            break;
        case 2:
            if (size == 0) {
                write("khong co du lieu . vui long nhap du lieu truoc\n");
            } else {
                displayarray(arr, size);
            }
            break;
        case 3: {
            if (size == 0) {
                write("khong co data . vui long nhap data truoc\n");
                break;
            }
            Answer searched{Outcome::badAnswer, 0};
            while (searched.outcome == Outcome::badAnswer) {
                write("nhap so muon tim \n");
                searched = readInteger();
            }
            if (searched.outcome == Outcome::endOfInput) {
                return exitStatus(1);
            }
            const int target = searched.value;
            const int index = searchvalue(arr, size, target);
            if (index == -1) {
                write("so ");
                writeNumber(target);
                write(" khong tim thay trong mang \n");
            } else {
                write("tim thay so ");
                writeNumber(target);
                write(" trong mang ");
                writeNumber(index);
                write(".\n");
            }
            break;
        }
        case 4:
            if (size == 0) {
                write("khong co data de tinh . vui long nhap data truoc\n");
            } else {
                caculatestatistics(arr, size);
            }
            break;
        case 5:
            write("thoat chuong trinh\n");
            return exitStatus(0);
        default:
            break; // other choices write nothing: the menu follows
        }
    }
}
