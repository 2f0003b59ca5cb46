// The built site (build/web) in Debian's Chromium, headless: sessions typed key by key at the
// page's terminal, the terminal's text compared with what a console would show (the programs'
// texts with the typed answers echoed), and the exit status read off the page. The site is
// served by a plain static file server, as anyone would publish it.
//   npm --prefix web run build && npm --prefix web test
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const site = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "build", "web");
const CHROMIUM = process.env.CHROMIUM ?? "/usr/bin/chromium";

let server;
let browser;
let base;

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = createServer();
        probe.once("error", reject);
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

async function waitForServer(address) {
    for (let tries = 0; ; ++tries) {
        try {
            await fetch(`${address}/index.html`);
            return;
        } catch (error) {
            if (tries === 100) {
                throw error;
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    }
}

before(async () => {
    assert.ok(existsSync(join(site, "index.html")), `no site in ${site}: npm run build`);
    const port = await freePort();
    base = `http://127.0.0.1:${port}`;
    const serve = ["-m", "http.server", "--bind", "127.0.0.1", "--directory", site, String(port)];
    server = spawn("python3", serve, { stdio: "ignore" });
    await waitForServer(base);
    // Playwright starts the browser with a fresh profile of its own, removed at the close.
    browser = await chromium.launch({
        executablePath: CHROMIUM,
        headless: true,
        args: [
            "--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
        ],
    });
});

after(async () => {
    await browser?.close();
    server?.kill();
});

// A text as the terminal holds it: its lines, without the empty ones at the end.
function onScreen(text) {
    const lines = text.split("\n");
    while (lines.length > 0 && lines[lines.length - 1] === "") {
        lines.pop();
    }
    return lines.join("\n");
}

// Waits until the terminal shows `expected` (as onScreen makes it), and fails with both texts
// when it does not within a few seconds.
async function expectScreen(page, expected) {
    const wanted = onScreen(expected);
    try {
        await page.waitForFunction((text) => window.terminalText() === text, wanted, {
            timeout: 10000,
        });
    } catch {
        assert.equal(await page.evaluate(() => window.terminalText()), wanted);
    }
}

// A new page at `address` (index.html#PROGRAM, or a whole address), whose errors and requests to
// other sites are kept for finish() to report.
async function open(address, { context = browser, size } = {}) {
    const page = await context.newPage(size ? { viewport: size } : {});
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(`the page failed: ${error}`));
    page.on("request", (request) => {
        if (!/^(http:\/\/127\.0\.0\.1:\d+|blob:|file:)/.test(request.url())) {
            page.problems.push(`a request to another site: ${request.url()}`);
        }
    });
    await page.goto(address.includes(":") ? address : `${base}/index.html#${address}`);
    return page;
}

// Opens the page at `program`, then plays `steps`: each is the text the program writes next and
// the keys typed once it shows, one at a time ("\b" Backspace, "\x04" Ctrl-D, "\n" Enter). The
// typed keys show as at a console: each character echoed, Backspace erasing the last, Ctrl-D
// showing nothing. Returns the page, its session over.
async function session(program, steps, { files } = {}) {
    const page = await open(program);
    if (files) {
        await page.fill("#input-text", files["input.txt"]);
        await page.click("#run");
    }
    let screen = "";
    let typed = "";
    for (const [written, keys] of steps) {
        screen += written;
        await expectScreen(page, screen);
        for (const key of keys) {
            if (key === "\b") {
                await page.keyboard.press("Backspace");
                if (typed !== "") {
                    typed = typed.slice(0, -1);
                    screen = screen.slice(0, -1);
                }
            } else if (key === "\x04") {
                await page.keyboard.press("Control+D");
                typed = "";
            } else if (key === "\n") {
                await page.keyboard.press("Enter");
                screen += "\n";
                typed = "";
            } else {
                await page.keyboard.type(key);
                screen += key;
                typed += key;
            }
        }
    }
    return { page, screen };
}

// The page shows that the program has ended, with its status, and offers to run it again.
async function expectEnd(page, program, status) {
    const ended = `${program} ended with exit status ${status}.`;
    await page
        .waitForFunction((text) => document.getElementById("status").textContent === text, ended, {
            timeout: 10000,
        })
        .catch(async () => assert.equal(await page.textContent("#status"), ended));
    assert.equal(await page.textContent("#run"), "Run again");
}

// The page raised no error and asked for nothing from another site.
async function finish(page) {
    await page.close();
    assert.deepEqual(page.problems, []);
}

const DAILY_MENU =
    "\n=== Enhanced Sales Data Management Menu ===\n" +
    "1. Input Sales Data\n" +
    "2. Display Sales Data\n" +
    "3. Sort Sales Data in Ascending Order\n" +
    "4. Sort Sales Data in Descending Order\n" +
    "5. Search for Sales Greater Than a Target\n" +
    "6. Exit\n" +
    "Enter your choice: ";

test("dailysales: three days entered, shown sorted, then the exit choice", async () => {
    const { page, screen } = await session("dailysales", [
        [DAILY_MENU, "1\n"],
        ["Enter number of days (1 - 100): ", "3\n"],
        ["Day 1 sales: ", "5 2\n"],
        ["Day 2 sales: Day 3 sales: ", "8\n"],
        [DAILY_MENU, "3\n"],
        ["\n--- Sales Data Ascending ---\n2 5 8 \n" + DAILY_MENU, "6\n"],
        ["Exiting program...\n", ""],
    ]);
    await expectScreen(page, screen);
    await expectEnd(page, "dailysales", 0);
    await finish(page);
});

const ARRAY_MENU = "---menu---\n1. nhap data\n2. hien  data\n3. tim 1 so\n4. tinh toan\n5 exit\n";

test("arraymenu: three elements, their statistics, then the exit choice", async () => {
    const { page, screen } = await session("arraymenu", [
        [ARRAY_MENU, "1\n"],
        ["Enter number of elements (1 to 100): ", "3\n"],
        ["Enter element 1: ", "5\n"],
        ["Enter element 2: ", "7\n"],
        ["Enter element 3: ", "5\n"],
        ["Data input completed!\n" + ARRAY_MENU, "4\n"],
        ["Sum = 17\nAverage = 5.67\nMaximum = 7\nMinimum = 5\n" + ARRAY_MENU, "5\n"],
        ["thoat chuong trinh\n", ""],
    ]);
    await expectScreen(page, screen);
    await expectEnd(page, "arraymenu", 0);
    await finish(page);
});

const EMPLOYEE_COUNT = "Nhap so nhan vien (1-100): ";

test("payroll: refused answers asked again, one edited with Backspace, one employee", async () => {
    const { page, screen } = await session("payroll", [
        [EMPLOYEE_COUNT, "abc\n"],
        ["Nhap khong hop le. Vui long nhap so nguyen.\n" + EMPLOYEE_COUNT, "0\n"],
        ["Gia tri phai nam trong [1 - 100]. Vui long nhap lai.\n" + EMPLOYEE_COUNT, "2\b1\n"],
        [
            "\n===== CHI TIET LUONG NHAN VIEN =====\n\n--- Nhan vien 1 ---\nNhap luong co ban: ",
            "20000000\n",
        ],
        [
            "Luong co ban: 20000000.00\n" +
                "Phu cap: 2000000.00\n" +
                "Tong thu nhap: 22000000.00\n" +
                "Thue: 1400000.00\n" +
                "Thu nhap thuc nhan: 20600000.00\n" +
                "\n===== THONG KE CONG TY =====\n" +
                "Tong chi phi luong: 20600000.00\n" +
                "So nhan vien phu cap 25%: 0\n" +
                "So nhan vien phu cap 15%: 0\n" +
                "So nhan vien phu cap 10%: 1\n",
            "",
        ],
    ]);
    await expectScreen(page, screen);
    await expectEnd(page, "payroll", 0);
    // The README's picture of the page, taken anew by SCREENSHOT=FILE npm test.
    if (process.env.SCREENSHOT) {
        await page.setViewportSize({ width: 1280, height: 720 });
        await page.screenshot({ path: process.env.SCREENSHOT });
    }
    await finish(page);
});

test("payroll: Ctrl-D at a prompt ends the input", async () => {
    const { page } = await session("payroll", [[EMPLOYEE_COUNT, "\x04"]]);
    await expectScreen(page, EMPLOYEE_COUNT + "Loi IO. Thoat.\n");
    await expectEnd(page, "payroll", 1);
    await finish(page);
});

test("hollowtri: a height edited with Backspace, the triangle; run again, Ctrl-D", async () => {
    const { page, screen } = await session("hollowtri", [["Nhap n: ", "5\b4\n"]]);
    await expectScreen(page, screen + "OUTPUT:\n*******\n *   *\n  * *\n   *\n");
    await expectEnd(page, "hollowtri", 0);

    // Ctrl-D on an empty line: the program reads the end of its input and draws nothing.
    await page.click("#run");
    await expectScreen(page, "Nhap n: ");
    await page.keyboard.press("Control+D");
    await expectEnd(page, "hollowtri", 1);
    await expectScreen(page, "Nhap n: ");
    await finish(page);
});

test("numstats: input.txt from the page, output1.txt shown after the run", async () => {
    const { page } = await session("numstats", [], { files: { "input.txt": "3\n4 -2 10\n" } });
    await expectEnd(page, "numstats", 0);
    await expectScreen(page, "Results are writen to file output.txt\n");
    const results = "Sum: 12\nAverage: 4.00\nMax: 10\nMin: -2\n";
    assert.equal(await page.textContent("#output-file"), results);

    // A list with no valid count: the message, status 1, and no result file left.
    await page.fill("#input-text", "0\n");
    await page.click("#run");
    await expectEnd(page, "numstats", 1);
    await expectScreen(page, "Number elements of array is invalid.\n");
    // What the status means, from the manual page.
    assert.equal(
        await page.textContent("#meaning"),
        "Exit status 1: The list does not begin with a count from 1 to 1000.",
    );
    assert.equal(await page.textContent("#output-file"), "(the run left no output1.txt)");
    await finish(page);
});

// Waits until the status line reads `text`, within `timeout` milliseconds.
async function expectStatus(page, text, timeout = 10000) {
    await page
        .waitForFunction(
            (wanted) => document.getElementById("status").textContent === wanted,
            text,
            {
                timeout,
            },
        )
        .catch(async () => assert.equal(await page.textContent("#status"), text));
}

const HEIGHT_PROMPT = "Nhap n: ";
const LARGEST = "2147483647";

test("a running hollowtri replaced by payroll at 0, 50 and 300 ms: payroll's alone", async () => {
    const page = await open("hollowtri");
    for (const delay of [0, 50, 300]) {
        await page.click('[data-program="hollowtri"]');
        await expectScreen(page, HEIGHT_PROMPT);
        await page.keyboard.type("2000");
        await page.keyboard.press("Enter");
        await page.waitForTimeout(delay);
        await page.click('[data-program="payroll"]');
        await expectScreen(page, EMPLOYEE_COUNT);
        await expectStatus(page, "payroll is running.");
        await page.waitForTimeout(300);
        await expectScreen(page, EMPLOYEE_COUNT);
        assert.equal(await page.textContent("#status"), "payroll is running.");
    }
    // A new address fragment and Run again replace the run too.
    await page.keyboard.type("2");
    await page.evaluate(() => {
        location.hash = "#hollowtri";
    });
    await expectScreen(page, HEIGHT_PROMPT);
    await expectStatus(page, "hollowtri is running.");
    assert.equal(await page.title(), "hollowtri: Five console programs");
    await page.keyboard.type("3");
    await page.click("#run");
    await expectScreen(page, HEIGHT_PROMPT);
    await finish(page);
});

// The largest triangle streams without end: the page keeps answering (a round trip to it within
// 200 ms), its memory stays bounded, and `end` stops the run within 500 ms.
async function stopLargest(end) {
    const page = await open("hollowtri");
    await expectScreen(page, HEIGHT_PROMPT);
    await page.keyboard.type(LARGEST);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.terminalText().includes("*****"));
    const session = await page.context().newCDPSession(page);
    await session.send("Performance.enable");
    for (let k = 0; k < 10; ++k) {
        const asked = Date.now();
        await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
        assert.ok(Date.now() - asked < 200, `the page answered after ${Date.now() - asked} ms`);
        await page.waitForTimeout(150);
    }
    const { metrics } = await session.send("Performance.getMetrics");
    const heap = metrics.find(({ name }) => name === "JSHeapUsedSize").value;
    assert.ok(heap < 300e6, `the page holds ${heap} bytes`);
    const asked = Date.now();
    await end(page);
    await expectStatus(page, "hollowtri was stopped.", 500);
    assert.ok(Date.now() - asked < 500);
    // The run is over, once the terminal has shown what it had received: keys do nothing.
    await page.waitForTimeout(300);
    const screen = await page.evaluate(() => window.terminalText());
    await page.keyboard.type("2");
    await page.keyboard.press("Enter");
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => window.terminalText()), screen);
    return page;
}

test("Ctrl-C during the largest triangle stops it and shows ^C", async () => {
    const page = await stopLargest((page) => page.keyboard.press("Control+C"));
    assert.match(await page.evaluate(() => window.terminalText()), /\^C$/);
    await finish(page);
});

test("Stop during the largest triangle stops it", async () => {
    const page = await stopLargest((page) => page.click("#stop"));
    await finish(page);
});

test("Ctrl-C at a prompt shows ^C and stops the run", async () => {
    const page = await open("hollowtri");
    await expectScreen(page, HEIGHT_PROMPT);
    await page.keyboard.type("30");
    await page.keyboard.press("Control+C");
    await expectStatus(page, "hollowtri was stopped.");
    await page.keyboard.type("2\n");
    await expectScreen(page, HEIGHT_PROMPT + "30^C");
    await finish(page);
});

test("Enter and Space after the end leave the transcript and the focus in the terminal", async () => {
    const { page, screen } = await session("hollowtri", [["Nhap n: ", "2\n"]]);
    const whole = screen + triangle(2);
    await expectEnd(page, "hollowtri", 0);
    await page.keyboard.press("Enter");
    await page.keyboard.press("Space");
    await page.keyboard.type("3\n");
    await page.waitForTimeout(200);
    await expectScreen(page, whole);
    assert.equal(await page.textContent("#status"), "hollowtri ended with exit status 0.");
    assert.ok(await page.evaluate(() => document.activeElement.closest("#terminal") !== null));
    await finish(page);
});

test("Tab is part of the line: 120<Tab>340<Tab>560 gives three figures", async () => {
    const { page, screen } = await session("dailysales", [
        [DAILY_MENU, "1\n"],
        ["Enter number of days (1 - 100): ", "3\n"],
        ["Day 1 sales: ", ""],
    ]);
    for (const key of ["1", "2", "0", "Tab", "3", "4", "0", "Tab", "5", "6", "0", "Enter", "2"]) {
        await page.keyboard.press(key);
    }
    await page.keyboard.press("Enter");
    // The tabs show as a console shows them, to the next multiple of eight columns: "Day 1
    // sales: 120" ends at column 16.
    const typed = "120        340     560\n";
    const listing = "\n--- Sales Data ---\nDay 1: 120\nDay 2: 340\nDay 3: 560\n";
    await expectScreen(
        page,
        screen + typed + "Day 2 sales: Day 3 sales: " + DAILY_MENU + "2\n" + listing + DAILY_MENU,
    );
    await finish(page);
});

test("a pasted block of lines goes in line by line, each shown as the program takes it", async () => {
    const context = await browser.newContext({
        permissions: ["clipboard-read", "clipboard-write"],
    });
    const page = await open("dailysales", { context });
    await expectScreen(page, DAILY_MENU);
    await page.evaluate(() => navigator.clipboard.writeText("1\n2\n7\n-4\n3\n"));
    await page.keyboard.press("Control+V");
    await expectScreen(
        page,
        DAILY_MENU +
            "1\nEnter number of days (1 - 100): 2\nDay 1 sales: 7\nDay 2 sales: -4\n" +
            DAILY_MENU +
            "3\n\n--- Sales Data Ascending ---\n-4 7 \n" +
            DAILY_MENU,
    );
    // With text selected, Ctrl-C copies it and the run goes on.
    await page.evaluate(() => navigator.clipboard.writeText(""));
    const screenBox = await page.locator("#terminal .xterm-screen").boundingBox();
    const y =
        screenBox.y + (screenBox.height / (await page.evaluate(() => window.terminalRows()))) * 1.5;
    await page.mouse.move(screenBox.x + 2, y);
    await page.mouse.down();
    await page.mouse.move(screenBox.x + screenBox.width - 2, y, { steps: 5 });
    await page.mouse.up();
    await page.keyboard.press("Control+C");
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "");
    const copiedRow = await page.evaluate(() => navigator.clipboard.readText());
    const rows = (await page.evaluate(() => window.terminalText())).split("\n");
    assert.ok(rows.includes(copiedRow), `copied ${JSON.stringify(copiedRow)}`);
    assert.equal(await page.textContent("#status"), "dailysales is running.");

    // Ctrl-Shift-V pastes too; Copy puts the whole transcript on the clipboard.
    await page.evaluate(() => navigator.clipboard.writeText("6"));
    await page.keyboard.press("Control+Shift+V");
    await page.keyboard.press("Enter");
    await expectEnd(page, "dailysales", 0);
    await page.click("#copy");
    await page.waitForFunction(() => document.getElementById("notice").textContent === "Copied.");
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(onScreen(copied), await page.evaluate(() => window.terminalText()));
    await finish(page);
    await context.close();
});

test("Download gives the whole transcript, the typed answers as shown", async () => {
    const { page, screen } = await session("payroll", [
        [EMPLOYEE_COUNT, "x\b1\n"],
        [
            "\n===== CHI TIET LUONG NHAN VIEN =====\n\n--- Nhan vien 1 ---\nNhap luong co ban: ",
            "\x04",
        ],
    ]);
    await expectEnd(page, "payroll", 1);
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
    assert.equal(download.suggestedFilename(), "payroll.txt");
    const saved = await readFile(await download.path(), "utf8");
    assert.equal(saved, screen + "Loi IO. Thoat.\n");
    await finish(page);
});

// hollowtri's triangle of height n, after its OUTPUT: line.
function triangle(n) {
    let text = "OUTPUT:\n";
    for (let i = 0; i < n; ++i) {
        const run = 2 * (n - i) - 1;
        const inside = i === 0 ? "*".repeat(run - 2) : " ".repeat(Math.max(run - 2, 0));
        text += " ".repeat(i) + (run === 1 ? "*" : `*${inside}*`) + "\n";
    }
    return text;
}

test("a run longer than the terminal keeps: the page says so, and Download has it whole", async () => {
    const { page } = await session("hollowtri", [[HEIGHT_PROMPT, "2000\n"]]);
    await expectEnd(page, "hollowtri", 0);
    assert.match(await page.textContent("#notice"), /top of this run has scrolled out of it/);
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
    const saved = await readFile(await download.path(), "utf8");
    assert.ok(saved === `${HEIGHT_PROMPT}2000\n${triangle(2000)}`, "the transcript differs");
    await finish(page);
});

test("Escape then Tab leaves the terminal; the program buttons act on a click only", async () => {
    const page = await open("payroll");
    await expectScreen(page, EMPLOYEE_COUNT);
    const inTerminal = () =>
        page.evaluate(() => document.activeElement.closest("#terminal") !== null);
    await page.keyboard.press("Tab");
    assert.ok(await inTerminal());
    await page.keyboard.press("Escape");
    await page.keyboard.press("Tab");
    assert.equal(await inTerminal(), false);
    await page.keyboard.press("Shift+Tab");
    assert.ok(await inTerminal());
    await page.keyboard.press("Escape");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await inTerminal(), false);
    // On a program's button, arrow keys start nothing; Enter starts that program.
    await page.focus('[data-program="numstats"]');
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowLeft");
    assert.equal(await page.textContent("#status"), "payroll is running.");
    await page.keyboard.press("Enter");
    await expectStatus(page, "numstats ended with exit status 0.");
    await finish(page);
});

test("each program's page passes axe-core's checks", async () => {
    const { AxeBuilder } = await import("@axe-core/playwright");
    const context = await browser.newContext();
    const page = await open("dailysales", { context });
    for (const program of ["dailysales", "numstats", "arraymenu", "payroll", "hollowtri"]) {
        await page.click(`[data-program="${program}"]`);
        await page.waitForFunction(() => window.terminalText() !== "");
        const { violations } = await new AxeBuilder({ page }).analyze();
        assert.deepEqual(
            violations.map(
                ({ id, nodes }) => `${id}: ${nodes.map((node) => node.target).join(" ")}`,
            ),
            [],
            program,
        );
    }
    await finish(page);
    await context.close();
});

test("at 375×667 nothing is cut off sideways, in the light and dark schemes", async () => {
    const page = await open("dailysales", { size: { width: 375, height: 667 } });
    // Its menu shows whole: a line longer than the terminal is wide would wrap, not be cut off.
    await expectScreen(page, DAILY_MENU);
    const fits = () =>
        page.evaluate(() => {
            const screen = document
                .querySelector("#terminal .xterm-screen")
                .getBoundingClientRect();
            const box = document.getElementById("terminal").getBoundingClientRect();
            return (
                document.documentElement.scrollWidth <= innerWidth &&
                screen.left >= box.left &&
                screen.right <= box.right
            );
        });
    assert.ok(await fits());
    // The terminal's text colour follows the system's scheme.
    const colour = () => getComputedStyle(document.querySelector("#terminal .xterm")).color;
    await page.emulateMedia({ colorScheme: "light" });
    const light = await page.evaluate(colour);
    await page.emulateMedia({ colorScheme: "dark" });
    await page.waitForFunction(`(${colour})() !== ${JSON.stringify(light)}`);
    // On a wide screen the terminal takes the room it is given.
    await page.setViewportSize({ width: 1920, height: 1080 });
    await page.waitForFunction(
        () =>
            document.querySelector("#terminal .xterm-screen").getBoundingClientRect().width > 1000,
    );
    assert.ok(await fits());
    if (process.env.SCREENSHOT) {
        await page.setViewportSize({ width: 375, height: 667 });
        await page.emulateMedia({ colorScheme: "light" });
        await page.waitForTimeout(300);
        await page.screenshot({ path: process.env.SCREENSHOT.replace(/\.png$/, "-phone.png") });
    }
    await finish(page);
});

// Every Vietnamese text the program writes, a term beside the terminal with its English.
const VIETNAMESE = {
    hollowtri: ["Nhap n: "],
    arraymenu: [
        "---menu---",
        "1. nhap data",
        "2. hien  data",
        "3. tim 1 so",
        "4. tinh toan",
        "khong co du lieu . vui long nhap du lieu truoc",
        "khong co data . vui long nhap data truoc",
        "khong co data de tinh . vui long nhap data truoc",
        "nhap so muon tim ",
        "tim thay so value trong mang position.",
        "so value khong tim thay trong mang",
        "thoat chuong trinh",
    ],
    payroll: [
        EMPLOYEE_COUNT,
        "Nhap khong hop le. Vui long nhap so nguyen.",
        "Gia tri phai nam trong [1 - 100].",
        "Vui long nhap lai.",
        "===== CHI TIET LUONG NHAN VIEN =====",
        "--- Nhan vien i ---",
        "Nhap luong co ban: ",
        "Luong co ban: ",
        "Phu cap: ",
        "Tong thu nhap: ",
        "Thue: ",
        "Thu nhap thuc nhan: ",
        "Nhap khong hop le. Vui long nhap so.",
        "Gia tri phai >= 0.",
        "===== THONG KE CONG TY =====",
        "Tong chi phi luong: ",
        "So nhan vien phu cap 25%: ",
        "So nhan vien phu cap 15%: ",
        "So nhan vien phu cap 10%: ",
        "Loi IO. Thoat.",
    ],
};

test("the English of each Vietnamese text is beside the terminal", async () => {
    const page = await open("payroll");
    for (const [program, texts] of Object.entries(VIETNAMESE)) {
        await page.click(`[data-program="${program}"]`);
        const shown = await page.evaluate(() =>
            [...document.querySelectorAll(".about:not([hidden]) dt")].map((term) => [
                term.textContent.replaceAll("\u00a0", " "),
                term.nextElementSibling.textContent.trim(),
            ]),
        );
        for (const text of texts) {
            const english = shown.find(([term]) => term === text)?.[1];
            assert.ok(english, `${program}: no English for ${JSON.stringify(text)}`);
        }
        assert.equal(await page.title(), `${program}: Five console programs`);
    }
    await finish(page);
});

test("numstats: input.txt of 10 MB opened from the disk, output1.txt downloaded", async () => {
    const page = await open("numstats");
    await expectEnd(page, "numstats", 0);
    const values = Array.from({ length: 1000 }, (_, k) => String(k - 500)).join(" ");
    const list = `1000\n${values}\n`.padEnd(10 * 1024 * 1024, " ") + "\n";
    await page.setInputFiles("#open-input", {
        name: "list.txt",
        mimeType: "text/plain",
        buffer: Buffer.from(list),
    });
    const started = Date.now();
    await page.click("#run");
    await expectEnd(page, "numstats", 0);
    assert.ok(Date.now() - started < 3000, `the run took ${Date.now() - started} ms`);
    const results = "Sum: -500\nAverage: -0.50\nMax: 499\nMin: -500\n";
    assert.equal(await page.textContent("#output-file"), results);
    const [download] = await Promise.all([
        page.waitForEvent("download"),
        page.click("#save-output"),
    ]);
    assert.equal(download.suggestedFilename(), "output1.txt");
    assert.equal(await readFile(await download.path(), "utf8"), results);
    await finish(page);
});

test("opened from a file, the page says it must be served over HTTP and runs nothing", async () => {
    const page = await open(`file://${join(site, "index.html")}#hollowtri`);
    await page.waitForTimeout(300);
    const said = await page.textContent("#status");
    assert.match(said, /must be served over HTTP/);
    assert.match(said, /python3 -m http\.server --bind 127\.0\.0\.1 --directory build\/web/);
    assert.equal(await page.evaluate(() => window.terminalText()), "");
    await finish(page);
});

test("only the programs' names are read from the address: #constructor opens the first", async () => {
    for (const fragment of ["constructor", "__proto__", "toString"]) {
        const page = await open(fragment);
        await expectScreen(page, DAILY_MENU);
        await expectStatus(page, "dailysales is running.");
        await finish(page);
    }
});

test("once loaded, the page runs a program without the network, and a new site replaces it", async () => {
    // A copy of the site on a server of its own, changed once loaded, then stopped.
    const copy = mkdtempSync(join(tmpdir(), "site-"));
    cpSync(site, copy, { recursive: true });
    const port = await freePort();
    const serve = ["-m", "http.server", "--bind", "127.0.0.1", "--directory", copy, String(port)];
    const own = spawn("python3", serve, { stdio: "ignore" });
    try {
        await waitForServer(`http://127.0.0.1:${port}`);
        const context = await browser.newContext();
        const page = await open(`http://127.0.0.1:${port}/index.html#payroll`, { context });
        await expectScreen(page, EMPLOYEE_COUNT);
        await page.evaluate(() => navigator.serviceWorker.ready);

        // The site deployed anew: the next load shows it.
        const index = join(copy, "index.html");
        writeFileSync(index, readFileSync(index, "utf8").replace("<h1>Five", "<h1>Now five"));
        await page.reload();
        await expectScreen(page, EMPLOYEE_COUNT);
        assert.equal(await page.textContent("h1"), "Now five console programs");

        own.kill();
        await new Promise((resolve) => own.once("exit", resolve));
        await page.goto(`http://127.0.0.1:${port}/index.html#hollowtri`);
        await page.reload();
        await expectScreen(page, HEIGHT_PROMPT);
        await page.keyboard.type("2\n");
        await expectScreen(page, HEIGHT_PROMPT + "2\n" + triangle(2));
        await expectEnd(page, "hollowtri", 0);
        assert.equal(await page.textContent("h1"), "Now five console programs");
        await finish(page);
        await context.close();
    } finally {
        own.kill();
        rmSync(copy, { recursive: true, force: true });
    }
});
