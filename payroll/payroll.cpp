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

// A read takes at most 127 characters, what a 128-character line buffer holds with its
// terminating zero, so a longer line arrives as several answers.
constexpr std::size_t ANSWER_LIMIT = 127;
using Buffer = std::array<char, ANSWER_LIMIT + 1>;

// Standard input is taken from the stream a chunk at a time, and standard output is gathered
// here and handed to the stream whole: a call into the stream for every character, text or
// number would cost more than all the rest of a run. The chunk holds only what standard input
// has delivered and no answer has taken yet.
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

// Numbers are plain ASCII here, so they are written without the locale.
void writeNumber(int value) {
    std::array<char, 16> digits;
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

enum class Read { Answer, Ended };

// One answer: the next characters of standard input up to and including a newline, at most
// ANSWER_LIMIT of them. Ended when the input ended (or failed) before any character came, and
// once standard output has failed: nobody sees the questions any more, so nothing more is read.
[[nodiscard]] Read readAnswer(Buffer& buf, std::string_view& answer) {
    std::size_t length = 0;
    if (!std::cout) {
        return Read::Ended;
    }
    while (length < ANSWER_LIMIT) {
        if (input.next == input.end && !refill()) {
            break;
        }
        const auto from = input.bytes.begin() + static_cast<std::ptrdiff_t>(input.next);
        const auto limit = from + static_cast<std::ptrdiff_t>(
                                      std::min(ANSWER_LIMIT - length, input.end - input.next));
        const auto newline = std::find(from, limit, '\n');
        const auto to = newline == limit ? limit : newline + 1;
        std::copy(from, to, buf.begin() + static_cast<std::ptrdiff_t>(length));
        length += static_cast<std::size_t>(to - from);
        input.next += static_cast<std::size_t>(to - from);
        if (newline != limit) {
            break;
        }
    }
    buf[length] = '\0';
    answer = std::string_view(buf.data(), length);
    return length == 0 ? Read::Ended : Read::Answer;
}

// A write that failed anywhere in the run turns the status into 1.
int exitStatus(int status) {
    return flushOutput() ? status : 1;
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
