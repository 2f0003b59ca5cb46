// The built site (build/web) in Debian's Chromium, headless: sessions typed key by key at the
// page's terminal, the terminal's text compared with what a console would show (the programs'
// texts with the typed answers echoed), and the exit status read off the page. The site is
// served by a plain static file server, as anyone would publish it.
//   npm --prefix web run build && npm --prefix web test
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { createServer } from "node:net";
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

before(async () => {
    assert.ok(existsSync(join(site, "index.html")), `no site in ${site}: npm run build`);
    const port = await freePort();
    base = `http://127.0.0.1:${port}`;
    const serve = ["-m", "http.server", "--bind", "127.0.0.1", "--directory", site, String(port)];
    server = spawn("python3", serve, { stdio: "ignore" });
    for (let tries = 0; ; ++tries) {
        try {
            await fetch(`${base}/index.html`);
            break;
        } catch (error) {
            if (tries === 100) {
                throw error;
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    }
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

// Opens the page at `program`, then plays `steps`: each is the text the program writes next and
// the keys typed once it shows, one at a time ("\b" Backspace, "\x04" Ctrl-D, "\n" Enter). The
// typed keys show as at a console: each character echoed, Backspace erasing the last, Ctrl-D
// showing nothing. Returns the page, its session over.
async function session(program, steps, { files } = {}) {
    const page = await browser.newPage();
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(`the page failed: ${error}`));
    page.on("request", (request) => {
        if (!request.url().startsWith(`${base}/`)) {
            page.problems.push(`a request to another site: ${request.url()}`);
        }
    });
    await page.goto(`${base}/index.html#${program}`);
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
        await page.setViewportSize({ width: 900, height: 580 });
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
    assert.equal(await page.textContent("#output-file"), "(the run left no output1.txt)");
    await finish(page);
});
