// payroll: asks for the number of employees and each one's base salary, writes each one's
// allowance, income, tax and net income, then the company totals.
#include "answer_parsing.hpp"
#include "pay_rules.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>

namespace {

// A read takes at most 127 characters, what a 128-character line buffer holds besides a
// terminating zero, so a longer line arrives as several answers.
constexpr std::size_t ANSWER_LIMIT = 127;
using Buffer = std::array<char, ANSWER_LIMIT>;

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

// An amount, as %.2f writes it. Only a few are written a run, so the C library's own
// formatting costs little; the program never sets a locale, so its point is always '.'. (The
// C++ library's to_chars for doubles would bring tables that take some 300 kB more memory.)
// The longest is a sign, the 309 digits of the largest double, a point and two decimals.
void writeAmount(double value) {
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

enum class Read { Answer, Ended };

// One answer: the next characters of standard input up to and including a newline, at most
// ANSWER_LIMIT of them. Ended when the input ended (or failed) before any character came, and
// once standard output has failed: nobody sees the questions any more, so nothing more is read.
[[nodiscard]] Read readAnswer(Buffer& buf, std::string_view& answer) {
    if (!std::cout) {
        return Read::Ended;
    }
    std::size_t length = 0;
    while (length < ANSWER_LIMIT) {
        const int c = peek();
        if (c == END) {
            break;
        }
        take();
        buf[length++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    answer = std::string_view(buf.data(), length);
    return length == 0 ? Read::Ended : Read::Answer;
}

// No question can be answered any more, so the run ends where it stands.
[[noreturn]] void endOfInput() {
    write("Loi IO. Thoat.\n");
    std::exit(exitStatus(1));
}

int inputInt(std::string_view msg, int min, int max) {
    Buffer buf{};
    int val = 0;
    for (;;) {
        write(msg);
        std::string_view answer;
        if (readAnswer(buf, answer) == Read::Ended) {
            endOfInput();
        }
        switch (parseIntAnswer(answer, min, max, val)) {
        case Verdict::Accepted:
            return val;
        case Verdict::NotANumber:
            write("Nhap khong hop le. Vui long nhap so nguyen.\n");
            break;
        case Verdict::OutOfRange:
            write("Gia tri phai nam trong [");
            writeNumber(min);
            write(" - ");
            writeNumber(max);
            write("]. Vui long nhap lai.\n");
            break;
        }
    }
}

double inputDoubleNonNegative(std::string_view msg) {
    Buffer buf{};
    double val = 0;
    for (;;) {
        write(msg);
        std::string_view answer;
        if (readAnswer(buf, answer) == Read::Ended) {
            endOfInput();
        }
        switch (parseNonNegativeAnswer(answer, MAX_SALARY, val)) {
        case Verdict::Accepted:
            return val;
        case Verdict::NotANumber:
            write("Nhap khong hop le. Vui long nhap so.\n");
            break;
        case Verdict::OutOfRange:
            write("Gia tri phai >= 0. Vui long nhap lai.\n");
            break;
        }
    }
}

void writeLine(std::string_view label, double amount) {
    write(label);
    writeAmount(amount);
    write("\n");
}

void writeLine(std::string_view label, int count) {
    write(label);
    writeNumber(count);
    write("\n");
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    double totalCompanyCost = 0;
    int count25 = 0;
    int count15 = 0;
    int count10 = 0;

    const int n = inputInt("Nhap so nhan vien (1-100): ", 1, MAX_EMPLOYEES);
    write("\n===== CHI TIET LUONG NHAN VIEN =====\n");
    for (int i = 1; i <= n; ++i) {
        write("\n--- Nhan vien ");
        writeNumber(i);
        write(" ---\n");
        const double salary = inputDoubleNonNegative("Nhap luong co ban: ");
        const double allowance = calculateAllowance(salary);
        const double totalIncome = salary + allowance;
        const double tax = calculateTax(totalIncome);
        const double netIncome = totalIncome - tax;
        writeLine("Luong co ban: ", salary);
        writeLine("Phu cap: ", allowance);
        writeLine("Tong thu nhap: ", totalIncome);
        writeLine("Thue: ", tax);
        writeLine("Thu nhap thuc nhan: ", netIncome);

        totalCompanyCost += netIncome;
        if (salary < ALLOW1) {
            ++count25;
        } else if (salary <= ALLOW2) {
            ++count15;
        } else {
            ++count10;
        }
    }

    write("\n===== THONG KE CONG TY =====\n");
    writeLine("Tong chi phi luong: ", totalCompanyCost);
    writeLine("So nhan vien phu cap 25%: ", count25);
    writeLine("So nhan vien phu cap 15%: ", count15);
    writeLine("So nhan vien phu cap 10%: ", count10);
    return exitStatus(0);
}
