#include "program.hpp"
#include "terminal.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using test::Case;

const std::string PROGRAM = PROGRAM_PATH;
const std::string PROMPT = "Nhap n: ";
const std::string HEADER = PROMPT + "OUTPUT:\n";

const Case BLANK_LINES_FIRST = {.name = "height_after_blank_lines_rest_of_line_unread",
                                .input = " \n\t\n  +2abc 9\nxyz",
                                .output = HEADER + "***\n"
                                                   " *\n"};

const std::vector<Case> CASES = {
    {.name = "height_1_is_one_asterisk", .input = "1\n", .output = HEADER + "*\n"},
    {.name = "height_2",
     .input = "2\n",
     .output = HEADER + "***\n"
                        " *\n"},
    {.name = "height_3",
     .input = "3\n",
     .output = HEADER + "*****\n"
                        " * *\n"
                        "  *\n"},
    {.name = "height_4",
     .input = "4\n",
     .output = HEADER + "*******\n"
                        " *   *\n"
                        "  * *\n"
                        "   *\n"},
    {.name = "height_0_draws_no_row", .input = "0\n", .output = HEADER},
    {.name = "negative_height_draws_no_row", .input = "-5\n", .output = HEADER},
    {.name = "lowest_32_bit_height_draws_no_row", .input = "-2147483648\n", .output = HEADER},
    BLANK_LINES_FIRST,
    {.name = "blank_lines_first_with_crlf_line_ends",
     .input = test::withCrLf(BLANK_LINES_FIRST.input),
     .output = BLANK_LINES_FIRST.output},
    {.name = "end_of_input_draws_nothing", .input = "", .output = PROMPT, .status = 1},
    {.name = "non_number_draws_nothing", .input = "abc\n", .output = PROMPT, .status = 1},
    {.name = "lone_sign_draws_nothing", .input = "- 3\n", .output = PROMPT, .status = 1},
    {.name = "height_beyond_32_bits_draws_nothing",
     .input = "2147483648\n",
     .output = PROMPT,
     .status = 1},
    {.name = "binary_bytes_draw_nothing",
     .input = std::string("\0\xff\x01", 3),
     .output = PROMPT,
     .status = 1},

    // From a file, the next command gets everything after the last character used.
    {.name = "file_is_left_just_after_the_height",
     .input = "3\n1\n2\n3\n",
     .output = HEADER + "*****\n"
                        " * *\n"
                        "  *\n",
     .unread = 7},
    {.name = "file_is_left_at_a_token_that_is_no_height",
     .input = "\n x3\n",
     .output = PROMPT,
     .status = 1,
     .unread = 3},
};

const bool registered = (test::registerCases(PROGRAM, "hollowtri", CASES), true);

// Row i of a triangle of height n is 2n - i characters long with its newline, so the rows hold
// 2n^2 - n(n-1)/2 characters in all; every row ends with an asterisk.
TEST(hollowtri, large_height_matches_the_length_formula) {
    const std::int64_t n = 1500;
    const test::Run run = test::runProgram(PROGRAM, {.input = std::to_string(n) + "\n"});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.output.substr(0, HEADER.size()), HEADER);
    const std::string rows = run.output.substr(HEADER.size());
    EXPECT_EQ(static_cast<std::int64_t>(rows.size()), 2 * n * n - n * (n - 1) / 2);

    std::int64_t i = 0;
    std::size_t start = 0;
    while (start < rows.size()) {
        const std::size_t end = rows.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        ASSERT_EQ(static_cast<std::int64_t>(end - start + 1), 2 * n - i) << "row " << i;
        ASSERT_EQ(rows[end - 1], '*') << "row " << i;
        start = end + 1;
        ++i;
    }
    EXPECT_EQ(i, n);
    EXPECT_EQ(rows.substr(rows.size() - n - 1), std::string(n - 1, ' ') + "*\n");
}

// Reading a directory fails at once: no height, as at the end of input.
TEST(hollowtri, read_error_draws_nothing) {
    SKIP_IF_LACKING("folder-input", "standard input from a folder");
    test::expectRun(test::runProgram(PROGRAM, {.inputPath = "/"}), PROMPT, 1);
}

// The page promises status 1 for a failed write, not just any failure.
TEST(hollowtri, write_error_ends_with_status_1) {
    SKIP_IF_LACKING("dev-full", "standard output on /dev/full");
    test::expectRun(test::runProgram(PROGRAM, {.input = "3\n", .outputPath = "/dev/full"}), "", 1);
}

// A write that fails only after the prompt went through, here past a file size limit, fails the
// run as well: the triangle, still held in the output buffer at the end, must be written out
// before the status is chosen.
// A file given as standard input is still left just after the height.
TEST(hollowtri, write_failing_after_the_prompt_ends_with_status_1) {
    SKIP_IF_LACKING("file-size-limit", "a limit on the size of files");
    const test::Run run = test::runProgram(PROGRAM, {.files = {{"height", "3\n1\n2\n3\n"}},
                                                     .outputPath = "shown",
                                                     .inputPath = "height",
                                                     .fileSizeLimit = PROMPT.size()});
    test::expectRun(run, "", 1);
    EXPECT_EQ(run.files.at("shown"), PROMPT);
    EXPECT_EQ(run.inputUnread, 7U);
}

// The largest height draws until its write fails. Endless white space asks nothing more, yet
// must not be read on once the prompt's write has failed.
TEST(hollowtri, failed_write_ends_endless_input) {
    test::expectEndsAtFailedWrite(PROGRAM, "2147483647\n");
    for (const char* blank : {"\n", " "}) {
        SCOPED_TRACE("endless \"" + test::visible(blank) + "\"");
        test::expectEndsAtFailedWrite(PROGRAM, blank, test::FailedWrites::exceptGoneReader);
    }
}

// The largest height streams billions of asterisks; a reader that stops must stop it too.
TEST(hollowtri, closed_pipe_ends_largest_height_quietly) {
    const test::Run run =
        test::runProgram(PROGRAM, {.input = "2147483647\n", .outputLimit = 1 << 20});
    test::expectFailedQuietly(run);
    EXPECT_EQ(run.output.substr(0, HEADER.size() + 3), HEADER + "***");
}

TEST(hollowtri, prompt_is_shown_before_waiting) {
    const test::DialogueRun dialogue = test::runDialogue(PROGRAM, {{PROMPT, "2\n"}});
    EXPECT_EQ(dialogue.stall, "");
    test::expectRun(dialogue.run, HEADER + "***\n *\n", 0);
}

// Once the prompt's write has failed, nothing more is read: lines that come later are left for
// the next command.
TEST(hollowtri, input_arriving_after_a_failed_write_is_left_unread) {
    SKIP_IF_LACKING("dev-full", "standard output on /dev/full");
    SKIP_UNLESS_RUN_HERE("from the shell");
    test::expectRun(test::runWithLateInput(PROGRAM), "status 1\n1\n2\n", 0);
}

// At a terminal a read takes one line, and a Ctrl-D on an empty line ends the input
// wherever it stands among the keys typed ahead; the screen shows the keys echoed, not the Ctrl-D.
TEST(hollowtri, ctrl_d_typed_ahead_ends_the_input) {
    SKIP_UNLESS_RUN_HERE("at a pseudo-terminal");
    const struct {
        std::string keys; // then Enter
        std::string screen;
        int status;
    } rows[] = {
        {"7" + test::CTRL_D + test::CTRL_D + "5",
         PROMPT + "75\nOUTPUT:\n"
                  "*************\n"
                  " *         *\n"
                  "  *       *\n"
                  "   *     *\n"
                  "    *   *\n"
                  "     * *\n"
                  "      *\n",
         0},
        {"\r" + test::CTRL_D + "2", PROMPT + "\n2\n", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("keys \"" + test::visible(row.keys) + "\"");
        const test::DialogueRun dialogue = test::runAtTerminal(PROGRAM, {{PROMPT, row.keys}});
        EXPECT_EQ(dialogue.stall, "");
        test::expectRun(dialogue.run, row.screen, row.status);
    }
}

// At a terminal, the lines typed ahead that the program does not need stay for the next command.
TEST(hollowtri, lines_typed_ahead_are_left_for_the_next_command) {
    SKIP_UNLESS_RUN_HERE("at a pseudo-terminal");
    const test::DialogueRun dialogue = test::runBeforeNextCommand(PROGRAM, "\n3\nls -l");
    EXPECT_EQ(dialogue.stall, "");
    test::expectRun(dialogue.run, "\n3\nls -l\nnext command got: [ls -l]\n", 0);
}

} // namespace
