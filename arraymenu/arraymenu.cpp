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

// Integers are plain ASCII digits, written without the locale.
template <typename Integer> void writeNumber(Integer value) {
    std::array<char, 24> digits;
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
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// The magnitude of a number stops growing here, just past every 32-bit value, so digits of
// any length are read safely and a long number never wraps round into the range.
constexpr std::int64_t BEYOND_32_BITS = std::int64_t{INT32_MAX} + 2;

// Reads one answer: skips white space (newlines included), then takes an optionally signed
// decimal integer whose first following character stays for the next read. A token without
// digits, or beyond the 32-bit range, is a bad answer and is consumed up to the next white space.
// Once standard output has failed, nobody sees the questions any more: nothing more is read, as
// at the end of input.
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
    while (isDigit(c)) {
        hasDigits = true;
        magnitude = std::min(magnitude * 10 + (c - '0'), BEYOND_32_BITS);
        c = advance();
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (hasDigits && number >= INT32_MIN && number <= INT32_MAX) {
        return {Outcome::number, static_cast<int>(number)};
    }
    while (c != END && !isWhiteSpace(c)) {
        c = advance();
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

// A write that failed anywhere in the run turns the status into 1.
int exitStatus(int status) {
    return flushOutput() ? status : 1;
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
